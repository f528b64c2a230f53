// The one file-name table that every file picker of the game shows: filled
// from a folder listing, cut to the names the player sees, sorted.
#pragma once

#include <cstdint>

inline constexpr int32_t kFileNameSlots = 256;
inline constexpr int32_t kFileNameBytes = 32;
// Zero-terminated names in 8.3 form, upper case, as a DOS listing gives them.
extern char gFileNames[kFileNameSlots][kFileNameBytes];

// Lists the files matching a DOS pattern ("SAVE\*.CST", "SCENARIO\*.SCN"):
// the folder part is resolved by the file helpers, the name part may hold
// '*' and '?' and is matched case-insensitively. Only names that are valid
// 8.3 names are listed (a picker could neither show nor reopen others), in
// byte order of the names on disk, at most 256. Returns the count 1..256, or
// -3 when the folder cannot be listed or nothing matches.
int32_t GameListFiles(const char* pattern);

// Sorts the first count entries in place: a selection sort, case-insensitive
// (A..Z compare as a..z, then by unsigned byte; a name that ends first sorts
// first), the first of equal names staying first.
void GameSortFileNames(int32_t count);

// Cuts each of the first count names at the first place where `extension`
// (".CST") appears, as the pickers show the names without it.
void GameCutFileNames(int32_t count, const char* extension);
