#include "platform/kit_module.h"

#include <dlfcn.h>

#include <cstring>
#include <string>

#include "platform/file.h"

struct KitModule {
  void* handle;
};

namespace {

// A shared object begins with the ELF signature; a module file that does not
// is refused before the dynamic loader sees it.
bool LooksLikeModule(const void* image, int32_t bytes) {
  static constexpr unsigned char kElf[4] = {0x7F, 'E', 'L', 'F'};
  return image != nullptr && bytes >= 4 && std::memcmp(image, kElf, sizeof kElf) == 0;
}

}  // namespace

KitModule* KitLoadLxModule(const char* name, const void* image, int32_t imageBytes, int32_t /*flags*/) {
  if (!LooksLikeModule(image, imageBytes)) return nullptr;
  std::string path;
  if (!FileResolveName(name, 0, path)) return nullptr;
  // dlopen searches the library path for a name without a slash.
  if (path.find('/') == std::string::npos) path = "./" + path;
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  return new KitModule{handle};
}

void* KitModuleSymbol(KitModule* module, const char* symbol) {
  if (module == nullptr || symbol == nullptr) return nullptr;
  return ::dlsym(module->handle, symbol);
}

void KitUnloadModule(KitModule* module) {
  if (module == nullptr) return;
  ::dlclose(module->handle);
  delete module;
}
