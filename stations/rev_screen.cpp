// The VICTORY REPORT screen: its dialog over the wrapper picture, the nation
// flags over the two side areas, and the station's operations.
#include <cstring>

#include "core/cmd.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/startup.h"
#include "core/ui_helpers.h"
#include "core/world/world.h"
#include "platform/ctl.h"
#include "platform/cursor.h"
#include "platform/gfx.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/shape.h"
#include "platform/ui_draw.h"
#include "sound/qim.h"
#include "stations/rev.h"

namespace {

// Hot keys are this base with the letter in the low byte: kHotKey | 'A' is 0xFF41.
constexpr int32_t kHotKey = 0xFF00;
constexpr int32_t kCentrePan = 64;
constexpr int32_t kEnterEffect = 6;
constexpr int32_t kShadowOffset = 4;
constexpr int32_t kAlliesItem = 0;

int32_t RevSideSwitch(int32_t set, Control* control, int32_t item);
int32_t RevShowSide1(View*, Dialog*, Control*, int32_t message, int32_t, int32_t, InputEvent*);
int32_t RevShowSide0(View*, Dialog*, Control*, int32_t message, int32_t, int32_t, InputEvent*);
int32_t AreaNothing(View*, Dialog*, Control*, int32_t, InputEvent*) { return 0; }
int32_t ListNothing(Control*, int32_t) { return 0; }

// The controls form a linked list, each naming the next one in its first braces. CONTINUE has a
// null link and ends the list, so the definitions run from the tail up to gRevTitle, the head
// handed to the dialog.
CtlButton gRevContinue{{nullptr, CTL_BUTTON}, 214, 237, 68, "CONTINUE", CmdOk, 0, 0, 0};
CtlDynamicText gRevLevel{{&gRevContinue, CTL_DYNAMIC_TEXT}, 13, 222, 488, 231, RevVictoryText, 0, 0,
                         CTL_ALIGN_CENTRE};
CtlFrame gRevLevelFrame{{&gRevLevel, CTL_FRAME}, 11, 219, 490, 234, nullptr};
CtlDynamicText gRevAxisTotal{{&gRevLevelFrame, CTL_DYNAMIC_TEXT}, 284, 193, 412, 203, RevAxisPoints, 0, 0,
                             CTL_ALIGN_CENTRE};
CtlLabel gRevAxisLabel{{&gRevAxisTotal, CTL_LABEL}, 248, 193, "AXIS", 0, 0};
CtlDynamicText gRevAlliesTotal{{&gRevAxisLabel, CTL_DYNAMIC_TEXT}, 108, 193, 236, 203, RevAlliesPoints, 0,
                               0, CTL_ALIGN_CENTRE};
CtlLabel gRevAlliesLabel{{&gRevAlliesTotal, CTL_LABEL}, 60, 193, "ALLIES", 0, 0};
CtlFrame gRevTotalsFrame{{&gRevAlliesLabel, CTL_FRAME}, 11, 181, 490, 211, "TOTAL VICTORY POINTS"};
// Item 0 is ALLIES, which is side 1, and item 1 is AXIS, which is side 0. The order is the reverse
// of the side numbers, so RevSideSwitch converts in both directions.
RadioItem gRevSideItems[2] = {{422, 90, "\x0b" "ALLIES", kHotKey | 'A', 0},
                              {422, 155, "A\x0bXIS", kHotKey | 'X', 0}};
CtlRadioGroup gRevSideRadio{{&gRevTotalsFrame, CTL_RADIO_GROUP}, 2, gRevSideItems, RevSideSwitch};
CtlArea gRevAxisArea{{&gRevSideRadio, CTL_AREA}, 406, 105, 491, 152, RevShowSide0, AreaNothing,
                     kHotKey | 'X', 0};
CtlArea gRevAlliesArea{{&gRevAxisArea, CTL_AREA}, 406, 40, 491, 87, RevShowSide1, AreaNothing,
                       kHotKey | 'A', 0};
// The items pointer stays null until RevEnter allocates the rows, and RevLeave clears it again.
CtlListBox gRevList{{&gRevAlliesArea, CTL_LIST_BOX}, 10, 45, 373, nullptr, kRevRowBytes, 0, ListNothing};
CtlLabel gRevPointsHead{{&gRevList, CTL_LABEL}, 337, 34, "POINTS", 0, 0};
CtlLabel gRevStatusHead{{&gRevPointsHead, CTL_LABEL}, 229, 34, "Status", 0, 0};
CtlLabel gRevShipHead{{&gRevStatusHead, CTL_LABEL}, 13, 34, "SHIP", 0, 0};
CtlTitleBar gRevTitle{{&gRevShipHead, CTL_TITLE_BAR}, "VICTORY REPORT", nullptr};

// Drawn into the back buffer, which the review copies to the screen itself.
Dialog gRevDialog{60, 100, 501, 265, &gRevTitle, &gScreenView, nullptr};

// The five nation flags over the side areas, at screen positions.
struct FlagPlace {
  int32_t shape, x, y;
};
// With the dialog at 60, 100 the ALLIES area covers x 466 to 551 and y 140 to 187 on the screen,
// so shapes 0 to 2 fall in it. Shapes 3 and 4 at y 220 fall in the AXIS area, y 205 to 252. Moving
// the dialog means moving these too.
constexpr FlagPlace kFlags[] = {{0, 500, 148}, {1, 482, 166}, {2, 518, 166}, {3, 482, 220}, {4, 518, 220}};

void DrawFlags() {
  if (gFlagShapes == nullptr) return;
  for (const FlagPlace& f : kFlags) GfxDrawShape(&gScreenView, gFlagShapes, f.shape, f.x, f.y);
}

void ShowDialog() {
  // The corners are inclusive, hence the - 1: the rectangle runs from 60, 100 to 560, 364.
  UiUpdateRect(&gScreenView, gRevDialog.x, gRevDialog.y, gRevDialog.x + gRevDialog.width - 1,
               gRevDialog.y + gRevDialog.height - 1);
}

// A new side's rows, shown from the top.
void ShowSide(int32_t side) {
  // The side must be set before the rows are built, because RevBuildShipList reads it. The rows
  // must already be allocated. Resetting top and selected keeps the list from pointing past the
  // end of a shorter side.
  gRevShownSide = side;
  RevBuildShipList();
  gRevList.count = gRevRowCount;
  gRevList.top = 0;
  gRevList.selected = -1;
  gRevDialog.redraw = -1;
}

// Nonzero `set` switches to the given item; zero only asks which item is on. Both return the item
// index for the shown side.
int32_t RevSideSwitch(int32_t set, Control*, int32_t item) {
  if (set != 0) ShowSide(item == kAlliesItem ? 1 : 0);
  // Once the game is no longer being played, the player's side follows the shown side, and the
  // current ship and unit are dropped because they may belong to the other side. This runs on a
  // plain query too, so a side chosen through a flag area is also picked up here.
  if (gSessionState != SESSION_PLAYING) {
    gPlayerSide = static_cast<int8_t>(gRevShownSide);
    gCurrentShip = -1;
    gCurrentUnit = -1;
  }
  return gRevShownSide == 1 ? 0 : 1;
}

int32_t ShowSideOnPress(int32_t message, int32_t side) {
  // Only a press switches the side and returns -1; other messages leave the list alone and return
  // 0.
  if (message != DLG_MSG_PRESSED) return 0;
  ShowSide(side);
  return -1;
}
int32_t RevShowSide1(View*, Dialog*, Control*, int32_t message, int32_t, int32_t, InputEvent*) {
  return ShowSideOnPress(message, 1);
}
int32_t RevShowSide0(View*, Dialog*, Control*, int32_t message, int32_t, int32_t, InputEvent*) {
  return ShowSideOnPress(message, 0);
}

// One event to the dialog and a pass of it, as the handlers do.
void Feed(const InputEvent* event) {
  // The dialog takes a modifiable event while the handlers receive a const one, so it works on a
  // copy.
  InputEvent copy = *event;
  DlgHandleInput(&gRevDialog, &copy);
  int32_t drew = 0;
  const int32_t result = DlgUpdate(&gRevDialog, &drew);
  if (result != DLG_RESULT_NONE) RevEnd();
  // The dialog has drawn only into the back buffer at this point. The flag leaves the copy to the
  // screen to the next RevUpdate.
  if (drew != 0 || result != DLG_RESULT_NONE) gRevRedraw = -1;
}

}  // namespace

void RevEnd() {
  // While the game is still being played the session state is kept and the player just returns to
  // the previous station.
  if (gSessionState != SESSION_PLAYING) gSessionState = SESSION_LEAVE_REVIEW;
  gStationRequested = gStationPrevious;
}

void RevEnter() {
  SndPlayEffect(kEnterEffect, kCentrePan, kCentrePan);
  QimStopMusic(QIM_MUSIC_CD);
  InpSetCursor(0, 255);

  KeyPostMouseMove();
  DlgAreaClear();

  // The rows must exist before ShowSide fills them below. With 10 ships this is 12 rows of 100
  // bytes, 1200 in all; RevLeave frees them.
  gRevRows = static_cast<char*>(MemAlloc((gShipCount + 2) * kRevRowBytes));
  gRevList.items = gRevRows;
  gRevRedraw = 0;
  gRevHideOthers = gSessionState == SESSION_PLAYING ? -1 : 0;

  RevComputePoints();
  // Values other than 1 count as side 0, so the shown side is always a valid index into
  // gRevTotals.
  gRevShownSide = gPlayerSide == 1 ? 1 : 0;
  ShowSide(gRevShownSide);

  gCurView = &gScreenView;
  GfxFadeOut(0, 256);
  ResLoadPicture(".\\ART\\WRAPPER4.PCX");
  // The shadow is a block of the dialog's size moved 4 pixels right and down, from 64, 104 to 564,
  // 368. It has to be painted before the dialog, which then covers all but a strip along the right
  // and bottom edges.
  const int32_t x0 = gRevDialog.x + kShadowOffset, y0 = gRevDialog.y + kShadowOffset;
  UiFillRect(x0, y0, x0 + gRevDialog.width - 1, y0 + gRevDialog.height - 1, 0);

  DlgOpen(&gRevDialog);
  int32_t drew = 0;
  DlgUpdate(&gRevDialog, &drew);
  DlgUpdate(&gRevDialog, &drew);
  // The flags lie on top of the side areas, so they are drawn after the dialog.
  DrawFlags();

  UiShowBitmap(&gBackBuffer, 0, 0);
  GfxFadeIn(0, 5);
}

void RevUpdate() {
  // A request left by Feed counts even if this pass draws nothing new.
  bool redrawn = gRevRedraw != 0;
  InputEvent event;
  if (InpReadEvent(&event) != 0) DlgHandleInput(&gRevDialog, &event);
  int32_t drew = 0;
  const int32_t result = DlgUpdate(&gRevDialog, &drew);
  if (result != DLG_RESULT_NONE) {
    RevEnd();
    redrawn = true;
  }
  // The dialog draws into the back buffer only: what it drew this pass
  // (a pressed button, a moved highlight) reaches the screen through here.
  if (drew != 0) redrawn = true;
  if (!redrawn) return;
  // A dialog pass may have painted over the flags, so they go back on before the rectangle is
  // copied.
  DrawFlags();
  ShowDialog();
  gRevRedraw = 0;
}

void RevLeave() {
  // The dialog is closed and the list detached before the rows are freed, so no control is left
  // pointing at released memory.
  DlgClose(&gRevDialog);
  gRevList.items = nullptr;
  gRevList.count = 0;
  gRevRowCount = 0;
  if (gRevRows != nullptr) {
    MemFree(gRevRows);
    gRevRows = nullptr;
  }
}

void RevKey(uint16_t, const InputEvent* event) { Feed(event); }
void RevMouse(const InputEvent* event) { Feed(event); }
