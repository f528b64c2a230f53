// The flag bridge's map pane: the map with its zoom, scroll, centre and
// FILTERS buttons, the wind and the hover box.
#include "map/map.h"
#include "platform/ctl.h"
#include "platform/dlg.h"
#include "platform/ui_gui.h"

namespace {

// Links the pane's controls into one chain, from gZoomIn, the head given to gMapPane, down to
// gHoverBox, whose next is null. The zoom, scroll and centre handlers change the map view first
// and then return through Acted, which plays the button sound, flags the pane for redraw and
// returns 0. The handlers paint nothing themselves; DrawMap paints the map when the pane is
// redrawn.
constexpr int32_t kButtonSound = 20;
constexpr int32_t kKeyUp = 0x4800, kKeyDown = 0x5000, kKeyLeft = 0x4B00, kKeyRight = 0x4D00;
// Joined by OR to a character in the low byte: the centre button's key is 0xFE00 | 0x2A = 0xFE2A.
constexpr int32_t kExactKey = 0xFE00, kEitherCase = 0xFF00;

int32_t Acted() {
  DlgPlaySound(kButtonSound);
  MapPaneDirty();
  return 0;
}


// The pane's own draw after each redraw of its controls: the map.
void DrawMap(View*, Control*, int32_t, InputEvent*) { MapDraw(nullptr); }

CtlCustomDraw gHoverBox{{nullptr, CTL_CUSTOM_DRAW}, MapDrawHoverBox};
CtlDynamicText gWindSpeed{{&gHoverBox, CTL_DYNAMIC_TEXT}, 346, 311, 362, 319, MapWindSpeedText, 0, 0,
                          CTL_ALIGN_RIGHT};
// One pixel outside the text box on each side: 346, 311, 362, 319 becomes 345, 310, 363, 320. Move
// the two together.
CtlFrame gWindSpeedFrame{{&gWindSpeed, CTL_FRAME}, 345, 310, 363, 320, nullptr};
CtlLabel gSpeedLabel{{&gWindSpeedFrame, CTL_LABEL}, 300, 312, "SPEED:", 0, 0};
CtlDynamicText gWindDir{{&gSpeedLabel, CTL_DYNAMIC_TEXT}, 264, 311, 288, 319, MapWindDirText, 0, 0, CTL_ALIGN_RIGHT};
CtlFrame gWindDirFrame{{&gWindDir, CTL_FRAME}, 263, 310, 289, 320, nullptr};
CtlLabel gWindLabel{{&gWindDirFrame, CTL_LABEL}, 200, 312, "WIND DIR:", 0, 0};
// The escape ends before the L only because L is no hex digit; a letter from A to F there would be
// read as part of it.
CtlButton gFilters{{&gWindLabel, CTL_BUTTON}, 7, 306, 66, "FI\x0bLTERS....", MapFiltersDialog, kEitherCase | 'L', 0, 0};
CtlButton gLeft{{&gFilters, CTL_BUTTON}, 373, 306, 15, "<", MapScrollLeft, kKeyLeft, 0, 0};
CtlButton gRight{{&gLeft, CTL_BUTTON}, 390, 306, 15, ">", MapScrollRight, kKeyRight, 0, 0};
CtlButton gCentre{{&gRight, CTL_BUTTON}, 407, 306, 15, "*", MapCentreButton, kExactKey | '*', 0, 0};
CtlButton gDown{{&gCentre, CTL_BUTTON}, 407, 286, 15, "\x1f", MapScrollDown, kKeyDown, 0, 0};
CtlButton gUp{{&gDown, CTL_BUTTON}, 407, 266, 15, "\x1e", MapScrollUp, kKeyUp, 0, 0};
CtlButton gZoomOut{{&gUp, CTL_BUTTON}, 407, 25, 15, "-", MapZoomOutButton, kExactKey | '-', 0, 0};
CtlButton gZoomIn{{&gZoomOut, CTL_BUTTON}, 407, 6, 15, "+", MapZoomInButton, kExactKey | '+', 0, 0};

}  // namespace

// Controls are reached from gZoomIn, so a new one has to be linked into the chain or become the
// head here.
Dialog gMapPane{kMapPaneX, kMapPaneY, 429, 330, &gZoomIn, &gScreenView, DrawMap};

void MapPaneDirty() { gMapPane.redraw = -1; }

void MapDrawHoverBox(View* view, Control*) { CtlDrawEditBox(view, 82, 307, 108); }

int32_t MapZoomInButton(Control*) {
  MapZoomIn();
  return Acted();
}
int32_t MapZoomOutButton(Control*) {
  MapZoomOut();
  return Acted();
}
int32_t MapScrollRight(Control*) {
  MapScrollBy(&gMapView, 1, 0);
  return Acted();
}
int32_t MapScrollLeft(Control*) {
  MapScrollBy(&gMapView, -1, 0);
  return Acted();
}
int32_t MapScrollUp(Control*) {
  MapScrollBy(&gMapView, 0, -1);
  return Acted();
}
int32_t MapScrollDown(Control*) {
  MapScrollBy(&gMapView, 0, 1);
  return Acted();
}
int32_t MapCentreButton(Control*) {
  MapCentreOnSelection();
  return Acted();
}
