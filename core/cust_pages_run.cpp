// The customizer's run: the pages one after another, as the MODES buttons
// ask, over working copies that OK keeps and CANCEL drops.
#include "core/cust_pages.h"
#include "core/ui_helpers.h"
#include "core/world/world.h"
#include "platform/cursor.h"
#include "platform/hot.h"

void CustRunDialog() {
  KeyPostMouseMove();
  DlgAreaClear();
  gCustSide = gPlayerSide != 0 ? 1 : 0;
  CustLiveToWork();
  gCustPageRequest = CUST_PAGE_WEAPONS;
  int32_t result = DLG_RESULT_NONE;
  while (gCustPageRequest >= CUST_PAGE_WEAPONS && gCustPageRequest <= CUST_PAGE_AIR_OPS) {
    gCustPage = gCustPageRequest;
    gCustPageRequest = 0;
    result = DlgRunModal(CustPageDialog(gCustPage));
  }
  if (result != DLG_RESULT_CANCEL) CustWorkToLive();
  int32_t shape = 0, colour = 0;
  InpGetCursor(&shape, &colour);
  InpSetCursor(0, colour);
}
