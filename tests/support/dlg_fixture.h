// The dialog tests' world: the fake host of the input tests with a script of
// input events fed to the queue whenever the program has waited on an empty
// queue for a while, virtual time that moves a centisecond a poll, an arena,
// a back buffer, and a GUI look built in code (a tiny legible font, the
// colour sets and tables).
#pragma once

#include <gtest/gtest.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_easy_font.h>
#pragma GCC diagnostic pop

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/mem.h"
#include "tests/support/inp_fake_host.h"
#include "tests/support/res_fixtures.h"

namespace dlgtest {

inline constexpr int32_t kNormal[6] = {0x97, 0x9A, 0x9B, 0x99, 0x98, 0xDE};
inline constexpr int32_t kActive[6] = {0x97, 0x9E, 0x9F, 0x9D, 0x9C, 0xDD};
inline constexpr int32_t kFontHeight = 11;

// One step of the script: an event, or a wait of some centiseconds.
struct Step {
  InputEvent event;
  uint32_t waitCs;
};

inline InputEvent Event(int32_t kind, int32_t key, int32_t buttons, int32_t x, int32_t y) {
  InputEvent e{};
  e.kind = kind;
  e.key = static_cast<int16_t>(key);
  e.buttons = static_cast<int16_t>(buttons);
  e.x = x;
  e.y = y;
  return e;
}

inline InputEvent Key(int32_t word) { return Event(INP_EV_KEY, word, 0, 0, 0); }
inline InputEvent Press(int32_t x, int32_t y) { return Event(INP_EV_LEFT_DOWN, 0, 1, x, y); }
inline InputEvent Release(int32_t x, int32_t y) { return Event(INP_EV_LEFT_UP, 0, 0, x, y); }
inline InputEvent Drag(int32_t x, int32_t y) { return Event(INP_EV_MOVE, 0, 1, x, y); }

struct Script {
  std::deque<Step> steps;
  uint32_t waitUntil = 0;
  bool waiting = false;
  int32_t idle = 0;
  int64_t starved = 0;

  Script& Key(int32_t word) {
    steps.push_back({Event(INP_EV_KEY, word, 0, 0, 0), 0});
    return *this;
  }
  Script& Type(const std::string& text) {
    for (char c : text) Key(0x1E00 | static_cast<uint8_t>(c));
    return *this;
  }
  Script& Press(int32_t x, int32_t y) {
    steps.push_back({Event(INP_EV_LEFT_DOWN, 0, 1, x, y), 0});
    return *this;
  }
  Script& Release(int32_t x, int32_t y) {
    steps.push_back({Event(INP_EV_LEFT_UP, 0, 0, x, y), 0});
    return *this;
  }
  Script& Drag(int32_t x, int32_t y) {
    steps.push_back({Event(INP_EV_MOVE, 0, 1, x, y), 0});
    return *this;
  }
  Script& Click(int32_t x, int32_t y) { return Press(x, y).Release(x, y); }
  Script& Wait(uint32_t cs) {
    steps.push_back({InputEvent{}, cs});
    return *this;
  }
};

inline Script& TheScript() {
  static Script script;
  return script;
}

// The poll: the fake host's, then a centisecond passes; after four polls on
// an empty queue the next step is due (so that no step lands in a queue that
// the program is about to empty).
inline void ScriptPoll() {
  FakeHost& host = FakeHost::F();
  host.Poll();
  host.cs += 1;
  Script& s = TheScript();
  if (gEventQueue.count != 0) {
    s.idle = 0;
    return;
  }
  if (++s.idle < 4) return;
  if (s.steps.empty()) {
    if (++s.starved > 200000) throw std::runtime_error("the program waits beyond the script");
    return;
  }
  Step& step = s.steps.front();
  if (step.waitCs != 0) {
    if (!s.waiting) {
      s.waiting = true;
      s.waitUntil = host.cs + step.waitCs;
    }
    if (host.cs < s.waitUntil) return;
    s.waiting = false;
    s.steps.pop_front();
    return;
  }
  InputEvent e = step.event;
  s.steps.pop_front();
  if ((e.kind & INP_EV_KEY) == 0) InpSetMousePos(e.x, e.y);
  InpPostEvent(&e);
  s.idle = 0;
}

// A font of the printable characters drawn by stb_easy_font, ink in N4 on a
// transparent background, with the list arrows' glyphs 30 and 31.
inline fixture::Bytes TestFont() {
  std::vector<fixture::Glyph> glyphs;
  for (int32_t c = 32; c < 127; ++c) {
    char text[2] = {static_cast<char>(c), 0};
    const int32_t width = stb_easy_font_width(text);
    fixture::Glyph g{static_cast<uint8_t>(c), width,
                     fixture::Bytes(static_cast<size_t>(width) * kFontHeight, 255)};
    static char quads[4096];
    unsigned char colour[4] = {0, 0, 0, 0};
    const int32_t n = stb_easy_font_print(0, 0, text, colour, quads, sizeof quads);
    for (int32_t q = 0; q < n; ++q) {
      const float* a = reinterpret_cast<const float*>(quads + 64 * q);
      const float* b = reinterpret_cast<const float*>(quads + 64 * q + 32);
      for (int32_t y = static_cast<int32_t>(a[1]); y < static_cast<int32_t>(b[1]); ++y)
        for (int32_t x = static_cast<int32_t>(a[0]); x < static_cast<int32_t>(b[0]); ++x)
          if (x < width && y + 1 < kFontHeight) g.pixels[(y + 1) * width + x] = kNormal[4];
    }
    glyphs.push_back(g);
  }
  for (int32_t c : {30, 31}) {
    fixture::Glyph g{static_cast<uint8_t>(c), 7, fixture::Bytes(7 * kFontHeight, 255)};
    for (int32_t r = 0; r < 4; ++r) {
      const int32_t y = c == 30 ? 2 + r : 5 - r;
      for (int32_t x = 3 - r; x <= 3 + r; ++x) g.pixels[y * 7 + x] = kNormal[4];
    }
    glyphs.push_back(g);
  }
  return fixture::Font(kFontHeight, 255, glyphs);
}

inline void SetGuiLook(const fixture::Bytes& font) {
  const Font* f = reinterpret_cast<const Font*>(font.data());
  gFontS = gFontL = gFontM = gFont1 = f;
  for (int32_t k = 0; k < 6; ++k) {
    gGuiColours.normal[k] = kNormal[k];
    gGuiColours.active[k] = kActive[k];
  }
  for (int32_t i = 0; i < 256; ++i) gGuiRemap[i] = gGuiRemapAlt[i] = static_cast<uint8_t>(i);
  for (int32_t k = 1; k < 6; ++k) gGuiRemapAlt[kNormal[k]] = static_cast<uint8_t>(kActive[k]);
  gGuiCursor = {0, 255};
}

class DlgFixture : public InpFixture {
 protected:
  void SetUp() override {
    InpFixture::SetUp();
    host_.table.poll = &ScriptPoll;
    TheScript() = Script{};
    // Once: the dialogs give back what they take, and every further arena
    // would leave a freed arena-sized block in the heap, which the arena
    // tests' address-space limit must not find.
    static const bool arena = (MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT), true);
    (void)arena;
    savedBack_ = gBackBuffer;
    gBackBuffer = Bitmap{BackPixels().data(), 639, 479, 0, 0};
    SetGuiLook(font_);
    DlgAreaClear();
    gPulldownOpen = 0;
    gDlgKeepScreen = 0;
    gListLastRow = -1;
  }
  void TearDown() override {
    DlgAreaClear();
    gFontS = gFontL = gFontM = gFont1 = nullptr;
    gGuiSprites = nullptr;
    gBackBuffer = savedBack_;
    InpFixture::TearDown();
  }

  Script& script() { return TheScript(); }

  // The screen as the player sees it, without the software cursor.
  std::vector<uint8_t> Screen() {
    if (host_.cursorHook != nullptr) host_.cursorHook(nullptr, 0);
    std::vector<uint8_t> copy(host_.screen.begin(), host_.screen.end());
    if (host_.cursorHook != nullptr) host_.cursorHook(nullptr, 1);
    return copy;
  }
  uint8_t ScreenAt(int32_t x, int32_t y) { return Screen()[static_cast<size_t>(y) * 640 + x]; }

  // Feeds one event to an open dialog and runs a pass.
  int32_t Feed(Dialog* d, InputEvent e) {
    DlgHandleInput(d, &e);
    int32_t drew = 0;
    return DlgUpdate(d, &drew);
  }
  // Reads what the dialog posted to itself and runs a pass for each.
  int32_t Drain(Dialog* d) {
    int32_t result = 0;
    for (InputEvent e{}; InpReadEvent(&e) != 0;) result = Feed(d, e);
    return result;
  }

  fixture::Bytes font_ = TestFont();
  // In static storage, as the fake host's screens are (inp_fake_host.h).
  static FakeScreen& BackPixels() {
    static FakeScreen pixels;
    return pixels;
  }
  Bitmap savedBack_{};
};

// Links controls into a dialog's list in the order given.
inline Control* Chain(std::initializer_list<Control*> controls) {
  Control* previous = nullptr;
  Control* first = nullptr;
  for (Control* c : controls) {
    if (previous != nullptr) previous->next = c;
    else first = c;
    previous = c;
  }
  if (previous != nullptr) previous->next = nullptr;
  return first;
}

}  // namespace dlgtest
