// The customizer's run and the pages' callbacks: the working copies, the
// side shown, the page requests of the MODES buttons, LOAD and SAVE.
#include <cstring>

#include "core/cust_pages.h"
#include "core/settings.h"
#include "core/snd.h"
#include "core/world/world.h"
#include "platform/gfx.h"
#include "platform/ui_draw.h"

int32_t gCustWork[CUST_COUNT][CUST_SIDES];
int32_t gCustSide = 0;
int32_t gCustPageRequest = 0;
int32_t gCustPage = CUST_PAGE_WEAPONS;

namespace {

constexpr int32_t kPan = 64;
constexpr int32_t kSfxOk = 6;


void RedrawOpenPage() {
  // A page number outside the four pages yields null, and then nothing is marked. Otherwise the
  // page is only flagged here, not drawn.
  if (Dialog* page = CustPageDialog(gCustPage)) page->redraw = -1;
}

int32_t RequestPage(int32_t page) {
  SndPlayEffect(kSfxOk, kPan, kPan);
  gCustPageRequest = page;
  // OK's result closes the open page; the request stored above tells which page comes next.
  return DLG_RESULT_OK;
}

}  // namespace

// Whole-array copies, so both arrays must keep the same element type, setting order and side
// order.
void CustLiveToWork() { std::memcpy(gCustWork, gCustomizer, sizeof gCustWork); }
void CustWorkToLive() { std::memcpy(gCustomizer, gCustWork, sizeof gCustomizer); }


int32_t CustSelectSide(int32_t set, Control*, int32_t value) {
  if (set != 0) {
    gCustSide = value != 0 ? 1 : 0;
    RedrawOpenPage();
  }
  return gCustSide;
}

int32_t CustPageWeapons(Control*) { return RequestPage(CUST_PAGE_WEAPONS); }
int32_t CustPageTactical(Control*) { return RequestPage(CUST_PAGE_TACTICAL); }
int32_t CustPageCampaign(Control*) { return RequestPage(CUST_PAGE_CAMPAIGN); }
int32_t CustPageAirOps(Control*) { return RequestPage(CUST_PAGE_AIR_OPS); }

int32_t CustLoadButton(Control*) {
  CustLoadFile();
  // Replaces all working values with the live ones, so edits not yet saved are lost.
  CustLiveToWork();
  RedrawOpenPage();
  return 0;
}

int32_t CustSaveButton(Control*) {
  // Must come before the file is written, and it makes the edits live at once, so a later CANCEL
  // does not undo them.
  CustWorkToLive();
  CustSaveFile();
  return 0;
}

void CustRedraw(View*, Control*, int32_t, InputEvent*) { UiShowBitmap(&gBackBuffer, 0, 0); }
