// The VISIBILITY report: the nine current visual ranges between the ship
// size classes, in yards, and the current ship's surface and air radar.
#include <cstdio>

#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "stations/rpt.h"

namespace {

// The ranges are divided by this for display: a stored 2500000 shows as 25000 yards, with any
// fraction dropped.
constexpr int32_t kUnitsPerYard = 100;
constexpr int32_t kClasses = kSizeClassCount;
constexpr int32_t kRanges = kClasses * kClasses;
// The radar value frames start clear of their labels' text in the small
// GUI font.
constexpr int32_t kRadarX = 80;
constexpr int32_t kRadarPrimitive = 0;
constexpr int32_t kRadarAdvanced = 1;

const char* RangeText(Control* control);

// Field k shows column k / 3 and row k % 3: entry 3 x column + row.
constexpr int32_t FieldX(int32_t k) { return 52 + 50 * (k / kClasses); }
// Fields run down the columns, unlike a row-by-row table. Field 5 is column 1, row 2, at x 102, y
// 101, which is under CA and beside DD.
constexpr int32_t FieldY(int32_t k) { return 61 + 20 * (k % kClasses); }

CtlButton gCancel{{nullptr, CTL_BUTTON}, 67, 152, 58, "CANCEL", CmdCancel, 0, 0, 0};
// The value text starts one pixel inside its frame, at 81, while the label's box ends at 70. Both
// radar lines use kRadarX so that they stay aligned.
CtlDynamicText gAirRadar{{&gCancel, CTL_DYNAMIC_TEXT}, kRadarX + 1, 136, 196, 144, UiShipAirRadarName, 0, 0,
                         CTL_ALIGN_LEFT};
CtlFrame gAirFrame{{&gAirRadar, CTL_FRAME}, kRadarX, 133, 197, 145, nullptr};
CtlDynamicText gAirLabel{{&gAirFrame, CTL_DYNAMIC_TEXT}, 11, 135, 70, 143, UiAirRadarLabel, 0, 0,
                         CTL_ALIGN_LEFT};
CtlDynamicText gSurfRadar{{&gAirLabel, CTL_DYNAMIC_TEXT}, kRadarX + 1, 123, 196, 131, UiShipSurfRadarName, 0, 0,
                          CTL_ALIGN_LEFT};
CtlFrame gSurfFrame{{&gSurfRadar, CTL_FRAME}, kRadarX, 120, 197, 132, nullptr};
CtlDynamicText gSurfLabel{{&gSurfFrame, CTL_DYNAMIC_TEXT}, 11, 122, 70, 130, UiSurfRadarLabel, 0, 0,
                          CTL_ALIGN_LEFT};

CtlDynamicText RangeField(int32_t k, Control* next) {
  // The text box is 37 by 9 pixels with inclusive corners; RangeFrame goes round it using the same
  // FieldX and FieldY, so the two move together.
  return {{next, CTL_DYNAMIC_TEXT}, FieldX(k), FieldY(k), FieldX(k) + 36, FieldY(k) + 8, RangeText, 0, 0,
          CTL_ALIGN_LEFT};
}
// The 40 x 12 frame around a field.
CtlFrame RangeFrame(int32_t k, Control* next) {
  return {{next, CTL_FRAME}, FieldX(k) - 2, FieldY(k) - 2, FieldX(k) + 37, FieldY(k) + 9, nullptr};
}

// RangeText works out the field number from the position in this array, so the order here must
// match FieldX and FieldY. The last field links to the surface radar label.
CtlDynamicText gRangeFields[kRanges] = {
    RangeField(0, &gRangeFields[1]), RangeField(1, &gRangeFields[2]), RangeField(2, &gRangeFields[3]),
    RangeField(3, &gRangeFields[4]), RangeField(4, &gRangeFields[5]), RangeField(5, &gRangeFields[6]),
    RangeField(6, &gRangeFields[7]), RangeField(7, &gRangeFields[8]), RangeField(8, &gSurfLabel)};
// The frames come before the fields in the control list: the last frame links to field 0.
CtlFrame gRangeFrames[kRanges] = {
    RangeFrame(0, &gRangeFrames[1]), RangeFrame(1, &gRangeFrames[2]), RangeFrame(2, &gRangeFrames[3]),
    RangeFrame(3, &gRangeFrames[4]), RangeFrame(4, &gRangeFrames[5]), RangeFrame(5, &gRangeFrames[6]),
    RangeFrame(6, &gRangeFrames[7]), RangeFrame(7, &gRangeFrames[8]), RangeFrame(8, &gRangeFields[0])};

// The row labels share the y positions of FieldY: BB at 61, CA at 81 and DD at 101 are rows 0, 1
// and 2. The size classes in gVisualRange are therefore read in the order BB, CA, DD.
CtlLabel gRowDd{{&gRangeFrames[0], CTL_LABEL}, 25, 101, "DD ", 0, 0};
CtlLabel gRowCa{{&gRowDd, CTL_LABEL}, 25, 81, "CA ", 0, 0};
CtlLabel gRowBb{{&gRowCa, CTL_LABEL}, 25, 61, "BB ", 0, 0};
CtlLabel gColumnDd{{&gRowBb, CTL_LABEL}, 170, 41, "DD ", 0, 0};
CtlLabel gColumnCa{{&gColumnDd, CTL_LABEL}, 120, 41, "CA ", 0, 0};
CtlLabel gColumnBb{{&gColumnCa, CTL_LABEL}, 70, 41, "BB ", 0, 0};
CtlTitleBar gTitle{{&gColumnBb, CTL_TITLE_BAR}, "VISIBILITY", nullptr};

const char* RangeText(Control* control) {
  // The buffer is shared by all the range fields, so each call overwrites the text returned by the
  // one before.
  static char text[16];
  // The control's distance from the start of the array is its field number; a control outside the
  // array gets an empty text.
  const auto k = static_cast<int32_t>(static_cast<CtlDynamicText*>(control) - gRangeFields);
  if (k < 0 || k >= kRanges) return "";
  // The first index is the column and the second the row, the same split as in FieldX and FieldY.
  // Changing one without the other would show ranges under the wrong headings.
  std::snprintf(text, sizeof text, "%d", static_cast<int>(gVisualRange[k / kClasses][k % kClasses] / kUnitsPerYard));
  return text;
}

// The radar name of a grade of the current ship: -1 NONE, 0 PRIMITIVE,
// 1 ADVANCED; NONE without a current ship.
const char* RadarName(bool surface) {
  // The index is checked before gShips is read, because the report can be opened with no current
  // ship.
  if (gCurrentShip < 0 || gCurrentShip >= kMaxShips) return "NONE";
  const Ship& s = gShips[gCurrentShip];
  // The default takes -1 and any other grade without a name.
  switch (surface ? s.surfaceRadar : s.airRadar) {
    case kRadarPrimitive: return "PRIMITIVE";
    case kRadarAdvanced: return "ADVANCED";
    default: return "NONE";
  }
}

}  // namespace

// The title is the head of the control list, through which the dialog reaches all the others.
Dialog gRptVisibilityDialog{200, 130, 210, 180, &gTitle, nullptr, nullptr};

const char* UiSurfRadarLabel(Control*) { return "Surf. Radar"; }
const char* UiAirRadarLabel(Control*) { return "Air Radar"; }
// The text is looked up from the current ship at each call, so nothing has to be filled in before
// the dialog runs.
const char* UiShipSurfRadarName(Control*) { return RadarName(true); }
const char* UiShipAirRadarName(Control*) { return RadarName(false); }

void RptVisibilityDialog() { DlgRunModal(&gRptVisibilityDialog); }
