/*
 * Fills one shared table of names from a folder, then sorts or trims it in place. The listing
 * gathers and orders its matches in a local vector before it copies them, so a listing that fails
 * or finds nothing leaves the earlier names in the table. Sorting and trimming take a count from
 * the caller and clamp it to the table, so a result of -3 passed on to them does nothing.
 */
#include "core/files.h"

#include <dirent.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/file.h"

char gFileNames[kFileNameSlots][kFileNameBytes];

namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// '*' any run of characters, '?' any one; letters in either case.
bool Matches(const char* pattern, const char* name) {
  if (*pattern == '\0') return *name == '\0';
  if (*pattern == '*') {
    // Tries the rest of the pattern at every position, the end included. For *.CST and A.CST the
    // first try compares the dot with A and fails; the second starts at the dot and matches.
    for (const char* rest = name;; ++rest) {
      if (Matches(pattern + 1, rest)) return true;
      if (*rest == '\0') return false;
    }
  }
  if (*name == '\0') return false;
  if (*pattern != '?' && Lower(*pattern) != Lower(*name)) return false;
  return Matches(pattern + 1, name + 1);
}

// A base name of 1..8 characters and an extension of 0..3 after one dot,
// printable characters only.
bool IsDosName(const std::string& name) {
  const size_t dot = name.find('.');
  const size_t base = dot == std::string::npos ? name.size() : dot;
  // The folder entries . and .. drop out here, as their first dot leaves a base of length 0.
  if (base < 1 || base > 8) return false;
  if (dot != std::string::npos) {
    const size_t ext = name.size() - dot - 1;
    if (ext > 3 || name.find('.', dot + 1) != std::string::npos) return false;
  }
  for (char c : name)
    if (static_cast<unsigned char>(c) <= ' ' || static_cast<unsigned char>(c) >= 0x7F) return false;
  return true;
}

// DOS compares file names without regard to case; -1, 0 or 1.
int32_t CompareNames(const char* a, const char* b) {
  for (int32_t i = 0; i < kFileNameBytes; ++i) {
    const unsigned char ca = static_cast<unsigned char>(Lower(a[i]));
    const unsigned char cb = static_cast<unsigned char>(Lower(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca == 0) return 0;
  }
  return 0;
}

}  // namespace

int32_t GameListFiles(const char* pattern) {
  if (pattern == nullptr) return -3;
  const char* cut = std::strrchr(pattern, '\\');
  // SAVE\*.CST splits into the folder SAVE and the wildcard *.CST.
  const std::string folder = cut == nullptr ? std::string(".") : std::string(pattern, cut);
  const char* wildcard = cut == nullptr ? pattern : cut + 1;

  std::string path;
  // A pattern like \*.CST has an empty folder part, which is passed on as a single backslash.
  if (!FileResolveName(folder.empty() ? "\\" : folder.c_str(), FILE_NAME_CONFINED, path)) return -3;
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return -3;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    // Copied at once, because a later readdir may overwrite the entry.
    const std::string name = entry->d_name;
    if (IsDosName(name) && Matches(wildcard, name.c_str())) names.push_back(name);
  }
  ::closedir(dir);
  // The disk gives no order of its own; byte order makes the listing, and
  // which 256 names are taken, the same on every run.
  std::sort(names.begin(), names.end());

  int32_t count = 0;
  for (const std::string& name : names) {
    if (count == kFileNameSlots) break;
    char* slot = gFileNames[count++];
    std::memset(slot, 0, kFileNameBytes);
    // IsDosName allows at most 8 + 1 + 3 = 12 characters, so the cleared slot keeps its
    // terminating zero.
    for (size_t i = 0; i < name.size(); ++i) slot[i] = Upper(name[i]);
  }
  return count == 0 ? -3 : count;
}

void GameSortFileNames(int32_t count) {
  count = std::clamp(count, 0, kFileNameSlots);
  for (int32_t i = 0; i < count; ++i) {
    int32_t smallest = i;
    for (int32_t j = i + 1; j < count; ++j)
      if (CompareNames(gFileNames[j], gFileNames[smallest]) < 0) smallest = j;
    if (smallest == i) continue;
    char temp[kFileNameBytes];
    std::memcpy(temp, gFileNames[i], kFileNameBytes);
    std::memcpy(gFileNames[i], gFileNames[smallest], kFileNameBytes);
    std::memcpy(gFileNames[smallest], temp, kFileNameBytes);
  }
}

void GameCutFileNames(int32_t count, const char* extension) {
  count = std::clamp(count, 0, kFileNameSlots);
  for (int32_t i = 0; i < count; ++i) {
    gFileNames[i][kFileNameBytes - 1] = '\0';
    // This search is case-sensitive and relies on the listing's upper case: .CST turns SAVE1.CST
    // into SAVE1, while .cst would cut nothing.
    if (char* at = std::strstr(gFileNames[i], extension)) *at = '\0';
  }
}
