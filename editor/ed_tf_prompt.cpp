// The TASK FORCE screen's map prompts: a panel over the right panel that
// waits, in an input loop of its own, for a point on the map, while every
// hot area but the prompt's and the map pane's is off.
#include "core/world/geo.h"
#include "core/world/world.h"
#include "editor/ed_frame.h"
#include "editor/ed_input.h"
#include "editor/ed_main.h"
#include "editor/ed_map.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "editor/ed_tf.h"
#include "platform/ctl.h"
#include "platform/host/host.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/ui_draw.h"

namespace {

constexpr int32_t kSfxCommand = 6, kSfxPick = 8, kCentre = 64;

CtlTitleBar gTitle{{nullptr, CTL_TITLE_BAR}, "TF POSITION", nullptr};
CtlLabel gLabel{{nullptr, CTL_LABEL}, 30, 73, "SELECT A POINT ON THE MAP", 0, 0};
CtlButton gCancel{{nullptr, CTL_BUTTON}, 81, 128, 58, "CANCEL", CmdCancel, 0, 0, 0};

bool Build() {
  Control* prompt[] = {&gTitle, &gLabel, &gCancel};
  EdLinkControls(prompt, 3, nullptr);
  gEdTfPositionPrompt.controls = prompt[0];
  return true;
}

void Copy(const Dialog* d) {
  UiUpdateRect(&gScreenView, d->x, d->y, d->x + d->width - 1, d->y + d->height - 1);
}

}  // namespace

void EdTfRunPrompt(Dialog* prompt, bool (*done)()) {
  // The pick of an earlier prompt must not complete this one.
  gEdMapPickIndex = -1;
  gEdPlotPrompt = 1;
  DlgClose(&gEdMapPane);
  DlgAreaDisableAll();
  DlgOpen(&gEdMapPane);
  DlgOpen(prompt);
  Copy(prompt);
  for (;;) {
    InputEvent event;
    if (InpReadEvent(&event) != 0) {
      DlgHandleInput(&gEdMapPane, &event);
      EdMapMouse(&event);
      DlgHandleInput(prompt, &event);
      if (done()) break;
    } else {
      HostIdle();
    }
    int32_t drew = 0;
    DlgUpdate(&gEdMapPane, &drew);
    if (drew != 0) Copy(&gEdMapPane);
    drew = 0;
    const int32_t result = DlgUpdate(prompt, &drew);
    if (drew != 0) Copy(prompt);
    if (result == DLG_RESULT_CANCEL) break;
    // A prompt's own button may complete the pick.
    if (done()) break;
  }
  DlgClose(prompt);
  DlgClose(&gEdMapPane);
  DlgAreaEnableAll();
  DlgOpen(&gEdMapPane);
  gEdPlotPrompt = 0;
}

namespace {

ScenarioShip* SideShip(int32_t slot) {
  return slot >= 0 && slot <= gEdSideRange[gEdSide][1] ? &gEdShips[gEdSide][slot] : nullptr;
}

}  // namespace

Dialog gEdTfPositionPrompt{429, 94, 211, 159, nullptr, &gScreenView, nullptr};

int32_t EdTfSetPosition() {
  EdPlaySound(kSfxPick, kCentre, 0);
  const TaskForce tf = gEdTail.taskForces[gEdSide][gEdTf];
  ScenarioShip* f = SideShip(tf.flagship);
  if (f == nullptr || gEdPlotCount < 2) return -1;
  f->x = gEdPlotX[1];
  f->y = gEdPlotY[1];
  // A task force without a route keeps its heading.
  if (tf.route[0].x != -1) f->heading = GeoBearing(tf.route[0].x - f->x, tf.route[0].y - f->y);
  EdTfLayoutFormation();
  return -1;
}

int32_t EdTfPositionCmd(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  if (gEdTf < 0 || gEdTf >= kTaskForcesPerSide) return 0;
  const TaskForce tf = gEdTail.taskForces[gEdSide][gEdTf];
  const ScenarioShip* guide = SideShip(tf.guide);
  if (guide == nullptr) guide = SideShip(tf.flagship);
  if (guide == nullptr) return 0;
  gEdPlotX[0] = guide->x;
  gEdPlotY[0] = guide->y;
  gEdPlotCount = 1;
  gEdMapClickMode = EDMAPMODE_POINT;
  EdTfRunPrompt(&gEdTfPositionPrompt, [] {
    if (gEdMapPickIndex == -1) return false;
    EdTfSetPosition();
    return true;
  });
  gEdMapClickMode = EDMAPMODE_SELECT;
  gEdScreen = -1;
  return DLG_RESULT_OK;
}

namespace {
const bool gLinked = Build();
}  // namespace
