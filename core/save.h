// Saved games: the name of the current save and the reader of a saved game.
#pragma once

#include <cstdint>

// The current save and scenario name: the path of the last saved or loaded
// game, "SAVE\UNTITLED.SAV" once a scenario was picked, "UNNAMED" at start.
// The SAVE GAME dialog offers its name part first. Long enough for a path
// "SAVE\" + 8.3 name, with room to spare.
inline constexpr int32_t kSaveFileNameBytes = 64;
inline char gSaveFileName[kSaveFileNameBytes] = "UNNAMED";

// Reads the saved game named in gScratchText into memory. 0 when it was
// read; -3 when it could not be opened (nothing changed) or was refused (a
// notice box; the world is left clean, as after a refused scenario).
int32_t SaveLoadGame();
// SAVE GAME: asks for a name and writes the current game.
void SaveGameDialog();
// Writes the current game to the DOS name given ("SAVE\BATTLE1.SAV")
// through a temporary file that replaces the old one only when every write
// succeeded. 1 written; 0 the file could not be made; -1 a write failed
// (the old file stays).
int32_t SaveWriteFile(const char* dosName);
