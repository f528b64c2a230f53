// The settings file's bytes: the live customizer values in, and out again.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/settings.h"
#include "core/world/cust.h"
#include "platform/file.h"

char gCustFileName[kCustFileNameChars + 1] = "UNNAMED";

namespace {

constexpr uint32_t kPlayerName = FILE_NAME_CONFINED | FILE_NAME_83;
constexpr int32_t kPairBytes = 8;

// "SAVE\" + name + ".CST" with the name cut to 8 characters; false for an
// empty name or one that would leave the folder.
bool SettingsPath(const char* name, char* out, size_t size) {
  if (name == nullptr || name[0] == '\0') return false;
  if (std::strpbrk(name, "\\/:") != nullptr) return false;
  std::snprintf(out, size, "SAVE\\%.*s.CST", static_cast<int>(kCustFileNameChars), name);
  return true;
}

}  // namespace

int32_t CustFileExists(const char* name) {
  char dos[32];
  std::string path;
  if (!SettingsPath(name, dos, sizeof dos) || !FileResolveName(dos, kPlayerName, path)) return 0;
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 ? 1 : 0;
}

int32_t CustWriteFile(const char* name) {
  char dos[32];
  if (!SettingsPath(name, dos, sizeof dos)) return 0;
  gFileWriteError = 0;
  const int16_t handle = FileCreateSafe(dos, kPlayerName);
  if (handle == 0) return 0;
  for (int32_t n = 0; n < CUST_COUNT; ++n) FileWrite(handle, gCustomizer[n], kPairBytes);
  return FileCommit(handle) != 0 ? 1 : -1;
}

int32_t CustReadFile(const char* name) {
  char dos[32];
  if (!SettingsPath(name, dos, sizeof dos)) return -3;
  const int16_t handle = FileOpen(dos, kPlayerName);
  if (handle == 0) return -3;
  for (int32_t n = 0; n < CUST_COUNT; ++n) {
    int32_t pair[CUST_SIDES];
    // A pair cut short by the end of the file would mix old and new bytes
    // within one value; only whole pairs replace the live ones.
    if (FileRead(handle, pair, kPairBytes) != kPairBytes) break;
    gCustomizer[n][0] = pair[0];
    gCustomizer[n][1] = pair[1];
  }
  FileClose(handle);
  return 0;
}
