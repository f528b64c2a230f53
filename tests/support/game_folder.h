// The game folder of the build (build/game), with the data set the tests
// read: its files, and the folder as the working directory, as a player
// runs the game from it.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

#ifndef CORVANE_GAME_DIR
#error "CORVANE_GAME_DIR names the build's game folder"
#endif

namespace support {

// A file of the game folder, by its path inside it ("DATA/SHIP.DAT").
inline std::filesystem::path GameFile(const std::string& relative) {
  return std::filesystem::path(CORVANE_GAME_DIR) / relative;
}

// The game folder as the working directory for the fixture's lifetime.
class InGameFolder : public WorkingDir {
 public:
  InGameFolder() : WorkingDir(CORVANE_GAME_DIR) {}
};

}  // namespace support
