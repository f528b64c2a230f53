// The target panes that explain a pick on the map, and the plot tools of
// the SET PLOT, SET LINE and SET BOX panes.

#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"

namespace {

// Lays out the side panes as static control chains, each running from a title bar to a button
// whose next is null. The three select panes share one list and its CANCEL and differ only in
// their titles. The plot, line and box prompts are worked out from gPlotCount, the number of the
// point to be entered next, which starts at 1. CLEAR ALL and REPLOT LAST change that count and
// then flag the map and the plot pane for redraw.
constexpr int32_t kPlotSound = 8;
// 429 + 211 = 640, so the panes end at column 640.
constexpr int32_t kPaneX = 429, kPaneY = 94, kPaneWidth = 211;
constexpr int32_t kListPaneHeight = 215, kPointPaneHeight = 159;

// SELECT SHIP, SELECT TARGET and SELECT BASE: one list and CANCEL.
CtlTitleBar gShipTitle{{&gMapPaneList, CTL_TITLE_BAR}, "SELECT SHIP", CmdCancel};
// Leads to the same gMapPaneList as the other two titles, so the list must hold this pane's rows
// before the pane is shown.
CtlTitleBar gTargetTitle{{&gMapPaneList, CTL_TITLE_BAR}, "SELECT TARGET", CmdCancel};
CtlTitleBar gBaseTitle{{&gMapPaneList, CTL_TITLE_BAR}, "SELECT BASE", CmdCancel};

// SET POSITION.
CtlLabel gPositionText{{&gMapPositionCancel, CTL_LABEL}, 30, 73, "SELECT A POINT ON THE MAP", 0, 0};
CtlFrame gPositionFrame{{&gPositionText, CTL_FRAME}, 18, 47, 191, 110, nullptr};
// Heads both SET POSITION panes, so a change to this chain shows in each.
CtlTitleBar gPositionTitle{{&gPositionFrame, CTL_TITLE_BAR}, "SET POSITION", CmdCancel};

// SET PLOT.
CtlButton gReplotLast{{&gMapPlotCancel, CTL_BUTTON}, 66, 98, 78, "REPLOT LAST", MapPlotReplotLast, 0, 0, 0};
CtlButton gClearAll{{&gReplotLast, CTL_BUTTON}, 66, 78, 78, "CLEAR ALL", MapPlotClearAll, 0, 0, 0};
// Left-aligned from x 141, while the prompt is right-aligned up to 140, so the two read as one
// line such as ENTER POINT 3.
CtlDynamicText gPlotNumber{{&gClearAll, CTL_DYNAMIC_TEXT}, 141, 57, 161, 67, MapPlotPointNumberText, 0, 0,
                           CTL_ALIGN_LEFT};
CtlDynamicText gPlotPrompt{{&gPlotNumber, CTL_DYNAMIC_TEXT}, 60, 57, 140, 67, MapPlotEnterPointText, 0, 0,
                           CTL_ALIGN_RIGHT};
CtlFrame gPlotFrame{{&gPlotPrompt, CTL_FRAME}, 18, 47, 191, 120, nullptr};
CtlTitleBar gPlotTitle{{&gPlotFrame, CTL_TITLE_BAR}, "SET PLOT", CmdCancel};

// SET LINE and SET BOX.
CtlDynamicText gLinePrompt{{&gMapLineCancel, CTL_DYNAMIC_TEXT}, 19, 73, 190, 83, MapPlotEndpointText, 0, 0,
                           CTL_ALIGN_CENTRE};
CtlFrame gLineFrame{{&gLinePrompt, CTL_FRAME}, 18, 47, 191, 110, nullptr};
CtlTitleBar gLineTitle{{&gLineFrame, CTL_TITLE_BAR}, "SET LINE", CmdCancel};
CtlDynamicText gBoxPrompt{{&gMapBoxCancel, CTL_DYNAMIC_TEXT}, 19, 73, 190, 83, MapPlotCornerText, 0, 0,
                          CTL_ALIGN_CENTRE};
CtlFrame gBoxFrame{{&gBoxPrompt, CTL_FRAME}, 18, 47, 191, 110, nullptr};
CtlTitleBar gBoxTitle{{&gBoxFrame, CTL_TITLE_BAR}, "SET BOX", CmdCancel};

// The count shows in both places: as the plot on the map and as the point number in the pane. The
// line and box panes have no button that leads here.
void PlotPanesDirty() {
  MapPaneDirty();
  gMapSetPlotPane.redraw = -1;
}

}  // namespace

CtlButton gMapPaneListCancel{{nullptr, CTL_BUTTON}, 81, 183, 58, "CANCEL", CmdCancel, 0, 0, 0};
// Reads its rows straight from gPickListText, kPickListTextBytes apart, so that array's row size
// and this stride must stay equal. The titles above may already point here, since the address of a
// static object is fixed before it is set up.
CtlListBox gMapPaneList{{&gMapPaneListCancel, CTL_LIST_BOX}, 20, 43, 155, gPickListText[0], kPickListTextBytes, 0,
                        nullptr};
CtlButton gMapPositionCancel{{nullptr, CTL_BUTTON}, 81, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};
// Only SET PLOT has an OK; the position, line and box panes offer CANCEL alone.
CtlButton gMapPlotOk{{nullptr, CTL_BUTTON}, 120, 128, 58, "OK", CmdOk, 0, 0, 0};
CtlButton gMapPlotCancel{{&gMapPlotOk, CTL_BUTTON}, 36, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gMapLineCancel{{nullptr, CTL_BUTTON}, 81, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};
CtlButton gMapBoxCancel{{nullptr, CTL_BUTTON}, 81, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};

Dialog gMapSelectShipPane{kPaneX, kPaneY, kPaneWidth, kListPaneHeight, &gShipTitle, &gScreenView, nullptr};
Dialog gMapSelectTargetPane{kPaneX, kPaneY, kPaneWidth, kListPaneHeight, &gTargetTitle, &gScreenView, nullptr};
Dialog gMapSelectBasePane{kPaneX, kPaneY, kPaneWidth, kListPaneHeight, &gBaseTitle, &gScreenView, nullptr};
Dialog gMapSetPositionPane{kPaneX, kPaneY, kPaneWidth, kPointPaneHeight, &gPositionTitle, &gScreenView, nullptr};
// A second dialog over the same controls, with fields of its own such as the redraw flag.
Dialog gMapSetPositionPane2{kPaneX, kPaneY, kPaneWidth, kPointPaneHeight, &gPositionTitle, &gScreenView, nullptr};
Dialog gMapSetPlotPane{kPaneX, kPaneY, kPaneWidth, kPointPaneHeight, &gPlotTitle, &gScreenView, nullptr};
Dialog gMapSetLinePane{kPaneX, kPaneY, kPaneWidth, kPointPaneHeight, &gLineTitle, &gScreenView, nullptr};
Dialog gMapSetBoxPane{kPaneX, kPaneY, kPaneWidth, kPointPaneHeight, &gBoxTitle, &gScreenView, nullptr};

int32_t MapPlotClearAll(Control*) {
  DlgPlaySound(kPlotSound);
  // Back to 1, not 0, because the count names the next point and the prompts start from the first.
  gPlotCount = 1;
  PlotPanesDirty();
  return 0;
}

int32_t MapPlotReplotLast(Control*) {
  DlgPlaySound(kPlotSound);
  // Steps back one point, from 4 to 3 for example, and stops at 1. Only the count changes; no
  // stored point is erased here.
  if (gPlotCount > 1) --gPlotCount;
  PlotPanesDirty();
  return 0;
}

// These four fit the text callback's form and pass the live count on, so the prompts follow it at
// each redraw. Number and prompt go blank once the count reaches kMapPlotSlots.
const char* MapPlotPointNumberText(Control*) { return MapPlotPointNumberTextFor(gPlotCount); }
const char* MapPlotEnterPointText(Control*) { return MapPlotEnterPointTextFor(gPlotCount); }
const char* MapPlotEndpointText(Control*) { return MapPlotEndpointTextFor(gPlotCount); }
// Has texts for counts 1 to 4 and is blank outside them.
const char* MapPlotCornerText(Control*) { return MapPlotCornerTextFor(gPlotCount); }
