// What the dialog manager's files share among themselves.
#pragma once

#include "platform/dlg.h"

// The number of the dialog's areas in the table from its first area on.
int32_t DlgOwnedAreas(const Dialog* dialog);
// The initial focus: the first area, in order, that may take the focus and
// whose control is enabled, or the area its link names.
void DlgChooseFocus(Dialog* dialog);
// Sends a message to the control of a relative area (or to the control
// itself with sub-index 0 when area is -1); non-zero when it drew.
int32_t DlgSend(Dialog* dialog, Control* control, int32_t message, int32_t subIndex);
