// The CONTROLS commands of the game's switches: GAME OPTIONS (collision,
// running aground, the player's base searches, automatic combat) and VIEW
// CONTROL (the outside view's event and target cameras).
#include "core/cmd.h"
#include "core/game.h"
#include "core/msg.h"
#include "core/session.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/ui_common.h"
#include "stations/look.h"

namespace {

constexpr int32_t kTitleFont = 1;
constexpr int8_t kAutomatic = 1;

// Each group's items: OFF (0) then ON (1), ON drawn above OFF.
RadioItem gBaseSearchItems[2] = {{21, 60, "OFF", 0, 0}, {21, 45, "ON", 0, 0}};
RadioItem gCollisionItems[2] = {{111, 60, "OFF", 0, 0}, {111, 45, "ON", 0, 0}};
RadioItem gAutoCombatItems[2] = {{21, 130, "OFF", 0, 0}, {21, 115, "ON", 0, 0}};
RadioItem gAgroundItems[2] = {{111, 130, "OFF", 0, 0}, {111, 115, "ON", 0, 0}};
CtlButton gOptionsOk{{nullptr, CTL_BUTTON}, 66, 155, 58, "OK", CmdOk, 0, 0, 0};
CtlRadioGroup gAgroundGroup{{&gOptionsOk, CTL_RADIO_GROUP}, 2, gAgroundItems, CmdOptAground};
CtlFrame gAgroundFrame{{&gAgroundGroup, CTL_FRAME}, 105, 100, 180, 150, "AGROUND"};
CtlRadioGroup gAutoCombatGroup{{&gAgroundFrame, CTL_RADIO_GROUP}, 2, gAutoCombatItems, CmdOptAutoCombat};
CtlFrame gAutoCombatFrame{{&gAutoCombatGroup, CTL_FRAME}, 15, 100, 90, 150, "AUTO COMBAT"};
CtlRadioGroup gCollisionGroup{{&gAutoCombatFrame, CTL_RADIO_GROUP}, 2, gCollisionItems, CmdOptCollision};
CtlFrame gCollisionFrame{{&gCollisionGroup, CTL_FRAME}, 105, 35, 180, 85, "COLLISION"};
CtlRadioGroup gBaseSearchGroup{{&gCollisionFrame, CTL_RADIO_GROUP}, 2, gBaseSearchItems, CmdOptBaseSearch};
CtlFrame gBaseSearchFrame{{&gBaseSearchGroup, CTL_FRAME}, 15, 35, 90, 85, "BASE SEARCH"};
CtlLabel gOptionsTitle{{&gBaseSearchFrame, CTL_LABEL}, 20, 11, "GAME OPTIONS", kTitleFont, 0};

// Here ON stands below OFF, the reverse of GAME OPTIONS, but the item index still means 0 for OFF
// and 1 for ON.
RadioItem gEventsItems[2] = {{30, 50, "OFF", 0, 0}, {30, 65, "ON", 0, 0}};
RadioItem gTargetItems[2] = {{130, 50, "OFF", 0, 0}, {130, 65, "ON", 0, 0}};
CtlButton gViewOk{{nullptr, CTL_BUTTON}, 71, 90, 58, "OK", CmdOk, 0, 0, 0};
CtlRadioGroup gTargetGroup{{&gViewOk, CTL_RADIO_GROUP}, 2, gTargetItems, UiViewTargetValue};
CtlFrame gTargetFrame{{&gTargetGroup, CTL_FRAME}, 120, 40, 189, 85, "Target"};
CtlRadioGroup gEventsGroup{{&gTargetFrame, CTL_RADIO_GROUP}, 2, gEventsItems, UiViewEventsValue};
CtlFrame gEventsFrame{{&gEventsGroup, CTL_FRAME}, 20, 40, 89, 85, "Events"};
CtlTitleBar gViewTitle{{&gEventsFrame, CTL_TITLE_BAR}, "VIEW CONTROL", nullptr};

// Every ship, mount, director and task force under the computer. Turning
// the switch off later gives none of them back.
void HandEverythingToTheComputer() {
  // Message pauses go off and the delay drops to its shortest, 1; the player's earlier message
  // settings are not kept.
  gMsgOptions.pause = 0;
  gMsgOptions.delay = 1;
  // The walk does not look at a ship's side, so both sides' ships are switched over.
  for (int32_t s = 0; s < gShipCount && s < kMaxShips; ++s) {
    gShipAutoFlags[s][kShipAutoNavigation] = 1;
    // Directors and mounts are bounded by each ship's own counts, so array entries past those
    // counts stay as they were.
    for (int32_t d = 0; d < gShipDirectorCount[s]; ++d) gShipDirectors[s][d].acquisition = kAutomatic;
    for (int32_t m = 0; m < gShipGunMountCount[s]; ++m) gShipGunMounts[s][m].control = kAutomatic;
    for (int32_t m = 0; m < gShipTorpMountCount[s]; ++m) gShipTorpMounts[s][m].control = kAutomatic;
  }
  // Covers each slot of each side's table, without testing whether a task force is in use.
  for (auto& side : gTaskForces)
    for (TaskForce& tf : side) tf.computer = 1;
}

}  // namespace

Dialog gOptionsDialog{200, 100, 190, 180, &gOptionsTitle, nullptr, nullptr};
Dialog gViewControlDialog{210, 100, 200, 115, &gViewTitle, nullptr, nullptr};

void CmdOptions() {
  // The switches are copied to scratch slots before the dialog runs and read back from the same
  // slots afterwards. The slot numbers do not follow the order on screen, so a changed number must
  // be changed in both places.
  gDlgScratch[3] = gGameOptions.baseSearch;
  gDlgScratch[4] = gGameOptions.autoCombat;
  gDlgScratch[0] = gGameOptions.aground;
  gDlgScratch[1] = gGameOptions.collision;
  // Any result other than CANCEL stores all four switches; CANCEL drops the scratch values and
  // hands nothing over.
  if (DlgRunModal(&gOptionsDialog) != DLG_RESULT_CANCEL) {
    gGameOptions.baseSearch = gDlgScratch[3];
    gGameOptions.autoCombat = gDlgScratch[4];
    gGameOptions.aground = gDlgScratch[0];
    gGameOptions.collision = gDlgScratch[1];
    // Tests the new value, not a change of it: leaving the dialog with automatic combat already on
    // hands everything over again, including mounts set by hand since.
    if (gGameOptions.autoCombat != 0) HandEverythingToTheComputer();
  }
  // Done after CANCEL too, so either way the current station no longer equals the one that was
  // showing.
  gStationCurrent = -1;
}

// The result is ignored, and no copy is taken here that could be put back.
void CmdViewControl() { DlgRunModal(&gViewControlDialog); }
