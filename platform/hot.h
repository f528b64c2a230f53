// The global table of clickable hot areas: every button, field and list part
// of the open dialogs, and the stations' own areas. Areas are appended in
// registration order; a later area lies on top of an earlier one in the hit
// test. An area can be disabled several levels deep (a modal dialog disables
// everything beneath it by one level and enables it again when it ends).
#pragma once

#include <cstdint>

struct Control;
struct Dialog;

struct HotArea {
  // Screen rectangle, inclusive; -1 in all four for an area reached only by
  // its hot key.
  int32_t x0, y0, x1, y1;
  uint8_t flags;  // HOT_ENABLED, and the disable nesting in bits 1-7
  Control* control;  // the owning control, null for a station's area
  int32_t subIndex;  // which part of the control
  // 0 none; 0xFF00 + c: character c in either case; 0xFE00 + c: exactly c;
  // else the whole keyboard word.
  int32_t hotKey;
  // HOT_LINK_SELF, HOT_LINK_NEVER, or the owner's area (relative) that takes
  // the focus when this one is pressed.
  int32_t focusLink;
  Dialog* owner;
};

inline constexpr uint8_t HOT_ENABLED = 1;
inline constexpr int32_t HOT_NESTING_SHIFT = 1;
inline constexpr int32_t HOT_NESTING_MAX = 127;
// Flags of an area registered disabled by one level.
inline constexpr uint8_t HOT_DISABLED_ONCE = 1 << HOT_NESTING_SHIFT;
inline constexpr int32_t HOT_LINK_SELF = -1;
inline constexpr int32_t HOT_LINK_NEVER = -2;
inline constexpr int32_t HOT_NO_RECT = -1;

inline constexpr int32_t HOT_AREA_SLOTS = 100;
struct HotAreaTable {
  HotArea areas[HOT_AREA_SLOTS];
  int32_t count;
  int32_t lastHit;  // -1 none
};
extern HotAreaTable gHotAreas;

void DlgAreaClear();
// Appends a copy; ignored when the table is full.
void DlgAreaAdd(const HotArea* area);
void DlgAreaPop();
// An index outside the table changes nothing.
void DlgAreaDisable(int32_t index);
void DlgAreaEnable(int32_t index);
void DlgAreaDisableAll();
void DlgAreaEnableAll();
// The newest enabled area containing the point (the last hit is tried
// first), -1 none.
int32_t DlgAreaHitTest(int32_t x, int32_t y);
// The first area of the control and sub-index whose enabled bit equals
// `enabled` (0 or 1), -1 none.
int32_t DlgAreaFind(const Control* control, int32_t subIndex, int32_t enabled);
void DlgRemoveAreas(const Dialog* dialog);
// The first area (in table order) whose flags share a bit with the mask and
// whose hot key matches the keyboard word; the lookup only among the
// dialog's areas. -1 none.
int32_t DlgHotKeyLookup(int32_t key, int32_t flagMask, const Dialog* dialog);
int32_t DlgHotKeyFind(int32_t key, int32_t flagMask);
