// File helpers: the handle-based open, create, read, write and close that
// every loader and saver uses, the resolver that turns the programs' DOS
// names into Linux paths, the save that never destroys the old file, and the
// path of the video driver module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Sticky write-error flag: 0 no error. Only a failed write sets it (to 1);
// only the savers clear it, before they start writing. While it is set,
// FileWrite does nothing, so a save checks it once at the end.
extern int32_t gFileWriteError;

// Resolver flags.
enum : uint32_t {
  // The name's own base name is cut to eight characters, as DOS opens an
  // 8.3 name.
  FILE_NAME_83 = 1u << 0,
  // The name came from a data file or from the player: ".." components,
  // absolute names and drive letters are refused.
  FILE_NAME_CONFINED = 1u << 1,
};

// Turns a DOS name (".\DATA\SHIP.DAT", "SAVE\BATTLE1.SAV", "\DRV\X.DLL")
// into a path: backslashes become slashes, a leading ".\" goes, and each
// component is matched case-insensitively against the disk (an exact match
// first); a component that does not exist is kept as written, so a new file
// is created with the name as given. Returns false (path untouched) when the
// name is empty or refused under FILE_NAME_CONFINED.
bool FileResolveName(const char* name, uint32_t flags, std::string& path);

// Handles are 16-bit, never 0; 0 is the failure result of open and create.
// FileOpen opens an existing regular file for reading and writing, falling
// back to reading only where the file may not be written.
int16_t FileOpen(const char* name, uint32_t flags = 0);
// Creates the file, or cuts an existing one to length 0.
int16_t FileCreate(const char* name, uint32_t flags = 0);
// Reads up to count bytes; returns the bytes read (0 on a bad handle). A
// short read leaves the rest of the buffer as it was.
int32_t FileRead(int16_t handle, void* buffer, int32_t count);
// Writes count bytes unless gFileWriteError is set. A failed or short write
// sets the flag and closes the handle at once.
void FileWrite(int16_t handle, const void* buffer, int32_t count);
// Closes the handle; an unknown or already closed handle is ignored. On a
// handle from FileCreateSafe it abandons the save: the old file stays.
void FileClose(int16_t handle);

// The save that never destroys the previous good file. FileCreateSafe gives
// a handle on a temporary file in the target's folder; write to it with
// FileWrite as usual. FileCommit then renames it over the target, but only
// when gFileWriteError is clear and every write succeeded; otherwise the
// temporary file is removed, the old file stays, and gFileWriteError is set
// so that the saver's usual check shows its error. Returns 1 when the new
// file is in place, else 0.
int16_t FileCreateSafe(const char* name, uint32_t flags = 0);
int32_t FileCommit(int16_t handle);

// Builds the path of a video driver module beside the program: the program
// path upper-cased (a..z only), cut at its last separator (which goes; a
// path without one stays whole), then "\DRV\" and the file name. Both '\'
// and '/' count as separators, since on Linux the program path has slashes.
// The result is cut to fit outSize; returns out.
char* VidDriverPath(const char* programPath, const char* fileName, char* out, size_t outSize);
