// The flag shapes are loaded at start-up; until that loader exists the side
// dialog shows its frames without flags.
#include "core/newgame.h"

const ShapeBank* gFlagShapes = nullptr;
