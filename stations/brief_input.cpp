// The briefings' input: the keys and mouse rules of the eight buttons, their
// actions and sounds, and the list dialogs over the class and aircraft rows.
#include <cctype>
#include <cstring>

#include "core/world/db.h"
#include "core/world/world.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/inp.h"
#include "platform/ui_common.h"
#include "platform/ui_gui.h"
#include "stations/brief_page.h"

namespace {

constexpr int32_t kListRowBytesMax = 32;
constexpr int32_t kSoundClick = 8, kSoundStep = 20;

// Both lists share this buffer, so building one overwrites the other. Rows are packed at the
// caller's row width, which must therefore be the same when building, reading and showing them.
char gListRows[kBriefListRowsMax * kListRowBytesMax];

// The aircraft rows: per nation, how many of its types the briefing lists.
constexpr int32_t kRowsOfNation[kNationCount] = {9, 9, 17, 7, 3};
// One entry per row, in the nation order of the counts above. Those add up to 45, so row 9 is the
// first type of nation 1 and has model 28. Changing a count means moving entries here too.
constexpr int8_t kAircraftModel[kBriefAircraftRows] = {
    24, 15, 20, 37, 4,  18, 21, 12, 16, 28, 28, 28, 11, 27, 10, 30, 30, 9,  17, 19, 32, 32, 32,
    14, 29, 34, 1,  13, 35, 36, 36, 3,  5,  33, 26, 0,  25, 8,  7,  31, 2,  35, 22, 23, 35};

// The controls are chained back to front, since each names the one declared before it: the title
// leads to the list, and the list to the button.
CtlButton gListCancel = {{nullptr, CTL_BUTTON}, 77, 197, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlListBox gList = {{&gListCancel, CTL_LIST_BOX}, 20, 43, 155, gListRows, kListRowBytesMax, 0, UiListPick};
CtlLabel gListTitle = {{&gList, CTL_LABEL}, 42, 16, "", 1, 0};

int32_t gListCurrent = -1;

// The open hook of both list dialogs: the list box comes up without a
// selection, so the current class or aircraft row is selected and scrolled
// into view, once.
void BriefListHook(View* view, Control*, int32_t, InputEvent*) {
  // A selection already made is left alone, so later calls cannot undo the player's choice. A
  // current row outside the list selects nothing.
  if (gList.selected != -1 || gListCurrent < 0 || gListCurrent >= gList.count) return;
  gList.selected = gListCurrent;
  // The top row is limited so that the last page stays full. If ten rows were visible, a list of
  // 45 would stop at top 35: current row 40 would give top 35, and row 12 would give top 12.
  const int32_t lastTop = gList.count > CTL_LIST_ROWS ? gList.count - CTL_LIST_ROWS : 0;
  gList.top = gListCurrent < lastTop ? gListCurrent : lastTop;
  CtlListUpdateArrows(&gList, 0);
  CtlDrawListRows(view, &gList);
}

Dialog ListDialog() {
  Dialog d{};
  d.x = 228;
  d.y = 130;
  d.width = 210;
  d.height = 230;
  d.controls = &gListTitle;
  d.hook = BriefListHook;
  return d;
}
Dialog gListDialog = ListDialog();

// A row of the list: the text copied in, cut to the row, upper-cased.
void SetRow(int32_t row, int32_t rowBytes, const char* text, size_t length) {
  char* out = gListRows + static_cast<size_t>(row) * rowBytes;
  // One byte is kept for the terminator, so a 32-byte row holds at most 31 characters. The length
  // also bounds name fields that have no terminator of their own.
  const size_t n = length < static_cast<size_t>(rowBytes - 1) ? length : static_cast<size_t>(rowBytes - 1);
  size_t k = 0;
  for (; k < n && text[k] != '\0'; ++k) out[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[k])));
  out[k] = '\0';
}

// The upper limit keeps the rows inside gListRows, and the lower one leaves room for a character
// and its terminator.
int32_t ClampRowBytes(int32_t rowBytes) {
  return rowBytes < 2 ? 2 : rowBytes > kListRowBytesMax ? kListRowBytesMax : rowBytes;
}

}  // namespace

// Walks the nations, adding up their row counts until the row falls inside one. Row 20 passes 9
// and 18 but lies below 35, so it gives nation 2, index 2. On false the outputs are left
// untouched.
bool BriefAircraftOfRow(int32_t row, int32_t* nation, int32_t* index) {
  if (row < 0 || row >= kBriefAircraftRows) return false;
  int32_t first = 0;
  for (int32_t n = 0; n < kNationCount; ++n) {
    if (row < first + kRowsOfNation[n]) {
      *nation = n;
      *index = row - first;
      return true;
    }
    first += kRowsOfNation[n];
  }
  return false;
}

// A row out of range gives 0, which is also the model of a listed aircraft, so the result alone
// does not reveal a bad row.
int32_t BriefAircraftModel(int32_t row) { return row >= 0 && row < kBriefAircraftRows ? kAircraftModel[row] : 0; }

int32_t BriefBuildClassList(int32_t rowBytes) {
  rowBytes = ClampRowBytes(rowBytes);
  int32_t count = gShipClassCount < kBriefListRowsMax ? gShipClassCount : kBriefListRowsMax;
  if (count < 0) count = 0;
  for (int32_t c = 0; c < count; ++c) {
    ShipClassLayout layout{};
    const uint8_t* record = DbClassRecord(c);
    // The zeroed template leaves an empty name when the record or its layout is unavailable. The
    // row is still written, which keeps row numbers equal to class numbers.
    Ship tmpl{};
    if (record != nullptr && DbClassLayout(c, layout)) std::memcpy(&tmpl, record + layout.templateAt, sizeof tmpl);
    SetRow(c, rowBytes, tmpl.name, sizeof tmpl.name);
  }
  return count;
}

int32_t BriefBuildAircraftList(int32_t rowBytes) {
  rowBytes = ClampRowBytes(rowBytes);
  for (int32_t row = 0; row < kBriefAircraftRows; ++row) {
    int32_t nation = 0, index = 0;
    BriefAircraftOfRow(row, &nation, &index);
    const AircraftType* type = DbAircraftType(nation, index);
    SetRow(row, rowBytes, type != nullptr ? type->name : "", type != nullptr ? sizeof type->name : 0);
  }
  return kBriefAircraftRows;
}

// The pointer leads into the shared buffer, so its text changes when either list is next built.
const char* BriefListRow(int32_t row, int32_t rowBytes) {
  if (row < 0 || row >= kBriefListRowsMax) return "";
  return gListRows + static_cast<size_t>(row) * ClampRowBytes(rowBytes);
}

// The rows must already have been built with the same row width; this only shows them. It returns
// -1 on cancel or when the picked row is outside the list.
int32_t BriefRunList(const char* title, int32_t count, int32_t rowBytes, int32_t current) {
  gListTitle.text = title;
  gList.stride = ClampRowBytes(rowBytes);
  gList.count = count;
  // Set before the dialog runs, because the open hook reads it to preselect a row.
  gListCurrent = current;
  if (DlgRunModal(&gListDialog) == DLG_RESULT_CANCEL) return -1;
  const int32_t picked = gDlgScratch[2];
  return picked >= 0 && picked < count ? picked : -1;
}

int32_t BriefKeyAction(int32_t key) {
  switch (key) {
    case '+':
    case '=':
      return BRIEFBTN_ZOOM_IN;
    case '-':
      return BRIEFBTN_ZOOM_OUT;
    case 'C':
    case 'c':
      return BRIEFBTN_BACKGROUND;
    case 'L':
    case 'l':
      return BRIEFBTN_LIST;
    case 'N':
    case 'n':
      return BRIEFBTN_NEXT;
    case 'P':
    case 'p':
      return BRIEFBTN_PREVIOUS;
    case 0x14B:
      return BRIEFBTN_TURN_LEFT;
    case 0x14D:
      return BRIEFBTN_TURN_RIGHT;
    default:
      return -1;
  }
}

// An action is returned only when the button is released over the same button it was pressed on.
// Sliding off keeps the press remembered, so sliding back shows the button down again, while a
// release elsewhere drops it.
int32_t BriefMouseAction(BriefingState* state, const InputEvent* event) {
  const int32_t hit = DlgAreaHitTest(event->x, event->y);
  int32_t button = -1;
  if (hit >= 0 && hit < gHotAreas.count) {
    const HotArea& area = gHotAreas.areas[hit];
    // Areas that belong to a control or an owner are ignored, even if their subIndex would match a
    // briefing button.
    if (area.control == nullptr && area.owner == nullptr && area.subIndex >= 0 && area.subIndex < kBriefButtonCount)
      button = area.subIndex;
  }
  const bool down = (event->kind & INP_EV_LEFT_DOWN) != 0, up = (event->kind & INP_EV_LEFT_UP) != 0;
  if (button < 0) {
    BriefInvalidateAll(state);
    if (up) state->pressedButton = -1;
    return -1;
  }
  if (down) {
    state->pressedButton = button;
    BriefInvalidateAll(state);
    state->buttonState[button] = 1;
    return -1;
  }
  if (up) {
    // The comparison comes before pressedButton is cleared, or no release would ever match.
    const int32_t done = button == state->pressedButton ? button : -1;
    BriefInvalidateAll(state);
    state->pressedButton = -1;
    return done;
  }
  if (button == state->pressedButton) state->buttonState[button] = 1;
  return -1;
}

// The new row and angle are worked out in locals and written back at the end to the fields of the
// ship or aircraft briefing. The dirty flags record what has to be redrawn.
void BriefApplyAction(const BriefScreen& screen, int32_t action) {
  BriefingState* s = screen.state;
  const bool ships = screen.kind == BRIEF_SHIPS;
  const int32_t rows = ships ? (gShipClassCount < kBriefListRowsMax ? gShipClassCount : kBriefListRowsMax)
                             : kBriefAircraftRows;
  const int32_t angles = ships ? kBriefViewAngles : kBriefOctants;
  const int32_t current = ships ? s->shipClass : s->aircraftRow;
  int32_t row = current;
  const int32_t angle = ships ? s->viewAngle : s->aircraftOctant;
  int32_t turned = angle;
  switch (action) {
    case BRIEFBTN_NEXT:
      // Next wraps from the last row to the first and previous does the reverse: with 45 rows, 44
      // goes to 0 and 0 to 44. An empty list gives 0.
      row = rows > 0 && current + 1 < rows ? current + 1 : 0;
      break;
    case BRIEFBTN_PREVIOUS:
      row = current > 0 && current <= rows ? current - 1 : (rows > 0 ? rows - 1 : 0);
      break;
    case BRIEFBTN_LIST: {
      // The click is played before the modal list opens, which is why the sound at the end leaves
      // this action out. A cancelled list keeps the row and does not mark the page dirty.
      if (screen.playSound != nullptr) screen.playSound(kSoundClick);
      const int32_t picked =
          BriefRunList(ships ? "SELECT SHIP" : "SELECT AIRCRAFT", rows, screen.rowBytes, current);
      if (picked >= 0) {
        row = picked;
        s->pageDirty = true;
      }
      break;
    }
    case BRIEFBTN_TURN_LEFT:
      turned = angle - 1 < 0 ? angles - 1 : angle - 1;
      break;
    case BRIEFBTN_TURN_RIGHT:
      turned = angle + 1 >= angles ? 0 : angle + 1;
      break;
    case BRIEFBTN_ZOOM_IN:
      // The limit is applied to the wider sum before it is narrowed to 16 bits.
      s->zoom = static_cast<int16_t>(s->zoom + kBriefZoomStep > kBriefZoomMax ? kBriefZoomMax : s->zoom + kBriefZoomStep);
      s->silhouetteDirty = true;
      break;
    case BRIEFBTN_ZOOM_OUT:
      s->zoom = static_cast<int16_t>(s->zoom - kBriefZoomStep < kBriefZoomMin ? kBriefZoomMin : s->zoom - kBriefZoomStep);
      s->silhouetteDirty = true;
      break;
    case BRIEFBTN_BACKGROUND:
      s->background = static_cast<int16_t>(s->background + 1 >= kBriefSkies ? 0 : s->background + 1);
      s->skyDirty = true;
      break;
    default:
      // An unknown action leaves before any field is written or sound played.
      return;
  }
  if (action == BRIEFBTN_NEXT || action == BRIEFBTN_PREVIOUS) s->pageDirty = true;
  if (action == BRIEFBTN_TURN_LEFT || action == BRIEFBTN_TURN_RIGHT) s->silhouetteDirty = true;
  if (ships) {
    s->shipClass = static_cast<int16_t>(row);
    s->viewAngle = static_cast<int16_t>(turned);
  } else {
    s->aircraftRow = row;
    s->aircraftOctant = turned;
  }
  // This range test relies on the numeric order of the button values, so reordering them could
  // change which sound a button makes.
  const bool step = action >= BRIEFBTN_TURN_LEFT && action <= BRIEFBTN_ZOOM_OUT;
  if (action != BRIEFBTN_LIST && screen.playSound != nullptr) screen.playSound(step ? kSoundStep : kSoundClick);
}
