// The one resolver from the programs' DOS names to Linux paths.

#include <dirent.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/file.h"

namespace {

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return i == a.size() && b[i] == '\0';
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` that matches `name` ignoring case; the smallest such
// name when several do, so that the answer does not depend on the order of
// the directory.
bool FindIgnoringCase(const std::string& dir, const std::string& name, std::string& found) {
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return false;
  bool any = false;
  while (const dirent* e = ::readdir(d)) {
    if (!SameIgnoringCase(name, e->d_name)) continue;
    if (!any || found.compare(e->d_name) > 0) found = e->d_name;
    any = true;
  }
  ::closedir(d);
  return any;
}

std::vector<std::string> SplitComponents(const std::string& name) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    if (end > start) parts.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// DOS keeps at most eight characters before the extension.
std::string CutTo83(const std::string& file) {
  const size_t dot = file.find('.');
  const std::string base = file.substr(0, dot);
  if (base.size() <= 8) return file;
  return base.substr(0, 8) + (dot == std::string::npos ? "" : file.substr(dot));
}

bool HasDrive(const std::string& name) {
  return name.size() >= 2 && name[1] == ':' &&
         ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'));
}

}  // namespace

bool FileResolveName(const char* name, uint32_t flags, std::string& path) {
  if (name == nullptr || name[0] == '\0') return false;
  std::string dos(name);
  for (char& c : dos) {
    if (c == '\\') c = '/';
  }
  while (dos.size() >= 2 && dos[0] == '.' && dos[1] == '/') dos.erase(0, 2);

  const bool absolute = !dos.empty() && dos[0] == '/';
  std::vector<std::string> parts = SplitComponents(dos);
  if (flags & FILE_NAME_CONFINED) {
    if (absolute || HasDrive(dos)) return false;
    for (const std::string& part : parts) {
      if (part == "..") return false;
    }
  }
  if (parts.empty()) return false;
  if (flags & FILE_NAME_83) parts.back() = CutTo83(parts.back());

  std::string out = absolute ? "/" : "";
  bool onDisk = true;  // every component so far exists; once one does not, the rest are as written
  for (const std::string& part : parts) {
    std::string actual = part;
    if (onDisk && part != "." && part != "..") {
      const std::string exact = out + part;
      std::string found;
      if (!Exists(exact)) {
        if (FindIgnoringCase(out, part, found)) {
          actual = found;
        } else {
          onDisk = false;
        }
      }
    }
    out += actual;
    out += '/';
  }
  out.pop_back();
  path = out;
  return true;
}
