// What the mixer's files share; not for callers of the kit.
#pragma once

#include <cstdint>

// Adds the music of the next count output samples into the mix, in the
// mixer's units (a sample value times a volume of 0..127).
void MixMusicInto(int32_t* acc, int32_t count, int32_t rate);
