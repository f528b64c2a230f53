// Bodies that do nothing for the names of keys_cmds.h whose modules are not
// built yet. No stand-in logic: each goes when its module brings the real one.
#include "core/keys_cmds.h"

#include "platform/gui.h"

void CmdQuit() {}
void CmdTime() {}
void CmdViewControl() {}
void CmdOptions() {}
void CmdPause() {}
void CmdMemoryUse() {}
void CmdExitToDos() {}
void CmdCredits() {}
void CmdSound() {}
void CmdMessages() {}
void CmdFlagBridge() {}
void CmdShipBridge() {}
void CmdMainGuns() {}
void CmdSecGuns() {}
void CmdTorpedo() {}
void CmdAirOps() {}
void CmdDamage() {}
void CmdLookout() {}
void CmdVictory() {}
void CmdVisibility() {}
void CustMenuItem() {}
void SaveGameDialog() {}
void SubOpsMenuItem() {}
void BriefShipsMenuItem() {}
void BriefAircraftMenuItem() {}
void BriefGunsMenuItem() {}
void BriefTorpsMenuItem() {}
void RptShowStatistics() {}
void RptShowReinforcements() {}

MenuBar gMenuBar = {0, nullptr};
int32_t gVoiceOn = 1;
const ShapeBank* gSprites = nullptr;
