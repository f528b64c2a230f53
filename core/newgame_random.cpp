// The random battle: one random file of the chosen family loaded whole and
// side 1 of another random file of the same family merged over it.
#include <cstdio>

#include "core/files.h"
#include "core/newgame.h"
#include "core/scen_load.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "platform/ui_common.h"

int32_t gRandomType = 0;
int32_t gRandomSize = 0;

namespace {

constexpr int32_t kTypeCampaign = 0;
constexpr int32_t kSizeSmall = 0;

RadioItem gTypeItems[2] = {
    {71, 50, "CAMPAIGN", 0, 0},
    {71, 65, "SCENARIO", 0, 0},
};
CtlButton gTypeOk{{nullptr, CTL_BUTTON}, 71, 105, 58, "OK", CmdOk, 0, 0, 0};
CtlRadioGroup gTypeRadio{{&gTypeOk, CTL_RADIO_GROUP}, 2, gTypeItems, UiRandomTypeValue};
CtlFrame gTypeFrame{{&gTypeRadio, CTL_FRAME}, 50, 40, 150, 90, "TYPE"};
CtlLabel gTypeLabel{{&gTypeFrame, CTL_LABEL}, 10, 11, "RANDOM SCENARIO", 1, 0};

RadioItem gSizeItems[2] = {
    {71, 50, "SMALL", 0, 0},
    {71, 65, "LARGE", 0, 0},
};
CtlButton gSizeOk{{nullptr, CTL_BUTTON}, 71, 105, 58, "OK", CmdOk, 0, 0, 0};
CtlRadioGroup gSizeRadio{{&gSizeOk, CTL_RADIO_GROUP}, 2, gSizeItems, UiRandomSizeValue};
CtlFrame gSizeFrame{{&gSizeRadio, CTL_FRAME}, 50, 40, 150, 90, "SIZE"};
CtlLabel gSizeLabel{{&gSizeFrame, CTL_LABEL}, 10, 11, "RANDOM SCENARIO", 1, 0};

// The file pattern of a family.
const char* FamilyPattern(int32_t type, int32_t size) {
  if (type == kTypeCampaign) return "SCENARIO\\*.RCA";
  return size == kSizeSmall ? "SCENARIO\\*.RSS" : "SCENARIO\\*.RSL";
}

void NameRandomFile(int32_t count) {
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\%s", gFileNames[RandBelow(count)]);
}

}  // namespace

Dialog gRandomTypeDialog{200, 100, 220, 130, &gTypeLabel, nullptr, nullptr};
Dialog gRandomSizeDialog{200, 100, 220, 130, &gSizeLabel, nullptr, nullptr};

int32_t ScenRandomBattle() {
  if (GameDifficultyDialog() == -3 || GameSideDialog() == -3) return -3;

  gDlgScratch[2] = gRandomType;
  if (DlgRunModal(&gRandomTypeDialog) == DLG_RESULT_CANCEL) return -3;
  gRandomType = gDlgScratch[2];
  if (gRandomType != kTypeCampaign) {
    gDlgScratch[3] = gRandomSize;
    if (DlgRunModal(&gRandomSizeDialog) == DLG_RESULT_CANCEL) return -3;
    gRandomSize = gDlgScratch[3];
  }

  // Drawn from the listing as it stands, unsorted.
  const int32_t count = GameListFiles(FamilyPattern(gRandomType, gRandomSize));
  if (count <= 0) return -3;
  NameRandomFile(count);
  // A refused first half leaves nothing to merge into.
  if (ScenLoad() == -3) return -3;
  NameRandomFile(count);
  return ScenMergeSide() == -3 ? -3 : 0;
}
