// Settings files: the 26 customizer rules of both sides kept under a name of
// the player's choice, "SAVE\" + name + ".CST". A file is the 26 int32 pairs
// of gCustomizer (side 0, side 1) in CUST_ order, 208 bytes, no header.
#pragma once

#include <cstdint>

inline constexpr int32_t kCustFileBytes = 208;
inline constexpr int32_t kCustFileNameChars = 8;

// The name that SAVE CUSTOM offers first: "UNNAMED" at start, then the name
// last saved under. A load leaves it.
extern char gCustFileName[kCustFileNameChars + 1];

// The customizer's SAVE button: asks for a name (asking again before an
// existing file is replaced) and writes the live values. Always 0.
int32_t CustSaveFile();
// The customizer's LOAD button: lets the player pick a file and reads it into
// the live values. 0 when done or cancelled; -3 when no settings file exists
// or the chosen one cannot be opened.
int32_t CustLoadFile();

// The file parts of the two. The name is the player's (at most 8 characters,
// confined to "SAVE\").
// Writes the live values through a temporary file that replaces the old one
// only when every byte was written: 1 done; 0 when the file could not be
// created; -1 when a write failed (gFileWriteError is then set, and the old
// file stays).
int32_t CustWriteFile(const char* name);
// Reads the pairs back; a short file replaces only the whole pairs it holds,
// and values are taken as they stand. 0 done, -3 when it cannot be opened.
int32_t CustReadFile(const char* name);
// 1 when "SAVE\" + name + ".CST" exists, else 0.
int32_t CustFileExists(const char* name);
