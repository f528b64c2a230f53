// What the control kinds' files share among themselves.
#pragma once

#include "platform/ctl.h"

// strlen of the field's buffer, never reading beyond its size: a buffer
// without a terminator inside its size is cut to size - 1.
int32_t CtlFieldLength(CtlField* field);
// Whether the event is one of the mouse's (not a key, not empty).
bool CtlIsMouseEvent(const InputEvent* event);
