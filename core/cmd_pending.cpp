// Bodies that do nothing for the stations' names that the menu commands
// call and whose modules are not built yet. No stand-in logic: each goes
// when its module brings the real one.
#include "core/cmd.h"

int32_t UiViewEventsValue(int32_t, Control*, int32_t) { return 0; }
int32_t UiViewTargetValue(int32_t, Control*, int32_t) { return 0; }
void RptVisibilityDialog() {}
