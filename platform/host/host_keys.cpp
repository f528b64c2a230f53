// The BIOS keyboard words of a US keyboard: for each scan code the word
// alone, with Shift, with Ctrl and with Alt, as the BIOS stores them.

#include "platform/host/host_keys.h"

#include <cstring>

#include "platform/host/host.h"

namespace {

struct KeyWords {
  uint16_t plain, shift, ctrl, alt;
};

// The main block, by scan code; all zero where no key sits or the key only
// changes the shift byte.
constexpr KeyWords kMain[0x87] = {
    /*00*/ {0, 0, 0, 0},
    /*01 Esc*/ {0x011B, 0x011B, 0x011B, 0x0100},
    /*02 1*/ {0x0231, 0x0221, 0, 0x7800},
    /*03 2*/ {0x0332, 0x0340, 0x0300, 0x7900},
    /*04 3*/ {0x0433, 0x0423, 0, 0x7A00},
    /*05 4*/ {0x0534, 0x0524, 0, 0x7B00},
    /*06 5*/ {0x0635, 0x0625, 0, 0x7C00},
    /*07 6*/ {0x0736, 0x075E, 0x071E, 0x7D00},
    /*08 7*/ {0x0837, 0x0826, 0, 0x7E00},
    /*09 8*/ {0x0938, 0x092A, 0, 0x7F00},
    /*0A 9*/ {0x0A39, 0x0A28, 0, 0x8000},
    /*0B 0*/ {0x0B30, 0x0B29, 0, 0x8100},
    /*0C -*/ {0x0C2D, 0x0C5F, 0x0C1F, 0x8200},
    /*0D =*/ {0x0D3D, 0x0D2B, 0, 0x8300},
    /*0E Backspace*/ {0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    /*0F Tab*/ {0x0F09, 0x0F00, 0x9400, 0xA500},
    /*10 q*/ {0x1071, 0x1051, 0x1011, 0x1000},
    /*11 w*/ {0x1177, 0x1157, 0x1117, 0x1100},
    /*12 e*/ {0x1265, 0x1245, 0x1205, 0x1200},
    /*13 r*/ {0x1372, 0x1352, 0x1312, 0x1300},
    /*14 t*/ {0x1474, 0x1454, 0x1414, 0x1400},
    /*15 y*/ {0x1579, 0x1559, 0x1519, 0x1500},
    /*16 u*/ {0x1675, 0x1655, 0x1615, 0x1600},
    /*17 i*/ {0x1769, 0x1749, 0x1709, 0x1700},
    /*18 o*/ {0x186F, 0x184F, 0x180F, 0x1800},
    /*19 p*/ {0x1970, 0x1950, 0x1910, 0x1900},
    /*1A [*/ {0x1A5B, 0x1A7B, 0x1A1B, 0x1A00},
    /*1B ]*/ {0x1B5D, 0x1B7D, 0x1B1D, 0x1B00},
    /*1C Enter*/ {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    /*1D Ctrl*/ {0, 0, 0, 0},
    /*1E a*/ {0x1E61, 0x1E41, 0x1E01, 0x1E00},
    /*1F s*/ {0x1F73, 0x1F53, 0x1F13, 0x1F00},
    /*20 d*/ {0x2064, 0x2044, 0x2004, 0x2000},
    /*21 f*/ {0x2166, 0x2146, 0x2106, 0x2100},
    /*22 g*/ {0x2267, 0x2247, 0x2207, 0x2200},
    /*23 h*/ {0x2368, 0x2348, 0x2308, 0x2300},
    /*24 j*/ {0x246A, 0x244A, 0x240A, 0x2400},
    /*25 k*/ {0x256B, 0x254B, 0x250B, 0x2500},
    /*26 l*/ {0x266C, 0x264C, 0x260C, 0x2600},
    /*27 ;*/ {0x273B, 0x273A, 0, 0x2700},
    /*28 '*/ {0x2827, 0x2822, 0, 0x2800},
    /*29 `*/ {0x2960, 0x297E, 0, 0x2900},
    /*2A LShift*/ {0, 0, 0, 0},
    /*2B \*/ {0x2B5C, 0x2B7C, 0x2B1C, 0x2B00},
    /*2C z*/ {0x2C7A, 0x2C5A, 0x2C1A, 0x2C00},
    /*2D x*/ {0x2D78, 0x2D58, 0x2D18, 0x2D00},
    /*2E c*/ {0x2E63, 0x2E43, 0x2E03, 0x2E00},
    /*2F v*/ {0x2F76, 0x2F56, 0x2F16, 0x2F00},
    /*30 b*/ {0x3062, 0x3042, 0x3002, 0x3000},
    /*31 n*/ {0x316E, 0x314E, 0x310E, 0x3100},
    /*32 m*/ {0x326D, 0x324D, 0x320D, 0x3200},
    /*33 ,*/ {0x332C, 0x333C, 0, 0x3300},
    /*34 .*/ {0x342E, 0x343E, 0, 0x3400},
    /*35 /*/ {0x352F, 0x353F, 0, 0x3500},
    /*36 RShift*/ {0, 0, 0, 0},
    /*37 KP* */ {0x372A, 0x372A, 0x9600, 0x3700},
    /*38 Alt*/ {0, 0, 0, 0},
    /*39 Space*/ {0x3920, 0x3920, 0x3920, 0x3920},
    /*3A Caps*/ {0, 0, 0, 0},
    /*3B F1*/ {0x3B00, 0x5400, 0x5E00, 0x6800},
    /*3C F2*/ {0x3C00, 0x5500, 0x5F00, 0x6900},
    /*3D F3*/ {0x3D00, 0x5600, 0x6000, 0x6A00},
    /*3E F4*/ {0x3E00, 0x5700, 0x6100, 0x6B00},
    /*3F F5*/ {0x3F00, 0x5800, 0x6200, 0x6C00},
    /*40 F6*/ {0x4000, 0x5900, 0x6300, 0x6D00},
    /*41 F7*/ {0x4100, 0x5A00, 0x6400, 0x6E00},
    /*42 F8*/ {0x4200, 0x5B00, 0x6500, 0x6F00},
    /*43 F9*/ {0x4300, 0x5C00, 0x6600, 0x7000},
    /*44 F10*/ {0x4400, 0x5D00, 0x6700, 0x7100},
    /*45 NumLock*/ {0, 0, 0, 0},
    /*46 ScrollLock*/ {0, 0, 0, 0},
    // 47..53: the keypad with Num Lock off; see kKeypad and kGrey.
    /*47*/ {0x4700, 0x4737, 0x7700, 0},
    /*48*/ {0x4800, 0x4838, 0x8D00, 0},
    /*49*/ {0x4900, 0x4939, 0x8400, 0},
    /*4A KP-*/ {0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    /*4B*/ {0x4B00, 0x4B34, 0x7300, 0},
    /*4C*/ {0x4C00, 0x4C35, 0x8F00, 0},
    /*4D*/ {0x4D00, 0x4D36, 0x7400, 0},
    /*4E KP+*/ {0x4E2B, 0x4E2B, 0x9000, 0x4E00},
    /*4F*/ {0x4F00, 0x4F31, 0x7500, 0},
    /*50*/ {0x5000, 0x5032, 0x9100, 0},
    /*51*/ {0x5100, 0x5133, 0x7600, 0},
    /*52*/ {0x5200, 0x5230, 0x9200, 0},
    /*53*/ {0x5300, 0x532E, 0x9300, 0},
    /*54..84*/ {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    /*85 F11*/ {0x8500, 0x8700, 0x8900, 0x8B00},
    /*86 F12*/ {0x8600, 0x8800, 0x8A00, 0x8C00},
};

// The grey cursor block (scan codes 47..53), which the enhanced BIOS stores
// with character 0xE0.
constexpr KeyWords kGrey[0x54 - 0x47] = {
    /*47 Home*/ {0x47E0, 0x47E0, 0x77E0, 0x9700},
    /*48 Up*/ {0x48E0, 0x48E0, 0x8DE0, 0x9800},
    /*49 PgUp*/ {0x49E0, 0x49E0, 0x84E0, 0x9900},
    /*4A*/ {0, 0, 0, 0},
    /*4B Left*/ {0x4BE0, 0x4BE0, 0x73E0, 0x9B00},
    /*4C*/ {0, 0, 0, 0},
    /*4D Right*/ {0x4DE0, 0x4DE0, 0x74E0, 0x9D00},
    /*4E*/ {0, 0, 0, 0},
    /*4F End*/ {0x4FE0, 0x4FE0, 0x75E0, 0x9F00},
    /*50 Down*/ {0x50E0, 0x50E0, 0x91E0, 0xA000},
    /*51 PgDn*/ {0x51E0, 0x51E0, 0x76E0, 0xA100},
    /*52 Ins*/ {0x52E0, 0x52E0, 0x92E0, 0xA200},
    /*53 Del*/ {0x53E0, 0x53E0, 0x93E0, 0xA300},
};

bool IsLetter(uint16_t word) {
  const char c = static_cast<char>(word & 0xFF);
  return c >= 'a' && c <= 'z';
}

bool IsKeypadDigit(uint8_t scan) { return scan >= 0x47 && scan <= 0x53 && scan != 0x4A && scan != 0x4E; }

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(const char* a, size_t n, const char* b) {
  if (std::strlen(b) != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

struct NamedKey {
  const char* name;
  uint8_t scan;
  HostKeyBlock block;
};

constexpr NamedKey kNames[] = {
    {"Esc", HOST_SCAN_ESC, HOST_KEY_MAIN},         {"Escape", HOST_SCAN_ESC, HOST_KEY_MAIN},
    {"Enter", HOST_SCAN_ENTER, HOST_KEY_MAIN},     {"Return", HOST_SCAN_ENTER, HOST_KEY_MAIN},
    {"Tab", HOST_SCAN_TAB, HOST_KEY_MAIN},         {"Backspace", HOST_SCAN_BACKSPACE, HOST_KEY_MAIN},
    {"Space", HOST_SCAN_SPACE, HOST_KEY_MAIN},     {"Up", HOST_SCAN_UP, HOST_KEY_GREY},
    {"Down", HOST_SCAN_DOWN, HOST_KEY_GREY},       {"Left", HOST_SCAN_LEFT, HOST_KEY_GREY},
    {"Right", HOST_SCAN_RIGHT, HOST_KEY_GREY},     {"Home", HOST_SCAN_HOME, HOST_KEY_GREY},
    {"End", HOST_SCAN_END, HOST_KEY_GREY},         {"PgUp", HOST_SCAN_PGUP, HOST_KEY_GREY},
    {"PgDn", HOST_SCAN_PGDN, HOST_KEY_GREY},       {"Ins", HOST_SCAN_INSERT, HOST_KEY_GREY},
    {"Insert", HOST_SCAN_INSERT, HOST_KEY_GREY},   {"Del", HOST_SCAN_DELETE, HOST_KEY_GREY},
    {"Delete", HOST_SCAN_DELETE, HOST_KEY_GREY},   {"KP0", 0x52, HOST_KEY_KEYPAD},
    {"KP1", 0x4F, HOST_KEY_KEYPAD},                {"KP2", 0x50, HOST_KEY_KEYPAD},
    {"KP3", 0x51, HOST_KEY_KEYPAD},                {"KP4", 0x4B, HOST_KEY_KEYPAD},
    {"KP5", 0x4C, HOST_KEY_KEYPAD},                {"KP6", 0x4D, HOST_KEY_KEYPAD},
    {"KP7", 0x47, HOST_KEY_KEYPAD},                {"KP8", 0x48, HOST_KEY_KEYPAD},
    {"KP9", 0x49, HOST_KEY_KEYPAD},                {"KP.", 0x53, HOST_KEY_KEYPAD},
    {"KP+", HOST_SCAN_KP_PLUS, HOST_KEY_KEYPAD},   {"KP-", HOST_SCAN_KP_MINUS, HOST_KEY_KEYPAD},
    {"KP*", HOST_SCAN_KP_STAR, HOST_KEY_KEYPAD},   {"KPEnter", HOST_SCAN_ENTER, HOST_KEY_MAIN},
    {"F11", HOST_SCAN_F11, HOST_KEY_MAIN},         {"F12", HOST_SCAN_F12, HOST_KEY_MAIN},
};

}  // namespace

uint16_t HostKeyWord(uint8_t scan, HostKeyBlock block, uint8_t shift) {
  if (scan >= sizeof(kMain) / sizeof(kMain[0])) return 0;
  const bool grey = block == HOST_KEY_GREY && scan >= 0x47 && scan <= 0x53;
  const KeyWords& k = grey ? kGrey[scan - 0x47] : kMain[scan];
  if ((shift & HOST_SHIFT_ALT) != 0) return k.alt;
  if ((shift & HOST_SHIFT_CTRL) != 0) return k.ctrl;
  bool shifted = (shift & (HOST_SHIFT_LEFT | HOST_SHIFT_RIGHT)) != 0;
  if (IsLetter(k.plain) && (shift & HOST_SHIFT_CAPS_LOCK) != 0) shifted = !shifted;
  if (!grey && block == HOST_KEY_KEYPAD && IsKeypadDigit(scan) && (shift & HOST_SHIFT_NUM_LOCK) != 0) {
    shifted = !shifted;
  }
  return shifted ? k.shift : k.plain;
}

bool HostKeyForChar(char character, uint8_t* scan, bool* shifted) {
  // The main block only: the keypad's twins would give other scan codes.
  for (uint8_t s = 1; s <= 0x35; ++s) {
    const KeyWords& k = kMain[s];
    for (int pass = 0; pass < 2; ++pass) {
      const uint16_t word = pass == 0 ? k.plain : k.shift;
      if (word != 0 && static_cast<char>(word & 0xFF) == character && (word & 0xFF) >= 0x20) {
        *scan = s;
        *shifted = pass == 1;
        return true;
      }
    }
  }
  if (character == ' ') {
    *scan = HOST_SCAN_SPACE;
    *shifted = false;
    return true;
  }
  return false;
}

bool HostKeyFromName(const char* name, uint16_t* word, uint8_t* shift) {
  if (name == nullptr) return false;
  uint8_t held = 0;
  const char* rest = name;
  static constexpr struct {
    const char* prefix;
    uint8_t bit;
  } kPrefixes[] = {{"shift+", HOST_SHIFT_LEFT}, {"ctrl+", HOST_SHIFT_CTRL}, {"alt+", HOST_SHIFT_ALT}};
  for (bool found = true; found;) {
    found = false;
    for (const auto& p : kPrefixes) {
      const size_t n = std::strlen(p.prefix);
      // A lone "+" after a prefix is the key itself, not another prefix.
      if (std::strlen(rest) > n && SameName(rest, n, p.prefix)) {
        held |= p.bit;
        rest += n;
        found = true;
      }
    }
  }
  const size_t len = std::strlen(rest);
  if (len == 0) return false;
  for (const NamedKey& k : kNames) {
    if (!SameName(rest, len, k.name)) continue;
    const uint16_t w = HostKeyWord(k.scan, k.block, held);
    if (w == 0) return false;
    *word = w;
    *shift = held;
    return true;
  }
  if (len >= 2 && (rest[0] == 'F' || rest[0] == 'f')) {
    int n = 0;
    for (size_t i = 1; i < len; ++i) {
      if (rest[i] < '0' || rest[i] > '9') return false;
      n = n * 10 + (rest[i] - '0');
    }
    if (n < 1 || n > 10) return false;
    const uint16_t w = HostKeyWord(static_cast<uint8_t>(HOST_SCAN_F1 + n - 1), HOST_KEY_MAIN, held);
    if (w == 0) return false;
    *word = w;
    *shift = held;
    return true;
  }
  if (len != 1) return false;
  uint8_t scan = 0;
  bool needsShift = false;
  char c = rest[0];
  // With Ctrl or Alt a letter names its key whatever its case.
  if ((held & (HOST_SHIFT_CTRL | HOST_SHIFT_ALT)) != 0) c = Lower(c);
  if (!HostKeyForChar(c, &scan, &needsShift)) return false;
  if (needsShift) held |= HOST_SHIFT_LEFT;
  const uint16_t w = HostKeyWord(scan, HOST_KEY_MAIN, held);
  if (w == 0) return false;
  *word = w;
  *shift = held;
  return true;
}
