// The host module beside the program, as both programs load it at start-up.

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/file.h"
#include "platform/host/host.h"
#include "platform/vid.h"

namespace {

// The module file in DRV/: the window host unless PLEXA_DRIVER names
// another. A name that is no bare 8.3 file name is refused, so the run ends
// as with a missing driver.
bool ChooseDriverFile(char* file) {
  const char* chosen = std::getenv("PLEXA_DRIVER");
  if (chosen == nullptr || chosen[0] == '\0') chosen = "VESA480.DLL";
  if (std::strlen(chosen) >= VID_DRIVER_FILE_BYTES || std::strpbrk(chosen, "/\\:") != nullptr ||
      std::strcmp(chosen, "..") == 0 || std::strcmp(chosen, ".") == 0) {
    return false;
  }
  std::strcpy(file, chosen);
  return true;
}

// The program's own path, as DOS gave it in the first word: the file the
// process runs from, else the word as typed.
void ProgramPath(const char* word, char* out, size_t outSize) {
  const ssize_t n = ::readlink("/proc/self/exe", out, outSize - 1);
  if (n > 0) {
    out[n] = '\0';
    return;
  }
  std::snprintf(out, outSize, "%s", word != nullptr ? word : "");
}

}  // namespace

const HostInterface* HostLoadProgramDriver(const char* programWord) {
  char program[PATH_MAX];
  char driverPath[PATH_MAX + VID_DRIVER_FILE_BYTES + 8];
  ProgramPath(programWord, program, sizeof program);
  const HostInterface* host = nullptr;
  if (ChooseDriverFile(gVidDriverFile)) {
    VidDriverPath(program, gVidDriverFile, driverPath, sizeof driverPath);
    host = HostLoadModule(driverPath);
  }
  if (host == nullptr) {
    HostConsoleWrite("Missing\tor invalid Plexa driver\n");
    HostExitProcess(1);
  }
  return host;
}
