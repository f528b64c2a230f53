// Bodies that do nothing for the names of keys_cmds.h whose modules are not
// built yet. No stand-in logic: each goes when its module brings the real one.
#include "core/keys_cmds.h"

void SaveGameDialog() {}
void SubOpsMenuItem() {}
void BriefShipsMenuItem() {}
void BriefAircraftMenuItem() {}
void BriefGunsMenuItem() {}
void BriefTorpsMenuItem() {}
void RptShowStatistics() {}
void RptShowReinforcements() {}
