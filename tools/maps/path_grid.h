// The coarse path grid of a theatre. A cell is open where its centre is sea
// and the sea lines from its centre to the centres of its open neighbours
// are clear, so that a route through open cells is a chain of sea lines.
// Cells along the theatre's channels are open whatever the land map says:
// the land map is opened for them first (PathGridOpenChannels), so that the
// straits the ships use stay open and clear.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/maps/theatre_def.h"

// The value a blocked cell holds: outside the route search's marks 1..3200.
inline constexpr int16_t kPathBlocked = -1;

// Path cells (row-major index) that the channels keep open.
std::vector<int32_t> PathGridChannelCells(const TheatreProjection& projection,
                                          const std::vector<TheatreChannel>& channels);

// Opens cells (LandCell values) about the sea lines that join the centres of
// neighbouring channel cells, and those of the cells of a channel's bends,
// where the loaded land map has land on them, and about each channel cell's
// centre on land.
void PathGridOpenChannels(std::vector<uint8_t>& cells, const TheatreProjection& projection,
                          const std::vector<TheatreChannel>& channels);

// Needs the land map loaded (the game's own land tests decide); the channel
// cells stay open.
std::vector<int16_t> PathGridBuild(const std::vector<int32_t>& channelCells);
