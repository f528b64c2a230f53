// The hot-area table: registration, nested disabling, hit test, hot keys.
#include "platform/hot.h"

HotAreaTable gHotAreas = {{}, 0, -1};

namespace {

// Slots from count upwards may still hold old areas, so an index is checked against count and not
// against the array size.
bool Valid(int32_t index) { return index >= 0 && index < gHotAreas.count; }

int32_t Nesting(uint8_t flags) { return flags >> HOT_NESTING_SHIFT; }

bool Contains(const HotArea& a, int32_t x, int32_t y) {
  return x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1;
}

bool HasRect(const HotArea& a) {
  return !(a.x0 == HOT_NO_RECT && a.y0 == HOT_NO_RECT && a.x1 == HOT_NO_RECT &&
           a.y1 == HOT_NO_RECT);
}

// h >> 8 of 0xFF: the character in either case; 0xFE: exactly the character.
bool KeyMatches(int32_t hotKey, int32_t key) {
  if (hotKey == 0) return false;
  // The key is sign-extended from 16 bits, so a whole-word hot key of 0x8000 or above matches only
  // if stored as the negative value: 0x8500 as -31488.
  const int32_t k = static_cast<int16_t>(key);
  switch ((hotKey >> 8) & 0xFFFFFF) {
    // Leaving out bit 0x20 ignores case: hot key 0xFF41 matches keyboard word 0x1E61, as 0x41 and
    // 0x61 differ only in that bit.
    case 0xFF: return ((hotKey ^ k) & 0xDF) == 0;
    case 0xFE: return ((hotKey ^ k) & 0xFF) == 0;
    default: return hotKey == k;
  }
}

int32_t FindKey(int32_t key, int32_t flagMask, const Dialog* dialog, bool anyOwner) {
  for (int32_t i = 0; i < gHotAreas.count; ++i) {
    const HotArea& a = gHotAreas.areas[i];
    if ((a.flags & flagMask) == 0) continue;
    if (!anyOwner && a.owner != dialog) continue;
    if (KeyMatches(a.hotKey, key)) return i;
  }
  return -1;
}

}  // namespace

void DlgAreaClear() {
  gHotAreas.count = 0;
  gHotAreas.lastHit = -1;
}

void DlgAreaAdd(const HotArea* area) {
  if (gHotAreas.count >= HOT_AREA_SLOTS) return;
  gHotAreas.areas[gHotAreas.count++] = *area;
  // The new area may lie over the remembered one and must win the next test.
  gHotAreas.lastHit = -1;
}

void DlgAreaPop() {
  if (gHotAreas.count == 0) return;
  --gHotAreas.count;
  // Other remembered indexes stay valid, since removing the last area moves none of the rest.
  if (gHotAreas.lastHit == gHotAreas.count) gHotAreas.lastHit = -1;
}

void DlgAreaDisable(int32_t index) {
  if (!Valid(index)) return;
  uint8_t& flags = gHotAreas.areas[index].flags;
  // Rewriting the whole byte also clears the enabled bit. Flags go from 1 to 2 to 4 over two
  // disables, and two enables bring them back through 2 to 1. Beyond 127 levels further disables
  // are not counted.
  const int32_t nesting = Nesting(flags) < HOT_NESTING_MAX ? Nesting(flags) + 1 : HOT_NESTING_MAX;
  flags = static_cast<uint8_t>(nesting << HOT_NESTING_SHIFT);
  if (gHotAreas.lastHit == index) gHotAreas.lastHit = -1;
}

void DlgAreaEnable(int32_t index) {
  if (!Valid(index)) return;
  uint8_t& flags = gHotAreas.areas[index].flags;
  // Surplus enables are not stored up, so the next disable still takes effect at once.
  if ((flags & HOT_ENABLED) != 0) return;
  const int32_t nesting = Nesting(flags) > 0 ? Nesting(flags) - 1 : 0;
  flags = static_cast<uint8_t>(nesting << HOT_NESTING_SHIFT);
  if (nesting == 0) {
    flags |= HOT_ENABLED;
    // An area enabled again may lie over the remembered one.
    gHotAreas.lastHit = -1;
  }
}

void DlgAreaDisableAll() {
  for (int32_t i = 0; i < gHotAreas.count; ++i) DlgAreaDisable(i);
}

void DlgAreaEnableAll() {
  for (int32_t i = 0; i < gHotAreas.count; ++i) DlgAreaEnable(i);
}

int32_t DlgAreaHitTest(int32_t x, int32_t y) {
  // The flags need no test here: only an enabled area with a rectangle is remembered, and
  // disabling it forgets it.
  if (Valid(gHotAreas.lastHit) && Contains(gHotAreas.areas[gHotAreas.lastHit], x, y))
    return gHotAreas.lastHit;
  for (int32_t i = gHotAreas.count - 1; i >= 0; --i) {
    const HotArea& a = gHotAreas.areas[i];
    // Without the HasRect test, an area reached only by its hot key would be hit at point (-1,
    // -1).
    if ((a.flags & HOT_ENABLED) != 0 && HasRect(a) && Contains(a, x, y)) {
      gHotAreas.lastHit = i;
      return i;
    }
  }
  gHotAreas.lastHit = -1;
  return -1;
}

int32_t DlgAreaFind(const Control* control, int32_t subIndex, int32_t enabled) {
  for (int32_t i = 0; i < gHotAreas.count; ++i) {
    const HotArea& a = gHotAreas.areas[i];
    if (a.control == control && a.subIndex == subIndex && (a.flags & HOT_ENABLED) == enabled)
      return i;
  }
  return -1;
}

void DlgRemoveAreas(const Dialog* dialog) {
  int32_t kept = 0;
  // Closes the gaps in place and keeps the order, and with it which area lies on top. Indexes of
  // later areas shift down, so those held from before the call may no longer fit.
  for (int32_t i = 0; i < gHotAreas.count; ++i)
    if (gHotAreas.areas[i].owner != dialog) gHotAreas.areas[kept++] = gHotAreas.areas[i];
  gHotAreas.count = kept;
  gHotAreas.lastHit = -1;
}

int32_t DlgHotKeyLookup(int32_t key, int32_t flagMask, const Dialog* dialog) {
  return FindKey(key, flagMask, dialog, false);
}

int32_t DlgHotKeyFind(int32_t key, int32_t flagMask) { return FindKey(key, flagMask, nullptr, true); }
