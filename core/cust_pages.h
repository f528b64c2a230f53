// The customizer (station 15): four full-screen pages on which the player
// edits the 26 settings of either side, with LOAD and SAVE of a settings
// file. Edits go to working copies that reach the live values only when the
// customizer is left other than by CANCEL (LOAD and SAVE excepted: they work
// on the live values at once).
#pragma once

#include <cstdint>

#include "core/world/cust.h"
#include "platform/ctl.h"
#include "platform/dlg.h"

// Working copies of all 26 pairs while the customizer runs.
extern int32_t gCustWork[CUST_COUNT][CUST_SIDES];
// The side whose values the pages show and edit: 0 Axis, 1 Allied.
extern int32_t gCustSide;
// The page to open next (CustPage; 0 none) and the page shown.
extern int32_t gCustPageRequest;
extern int32_t gCustPage;

// The working copies from the live values, and back.
void CustLiveToWork();
void CustWorkToLive();

// CONTROLS: CUSTOMIZER and Alt+U: requests station 15.
void CustMenuItem();
// The modal body of station 15; returns when the customizer is left.
void CustRunDialog();

// The CustValue family: one radio-group callback per setting, on the
// working pair's value of gCustSide.
template <int32_t Setting>
int32_t CustValue(int32_t set, Control*, int32_t value) {
  static_assert(Setting >= 0 && Setting < CUST_COUNT);
  int32_t& stored = gCustWork[Setting][gCustSide != 0 ? 1 : 0];
  if (set != 0) stored = value;
  return stored;
}
// CHOOSE SIDE: AXIS 0, ALLIED 1; setting redraws the page with that side.
int32_t CustSelectSide(int32_t set, Control* control, int32_t value);
// MODES: close the page with OK's result and ask for that page next.
int32_t CustPageWeapons(Control* control);
int32_t CustPageTactical(Control* control);
int32_t CustPageCampaign(Control* control);
int32_t CustPageAirOps(Control* control);
// LOAD reads a settings file into the live values and shows them; SAVE
// writes the working values (through the live ones). Both keep the page open.
int32_t CustLoadButton(Control* control);
int32_t CustSaveButton(Control* control);
// The pages' after-redraw hook: the back buffer to the screen.
void CustRedraw(View* view, Control* control, int32_t subIndex, InputEvent* last);

// The page dialog of a CustPage (1..4), laid out on first use; null for
// another number.
Dialog* CustPageDialog(int32_t page);
// Where each setting's frame stands on its page (top-left corner).
struct CustFramePlace {
  int32_t x, y;
};
extern const CustFramePlace kCustFramePlaces[CUST_COUNT];
