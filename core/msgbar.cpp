// The message bar's life: start-up, the per-pass update with its button
// events and the automatic advance of messages, the redraw of a station's
// enter, and the bar's mouse and Space handling.
#include "core/msgbar.h"

#include "core/cmd.h"
#include "core/keys.h"
#include "core/msg.h"
#include "core/msgbar_parts.h"
#include "core/session.h"
#include "core/unitsel.h"
#include "core/world/world.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/ui_draw.h"
#include "stations/brief.h"

namespace {

// gMsgBarFlags[0].
constexpr uint8_t kButtonEvent = 0x01;
// gMsgBarFlags[0] also holds kMsgBarShowNext, kMsgBarUp and kMsgBarRecalled, so the code here sets
// and clears single bits and never assigns a fresh value to the whole byte.
constexpr uint8_t kPreviousRequested = 0x02;
constexpr uint8_t kPreviousReleased = 0x04;
constexpr uint8_t kNextRequested = 0x08;
constexpr uint8_t kNextReleased = 0x10;
// gMsgBarFlags[1].
constexpr uint8_t kNextUnitRequested = 0x01;
constexpr uint8_t kPreviousUnitRequested = 0x02;
constexpr uint8_t kNextUnitReleased = 0x04;
constexpr uint8_t kPreviousUnitReleased = 0x08;

// Bits of gHoldFlags. core/msgbar_pause.cpp has its own copies and MsgBarDrawPauseLamp tests the
// literal 1, so a changed value must change there too.
constexpr int8_t kHoldPause = 1;
constexpr int8_t kHoldMessage = 2;

// The seven buttons: their screen areas, inclusive.
struct BarButton {
  int32_t x0, y0, x1, y1;
};
// The index is the button number that Press and Release switch on. Rows are screen rows: 463 is
// bar row 4, since the bar starts at 459, and the arrow areas must match kArrows in
// core/msgbar_draw.cpp.
constexpr BarButton kButtons[7] = {
    {3, 463, 11, 469},    {3, 470, 11, 476},    {619, 462, 637, 477}, {597, 463, 615, 476},
    {430, 463, 438, 469}, {430, 470, 438, 476}, {440, 462, 500, 477},
};

// The hot area under the previous mouse event, -1 none.
int32_t gLastArea = -1;

// Tests a bit and consumes it, so that each recorded event is acted on once.
bool Has(uint8_t& flags, uint8_t bit) {
  if ((flags & bit) == 0) return false;
  flags = static_cast<uint8_t>(flags & ~bit);
  return true;
}

void ShowBar() {
  UiShowBitmap(&gMsgBarBitmap, 0, kMsgBarTop);
  gMsgBarDirty = false;
}

// Every arrow that is down gets its release.
void ReleaseArrows() {
  // Nothing is drawn here; the bits wait for ApplyButtonEvents in the next update. The release
  // table follows MsgBarArrow, where next unit comes before previous unit, and its last two bits
  // belong to the second flag byte.
  uint8_t& f0 = gMsgBarFlags[0];
  uint8_t& f1 = gMsgBarFlags[1];
  const uint8_t release[4] = {kPreviousReleased, kNextReleased, kNextUnitReleased, kPreviousUnitReleased};
  for (int32_t a = 0; a < 4; ++a) {
    if (gMsgBarArrowState[a] == 0) continue;
    if (a < 2) f0 |= release[a];
    else f1 |= release[a];
    f0 |= kButtonEvent;
  }
}

void ApplyButtonEvents() {
  uint8_t& f0 = gMsgBarFlags[0];
  uint8_t& f1 = gMsgBarFlags[1];
  if ((f0 & kButtonEvent) == 0) return;
  if (Has(f0, kPreviousReleased)) MsgBarDrawArrow(MSGBAR_ARROW_PREVIOUS_MESSAGE, 0);
  if (Has(f0, kPreviousRequested)) MsgPrevious();
  if (Has(f0, kNextReleased)) MsgBarDrawArrow(MSGBAR_ARROW_NEXT_MESSAGE, 0);
  if (Has(f0, kNextRequested)) MsgNext();
  // Cleared before the unit buttons are handled, because they set it again to get their release
  // drawn in the next pass. Cleared at the end, it would leave a unit arrow down until another
  // mouse event.
  f0 = static_cast<uint8_t>(f0 & ~kButtonEvent);
  // A unit button is drawn down for one pass, then up again.
  if (Has(f1, kNextUnitReleased)) MsgBarDrawArrow(MSGBAR_ARROW_NEXT_UNIT, 0);
  if (Has(f1, kNextUnitRequested)) {
    MsgBarDrawArrow(MSGBAR_ARROW_NEXT_UNIT, -1);
    KeyNextUnit(1);
    f1 |= kNextUnitReleased;
    f0 |= kButtonEvent;
  }
  if (Has(f1, kPreviousUnitReleased)) MsgBarDrawArrow(MSGBAR_ARROW_PREVIOUS_UNIT, 0);
  if (Has(f1, kPreviousUnitRequested)) {
    MsgBarDrawArrow(MSGBAR_ARROW_PREVIOUS_UNIT, -1);
    KeyNextUnit(-1);
    f1 |= kPreviousUnitReleased;
    f0 |= kButtonEvent;
  }
}

// Pause, time level and ship briefing act at once; the message and unit buttons only leave a
// request for the next update.
void Press(int32_t button) {
  uint8_t& f0 = gMsgBarFlags[0];
  uint8_t& f1 = gMsgBarFlags[1];
  f0 |= kButtonEvent;
  switch (button) {
    case 0: f0 |= kPreviousRequested; break;
    case 1: f0 |= kNextRequested; break;
    case 2: CmdPause(); break;
    case 3: CmdTime(); break;
    case 4: f1 |= kNextUnitRequested; break;
    case 5: f1 |= kPreviousUnitRequested; break;
    case 6: BriefShipsMenuItem(); break;
    default: break;
  }
}

void Release(int32_t button) {
  uint8_t& f0 = gMsgBarFlags[0];
  uint8_t& f1 = gMsgBarFlags[1];
  f0 |= kButtonEvent;
  switch (button) {
    case 0: f0 |= kPreviousReleased; break;
    case 1: f0 |= kNextReleased; break;
    case 4: f1 |= kNextUnitReleased; break;
    case 5: f1 |= kPreviousUnitReleased; break;
    default: break;
  }
}

}  // namespace

void MsgBarInit() {
  DlgAreaClear();
  // The fill comes first so that the bar has a background even when the picture cannot be read.
  // The arrows follow the picture, which would otherwise cover them.
  GfxFillView(&gMsgBarView, MsgBarBackground());
  MsgBarDecodePicture(".\\ART\\MESSAGE.PCX", &gMsgBarView);
  for (int32_t a = 0; a < 4; ++a) MsgBarDrawArrow(a, 0);
  MsgBarClear();
  MsgBarForget();
  gLastArea = -1;
  MsgQueueReset();
}

void MsgBarClear() {
  // Columns 13 to 425 lie between the message arrows, which end at 11, and the unit arrows, which
  // start at 430, so a clear leaves both intact.
  View area{&gMsgBarBitmap, 13, 4, 425, 15};
  GfxFillView(&area, MsgBarBackground());
  gMsgBarDirty = true;
}

void MsgBarUpdate() {
  MsgBarDrawClock();
  MsgBarDrawTimeLevel();
  MsgBarDrawUnitName();
  MsgBarDrawPauseLamp();

  if (gSessionState != SESSION_PLAYING) {
    if (gStationRequested == STATION_REVIEW) return;
    MsgBarPrint("End of Game Review Mode");
    ShowBar();
    return;
  }

  ApplyButtonEvents();
  uint8_t& f0 = gMsgBarFlags[0];
  // A start time of 0 makes the elapsed time count from midnight. At 08:00 that is 28800 seconds,
  // so a message with an ordinary delay has run out as soon as the pause ends.
  if ((gHoldFlags & kHoldPause) != 0) gMsgShownAt = 0;

  if (gMsgUnread > 0 && MsgPauseSecondsLeft() <= 0) {
    f0 |= kMsgBarShowNext;
    --gMsgUnread;
    // At most one lap of the ring, so the search ends even when MsgAccept refuses every entry.
    for (int32_t step = 0; step < kMsgRingSize; ++step) {
      gMsgShown = static_cast<int16_t>((gMsgShown + 1) % kMsgRingSize);
      if (MsgAccept(gMsgShown)) break;
    }
  }
  if (Has(f0, kMsgBarShowNext)) {
    MsgBarClear();
    MsgCompose();
    f0 |= kMsgBarUp;
    gMsgShownAt = static_cast<int32_t>(ClockNowCs());
    if (gMsgOptions.pause != 0 && (f0 & kMsgBarRecalled) == 0) gHoldFlags |= kHoldMessage;
  }

  // Asked again because showing a message has just changed its start time and perhaps the hold.
  const int32_t left = MsgPauseSecondsLeft();
  // kMsgBarUp limits this to one clear per message; otherwise each idle pass would mark the bar
  // dirty.
  if ((f0 & kMsgBarUp) != 0 && left <= 0) {
    MsgBarClear();
    f0 = static_cast<uint8_t>(f0 & ~kMsgBarUp);
  }
  if ((gHoldFlags & kHoldMessage) != 0 && left <= 0) gHoldFlags = static_cast<int8_t>(gHoldFlags & ~kHoldMessage);

  const bool briefingOrReview = gStationRequested >= STATION_BRIEF_SHIPS && gStationRequested <= STATION_REVIEW;
  // On the briefing and review stations the dirty mark stays set, so the bar appears in the first
  // pass after them.
  if (gMsgBarDirty && !briefingOrReview) ShowBar();
}

void MsgBarRedraw() {
  // One impossible value per indicator is enough, so minute and second are left alone. The unit
  // takes -2 because -1 is a value gCurrentUnit can really have.
  gMsgBarCache.hour = -1;
  gMsgBarCache.timeLevel = -1;
  gMsgBarCache.unit = -2;
  gMsgBarCache.hold = -1;
  MsgBarDrawTimeLevel();
  MsgBarDrawPauseLamp();
  MsgBarDrawUnitName();
  if (gCurView != nullptr) GfxCopyView(&gMsgBarView, 0, 0, gCurView, 0, kMsgBarTop, -1);
  // MsgBarMouse knows these areas by the null control and kMsgBarAreaLink, and reads the button
  // number back from b.
  for (int32_t b = 0; b < 7; ++b) {
    const BarButton& r = kButtons[b];
    const HotArea area{r.x0, r.y0, r.x1, r.y1, HOT_ENABLED, nullptr, b, 0, kMsgBarAreaLink, nullptr};
    DlgAreaAdd(&area);
  }
}

void MsgBarMouse(const InputEvent* event) {
  if (event == nullptr || gMapEntryActive == 1) return;
  const int32_t hit = DlgAreaHitTest(event->x, event->y);
  const bool barArea = hit != -1 && hit == gLastArea && hit < gHotAreas.count &&
                       gHotAreas.areas[hit].control == nullptr &&
                       gHotAreas.areas[hit].focusLink == kMsgBarAreaLink;
  if (!barArea) {
    // Off the button, or the first event over it: a pressed arrow pops up,
    // and a press acts only once the pointer has come onto the button.
    ReleaseArrows();
    gLastArea = hit;
    return;
  }
  const int32_t button = gHotAreas.areas[hit].subIndex;
  if ((event->kind & INP_EV_LEFT_DOWN) != 0) Press(button);
  if ((event->kind & INP_EV_LEFT_UP) != 0) Release(button);
}

uint16_t MsgBarSpace(uint16_t key) {
  if (gMapEntryActive == 1 || (gHoldFlags & kHoldMessage) == 0 || key != 0x20) return key;
  // Both steps are needed: with a delay of 0 the hold alone keeps the message up, and with a
  // longer delay the start time does. The next update then clears the message.
  gHoldFlags = static_cast<int8_t>(gHoldFlags & ~kHoldMessage);
  gMsgShownAt = 0;
  return 0;
}
