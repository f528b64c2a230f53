// Armour of the compartment grid, from the class's belt, deck and turret
// figures and the generated arrangement.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/shipdb/layout.h"
#include "tools/shipdb/source.h"

namespace shipdb {

// (decks + 1) x rows x columns values: the cells' armour, then the bottom
// plating under the lowest deck.
std::vector<int16_t> CellBounds(const ClassSource& cls, const Layout& layout);

}  // namespace shipdb
