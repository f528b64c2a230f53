// The scenario writer: the editor's save, the data-set builder and the tests
// write files only through it, so a file is always laid out as the readers
// read it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/world/scenfile.h"

// The file image: header, ships, tail. The header's ship count and side
// blocks are written as given; ScenFileSetSides makes them agree with a ship
// list of `side0` and `side1` ships.
std::vector<uint8_t> ScenFileEncode(const ScenarioImage& image);
void ScenFileSetSides(ScenarioHeader& header, int32_t side0, int32_t side1);

// Writes the image to the named file without destroying an older one when a
// write fails. True when the new file is in place.
bool ScenFileWrite(const char* name, const ScenarioImage& image, uint32_t fileFlags = 0);
