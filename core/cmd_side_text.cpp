// The DESCRIPTION screen: the player's side's text of the scenario, twenty
// lines, over the whole screen, with the station left while it is shown.
#include <cstring>

#include "core/cmd.h"
#include "core/session.h"
#include "core/stn.h"
#include "core/world/scen.h"
#include "core/world/world.h"
#include "platform/host/host.h"

namespace {

constexpr int32_t kLines = kScenarioSideTextLines;
constexpr int32_t kFirstLineY = 50;
constexpr int32_t kLinePitch = 18;

// A scenario's line fills its 64 bytes without a terminator when it is
// that long.
char gLineText[kScenarioLineChars + 1];

CtlDynamicText gLines[kLines];

const char* LineText(Control* control) {
  const auto line = static_cast<CtlDynamicText*>(control) - gLines;
  const int32_t side = gPlayerSide == 1 ? 1 : 0;
  std::memcpy(gLineText, gSideTexts[side][line], kScenarioLineChars);
  gLineText[kScenarioLineChars] = '\0';
  return gLineText;
}

CtlButton gSideTextOk{{nullptr, CTL_BUTTON}, 291, 445, 58, "OK", CmdOk, 0, 0, 0};

// The lines are laid out once, top to bottom, ending in the button.
Control* LinkLines() {
  for (int32_t i = 0; i < kLines; ++i) {
    const int32_t y = kFirstLineY + kLinePitch * i;
    gLines[i] = CtlDynamicText{{i + 1 < kLines ? static_cast<Control*>(&gLines[i + 1]) : &gSideTextOk,
                                CTL_DYNAMIC_TEXT},
                               40, y, 599, y + 10, LineText, 0, 0, CTL_ALIGN_LEFT};
  }
  return &gLines[0];
}

CtlTitleBar gSideTextTitle{{LinkLines(), CTL_TITLE_BAR}, "DESCRIPTION", nullptr};

}  // namespace

Dialog gSideTextDialog{0, 0, 640, 480, &gSideTextTitle, nullptr, nullptr};

void UiSideTextDialog() {
  StnLeave(gStationCurrent);
  DlgOpen(&gSideTextDialog);
  int32_t result = DLG_RESULT_NONE;
  while (result == DLG_RESULT_NONE) {
    InputEvent event;
    if (InpReadEvent(&event) != 0) {
      DlgHandleInput(&gSideTextDialog, &event);
    } else {
      HostIdle();
    }
    int32_t drew = 0;
    result = DlgUpdate(&gSideTextDialog, &drew);
  }
  DlgClose(&gSideTextDialog);
  StnEnter();
}
