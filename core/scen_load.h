// Scenario loading: a scenario file becomes the world. A random battle is
// one file loaded whole and side 1 of a second file merged over it.
//
// Every file is checked whole before anything of it is used; a file that
// is short, damaged or out of range is refused with -3 and a notice box,
// and the world is left clean: no half-loaded scenario is ever played.
#pragma once

#include <cstdint>

// Loads the file named in gScratchText. 0 when the world was built; -3 when
// the file could not be opened (nothing changed) or was refused.
int32_t ScenLoad();
// Replaces side 1 of the world just loaded by side 1 of the file named in
// gScratchText. 0, or -3 when it could not be opened (nothing changed) or
// was refused (the world is then cleared).
int32_t ScenMergeSide();
