// The editing screens and the briefings are not built yet: each screen
// enters as the shared frame alone (status bar, map pane, lower and right
// panels) and takes no input of its own. A block per owner header:
// ed_brief.h.
#include "editor/ed_brief.h"
#include "editor/ed_daylight.h"
#include "editor/ed_report.h"
#include "editor/ed_screen.h"
#include "platform/gfx.h"
#include "platform/gui_style.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"

namespace {

struct Pane {
  int32_t x, y, width, height;
};
constexpr Pane kMapPane{0, 19, 429, 356};
constexpr Pane kLowerPanel{0, 375, 429, 104};
constexpr Pane kRightPanel{429, 19, 211, 460};

void DrawPane(const Pane& p, bool focused) {
  UiDrawBevelBox(&gScreenView, p.x, p.y, p.width, p.height, 0, 0);
  CtlDrawFocusRect(&gScreenView, p.x + 2, p.y + 2, p.width - 4, p.height - 4,
                   focused ? gGuiColours.normal[2] : gGuiColours.normal[1], 0);
}

void FrameEnter(int32_t screen) {
  gEdScreenRequest = screen;
  EdStatusInvalidate();
  gCurView = &gScreenView;
  GfxFillView(&gScreenView, 0);
  DrawPane(kMapPane, false);
  DrawPane(kLowerPanel, false);
  DrawPane(kRightPanel, true);
  EdMessageShow();
  EdPaletteShade();
  UiShowBitmap(&gBackBuffer, 0, 0);
}

}  // namespace

void EdBriefShipsEnter() { FrameEnter(EDSCREEN_BRIEF_SHIPS); }
void EdBriefShipsUpdate() {}
void EdBriefShipsLeave(int32_t) {}
void EdBriefShipsKey(int32_t, const InputEvent*) {}
void EdBriefShipsMouse(const InputEvent*) {}
void EdBriefAircraftEnter() { FrameEnter(EDSCREEN_BRIEF_AIRCRAFT); }
void EdBriefAircraftUpdate() {}
void EdBriefAircraftLeave(int32_t) {}
void EdBriefAircraftKey(int32_t, const InputEvent*) {}
void EdBriefAircraftMouse(const InputEvent*) {}
void EdBriefGunsEnter() { FrameEnter(EDSCREEN_BRIEF_GUNS); }
void EdBriefTorpedoesEnter() { FrameEnter(EDSCREEN_BRIEF_TORPEDOES); }
