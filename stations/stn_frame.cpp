/*
 * Manages a station's open windows and its row of buttons. The windows are ids in a small fixed
 * array, 0 marking a free slot, with the focused slot or -1 beside it; the caller supplies a
 * function that turns an id into its Dialog. Opening, closing and cycling windows hand the focus
 * change to StnStackFocus, which repaints the frames. Mouse events go to the open windows in slot
 * order, keys to the focused one alone. Buttons are registered as hot areas, drawn when their
 * state changes and found again by hit test.
 */
#include "stations/stn_frame.h"

#include <cstdio>

#include "core/msgbar.h"
#include "core/session.h"
#include "core/world/world.h"
#include "platform/dlg.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"
#include "stations/ins.h"

namespace {

// Searching for id 0 finds the first free slot, which is how StnStackPush uses it. The result is
// -1 when nothing matches.
int32_t SlotOf(const StnWindowStack* stack, int32_t id) {
  for (int32_t i = 0; i < kStnWindowSlots; ++i)
    if (stack->ids[i] == id) return i;
  return -1;
}

bool Inside(const Dialog* d, int32_t x, int32_t y) {
  // The right and bottom edges are outside: a window at x 200 with width 210 takes 200 to 409.
  return x >= d->x && x < d->x + d->width && y >= d->y && y < d->y + d->height;
}

}  // namespace

void StnStackReset(StnWindowStack* stack) {
  for (int32_t& id : stack->ids) id = 0;
  stack->focused = -1;
}

void StnStackFocus(StnWindowStack* stack, int32_t id, StnWindowDialogFn dialogOf) {
  if (id == 0) {
    stack->focused = -1;
    return;
  }
  const int32_t slot = SlotOf(stack, id);
  // An id that is not in the stack leaves the focus where it was, but the frames are still
  // repainted.
  if (slot >= 0) stack->focused = slot;
  for (int32_t i = 0; i < kStnWindowSlots; ++i) {
    if (stack->ids[i] == 0) continue;
    Dialog* window = dialogOf(stack->ids[i]);
    if (window != nullptr) StnDrawFocusFrame(window, i == stack->focused);
  }
}

void StnStackPush(StnWindowStack* stack, int32_t id, StnWindowDialogFn dialogOf) {
  const int32_t free = SlotOf(stack, 0);
  // With all slots taken the id is not stored, and the focus call then finds no slot for it and
  // keeps the old focus.
  if (free >= 0) stack->ids[free] = id;
  StnStackFocus(stack, id, dialogOf);
}

void StnStackRemove(StnWindowStack* stack, int32_t id, StnWindowDialogFn dialogOf) {
  const int32_t slot = SlotOf(stack, id);
  if (slot < 0) return;
  // Later ids move down one slot so the open windows stay contiguous: 5, 7, 9 without 7 becomes 5,
  // 9, 0.
  for (int32_t i = slot; i + 1 < kStnWindowSlots; ++i) stack->ids[i] = stack->ids[i + 1];
  stack->ids[kStnWindowSlots - 1] = 0;
  if (stack->focused < 0) return;
  // If the focused slot is now empty, the nearest filled slot below it takes over: with 5, 7, 9
  // and 9 focused, removing 9 gives the focus to 7. When no window is left the search stops at
  // slot 0, whose id 0 clears the focus.
  int32_t at = stack->focused;
  while (at > 0 && stack->ids[at] == 0) --at;
  StnStackFocus(stack, stack->ids[at], dialogOf);
}

void StnStackCycle(StnWindowStack* stack, StnWindowDialogFn dialogOf) {
  if (stack->focused < 0) return;
  // The search wraps round and its last step is the focused slot itself, so a lone window keeps
  // the focus.
  for (int32_t step = 1; step <= kStnWindowSlots; ++step) {
    const int32_t slot = (stack->focused + step) % kStnWindowSlots;
    if (stack->ids[slot] != 0) {
      StnStackFocus(stack, stack->ids[slot], dialogOf);
      return;
    }
  }
}

int32_t StnStackFocusedId(const StnWindowStack* stack) {
  return stack->focused >= 0 ? stack->ids[stack->focused] : 0;
}

void StnDrawFocusFrame(Dialog* window, bool focused) {
  const int32_t colour = gGuiColours.normal[focused ? 2 : 1];
  // The frame is inset by 2 pixels on each side, so a 210 by 180 window gets one of 206 by 176.
  CtlDrawFocusRect(&window->view, 2, 2, window->width - 4, window->height - 4, colour, 0);
  window->redraw = -1;
}

void StnStackMouse(StnWindowStack* stack, StnWindowDialogFn dialogOf, const InputEvent* event) {
  for (int32_t i = 0; i < kStnWindowSlots; ++i) {
    const int32_t id = stack->ids[i];
    if (id == 0) continue;
    Dialog* window = dialogOf(id);
    if (window == nullptr) continue;
    // Where windows overlap, each one under the pointer takes the focus in turn, so the one in the
    // highest slot ends up with it.
    if ((event->kind & INP_EV_LEFT_DOWN) != 0 && Inside(window, event->x, event->y) && stack->focused != i)
      StnStackFocus(stack, id, dialogOf);
    // Each window gets a fresh copy, so changes one dialog makes to the event do not reach the
    // next.
    InputEvent copy = *event;
    DlgHandleInput(window, &copy);
  }
}

void StnStackKey(StnWindowStack* stack, StnWindowDialogFn dialogOf, uint16_t key, const InputEvent* event) {
  // Alt+Tab is used up here and never reaches a dialog.
  if (key == kStnKeyAltTab) {
    StnStackCycle(stack, dialogOf);
    return;
  }
  const int32_t id = StnStackFocusedId(stack);
  Dialog* window = id != 0 ? dialogOf(id) : nullptr;
  if (window == nullptr) return;
  InputEvent copy = *event;
  DlgHandleInput(window, &copy);
}

void StnRegisterButtons(const StnButtonSet& buttons) {
  // The area list is emptied first, so other areas have to be added after this call. Disabled
  // buttons get no area and cannot be hit; a button that is enabled later needs a new
  // registration.
  DlgAreaClear();
  for (int32_t b = 0; b < buttons.count; ++b)
    if (buttons.state[b] != kStnButtonDisabled) DlgAreaAdd(&buttons.templates[b]);
}

void StnForgetDrawnButtons(const StnButtonSet& buttons) {
  // A drawn state of -1 differs from the real button states, so the next StnDrawButtons paints the
  // whole row.
  for (int32_t b = 0; b < buttons.count; ++b) buttons.drawn[b] = -1;
}

void StnDrawButtons(const StnButtonSet& buttons, bool screenReady) {
  for (int32_t b = 0; b < buttons.count; ++b) {
    const int32_t state = buttons.state[b];
    if (state == buttons.drawn[b]) continue;
    const HotArea& t = buttons.templates[b];
    // Hot area corners are inclusive, hence the + 1 for the width: 10 to 67 is 58 pixels.
    CtlDrawButton(&gScreenView, t.x0, t.y0, t.x1 - t.x0 + 1, buttons.labels[b],
                  state == kStnButtonPressed ? -1 : 0, 0, 0, state == kStnButtonDisabled ? -1 : 0);
    buttons.drawn[b] = state;
    // Before the screen is ready the buttons go into the back buffer only, and are shown along
    // with the whole picture.
    if (screenReady) UiUpdateRect(&gScreenView, t.x0, t.y0, t.x1, t.y1);
  }
}

int32_t StnButtonHit(const InputEvent* event) {
  if ((event->kind & INP_EV_LEFT_DOWN) == 0) return -1;
  const int32_t hit = DlgAreaHitTest(event->x, event->y);
  // The hit must be a real index before the area is read.
  if (hit < 0 || hit >= gHotAreas.count) return -1;
  const HotArea& area = gHotAreas.areas[hit];
  // The message bar's buttons are station-less areas too, told apart by
  // their link.
  if (area.control != nullptr || area.owner != nullptr || area.focusLink == kMsgBarAreaLink) return -1;
  return area.subIndex;
}

void StnLoadSidePalette(const char* stem) {
  char path[64];
  // The file number is the reverse of the side: side 0 loads the stem with 1, other sides the stem
  // with 0.
  std::snprintf(path, sizeof path, ".\\ART\\%s%d.PAL", stem, gPlayerSide == 0 ? 1 : 0);
  ResLoadPalette(path);
}

void StnShowBuiltScreen(int32_t fadeInSpeed) {
  // With no current station (-1) both fades are skipped and the picture is simply shown.
  const bool realChange = gStationCurrent != -1;
  if (realChange) GfxFadeOut(0, 256);
  // The palette is set after the fade out and before the bitmap is copied, so on a station change
  // the old picture is not seen in the new colours.
  LookSetDaylightPalette(1);
  UiShowBitmap(&gBackBuffer, 0, 0);
  if (realChange) GfxFadeIn(0, fadeInSpeed);
}
