// The question the task-force pass asks the player about a damaged member.
#pragma once

#include <cstdint>

// The "TF CONTROL" dialog: the ship's name followed by `reason`, the line
// "Detach from TF ?" and YES / NO. Returns -2 for YES, -3 for NO.
int32_t UiTfDetachQuestion(int16_t ship, const char* reason);
