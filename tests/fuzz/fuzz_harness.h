// What every reader fuzz target shares: a private game folder to work in,
// the program's exits turned into exceptions so that a refused file is an
// ordinary outcome of one run, and the checks that a run left nothing open.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Thrown by the installed exit routines (the platform's FatalExit and the
// host's process exit, which GameFatalExit ends in).
struct FuzzFatal {
  int32_t code;
};

// Once per process: makes a temporary game folder (DATA, SCENARIO, SAVE),
// makes it the working directory, removes it at exit, binds a silent host
// whose process exit throws FuzzFatal and installs the same as the
// platform's exit routine. Corpus and artifact paths given to the fuzzer
// must therefore be absolute.
void FuzzSetUp();

// Writes the bytes to the file, a path relative to the game folder with
// slashes ("DATA/SHIP.DAT").
void FuzzWriteFile(const std::string& name, const uint8_t* data, size_t size);
void FuzzWriteFile(const std::string& name, const std::vector<uint8_t>& bytes);

// Runs the reader; false when it ended through the exit routine.
template <typename Reader>
bool FuzzRun(Reader&& reader) {
  try {
    reader();
    return true;
  } catch (const FuzzFatal&) {
    return false;
  }
}

// A finding that is no crash of its own (a reader that returned normally
// but broke its promise): printed and turned into a crash for the fuzzer.
[[noreturn]] inline void FuzzFail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

// The file handles taken during a run. A reader ended by the fatal exit may
// leave its handle open (the process would end there); FuzzCloseHandlesSince
// closes those, so that later runs find the handle table as it was.
// FuzzCheckNoHandlesOpen fails the run when a reader that returned normally
// left one open.
int16_t FuzzHandleMark();
void FuzzCloseHandlesSince(int16_t mark);
void FuzzCheckNoHandlesOpen();
