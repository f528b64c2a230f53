// What the ship bridge's files share beyond stations/brg.h.
#pragma once

#include <cstdint>

struct Dialog;

struct BrgStationState {
  bool entered = false;     // BrgEnter built the screen; BrgLeave has not closed it
  bool rightOpen = false;   // a dialog is open in the right area
  bool subOpen = false;     // a sub-panel is open in the bottom area
  int32_t rightDirty = 0;   // -1: copy the whole right area at the end of the update
  int32_t bottomDirty = 0;  // -1: the same for the bottom area
  int32_t lastCloseKind = -1;  // -1 the panel closed last was a status panel, 0 a pick
  int32_t lastHold = 0;        // gHoldFlags when the map was last redrawn
};
extern BrgStationState gBrg;

// The panel number (BRGPANEL_) of a right-area dialog, 0 for none.
int32_t BrgPanelNumber(const Dialog* panel);
#include "platform/inp.h"

// A mouse move at the pointer's position.
InputEvent BrgPointerMove();
// The right area, the bottom area and the map window to the screen.
void BrgCopyRightArea();
void BrgCopyBottomArea();
void BrgCopyMapWindow();
// BrgUpdate with the pass phase forced to 0, so that what is drawn only at
// phase 0 is drawn now.
void BrgUpdatePhaseZero();
// NAVIGATION's AUTO and MANUAL are locked while the ship is in a task force.
void BrgNavSetTaskForceLock(bool locked);
// n digits: value + 10^n in decimal without its first digit, in a shared
// buffer.
const char* BrgDigits(int32_t value, int32_t digits);
// A decimal number in a shared buffer.
const char* BrgDecimal(int32_t value);
// A copy in capitals in a shared buffer.
const char* BrgUpper(const char* text);
// The current ship, null when there is none.
struct Ship;
Ship* BrgShip();

// ---------------------------------------------------------------------------
// The panels' static controls, laid out from tables.

#include "platform/ctl.h"

struct BrgFrameRow {
  int32_t x0, y0, x1, y1;
  const char* title;
};
struct BrgLabelRow {
  int32_t x, y;
  const char* text;
};
struct BrgTextRow {
  int32_t x0, y0, x1;
  CtlTextFn text;
  int32_t alignment = CTL_ALIGN_LEFT;
};

// Frames, then labels, then values, linked in that order; Link chains them
// after `after` and returns the last, whose next is left null.
template <int kFrames, int kLabels, int kTexts>
struct BrgStaticControls {
  CtlFrame frames[kFrames];
  CtlLabel labels[kLabels];
  CtlDynamicText texts[kTexts];

  BrgStaticControls(const BrgFrameRow (&f)[kFrames], const BrgLabelRow (&l)[kLabels], const BrgTextRow (&t)[kTexts]) {
    for (int i = 0; i < kFrames; ++i) frames[i] = CtlFrame{{nullptr, CTL_FRAME}, f[i].x0, f[i].y0, f[i].x1, f[i].y1, f[i].title};
    for (int i = 0; i < kLabels; ++i) labels[i] = CtlLabel{{nullptr, CTL_LABEL}, l[i].x, l[i].y, l[i].text, 0, 0};
    for (int i = 0; i < kTexts; ++i)
      texts[i] = CtlDynamicText{{nullptr, CTL_DYNAMIC_TEXT}, t[i].x0, t[i].y0, t[i].x1, t[i].y0 + 8, t[i].text, 0, 0,
                                t[i].alignment};
  }
  Control* Link(Control* after) {
    Control* last = after;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    for (CtlFrame& c : frames) add(&c);
    for (CtlLabel& c : labels) add(&c);
    for (CtlDynamicText& c : texts) add(&c);
    last->next = nullptr;
    return last;
  }
};

// The AUTO and MANUAL items that the DAMAGE, GUNNERY and TORPEDO switches
// share: disabling them on one panel disables them on all three.
extern RadioItem gBrgAutoItems[2];
// The radio's answer for an automation byte: item 0 AUTO, 1 MANUAL.
inline int32_t BrgAutoItem(uint8_t automatic) { return automatic == 0 ? 1 : 0; }
