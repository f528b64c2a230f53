// The program's side of the host interface: the bound table and the few
// services that must reach the host once it is there.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/host.h"

const HostInterface* gHost = nullptr;

void HostBind(const HostInterface* host) { gHost = host; }

void HostConsoleWrite(const char* text) {
  if (text == nullptr) return;
  if (gHost != nullptr) {
    gHost->consoleWrite(text, static_cast<int32_t>(std::strlen(text)));
    return;
  }
  std::fputs(text, stdout);
}

void HostExitProcess(int32_t status) {
  std::fflush(stdout);
  if (gHost != nullptr) gHost->exitProcess(status);
  std::exit(status);
}

void HostLogEvent(const char* kind, const char* text) {
  // Hosts without a log (the tests' own) leave the slot empty.
  if (gHost != nullptr && gHost->logEvent != nullptr && kind != nullptr)
    gHost->logEvent(kind, text != nullptr ? text : "");
}

void HostIdle() {
  // Test hosts may leave the slot empty.
  if (gHost != nullptr && gHost->idle != nullptr) gHost->idle();
}

#include "platform/kit.h"
#include "platform/kit_module.h"

// The host serves the rest of the run: its module stays loaded and owned.
// Nothing reads the pointer, so it is kept from being optimised away: the
// leak checker must still find the module it owns.
[[gnu::used]] static KitModule* gHostModule = nullptr;

const HostInterface* HostLoadModule(const char* path) {
  // Flags of the kit's module loader that the programs pass.
  constexpr int32_t kLoadFlags = 5;
  const int32_t bytes = KitFileSize(path);
  void* image = bytes > 0 ? KitReadFile(path) : nullptr;
  if (image == nullptr) return nullptr;
  KitModule* module = KitLoadLxModule(path, image, bytes, kLoadFlags);
  KitFree(image);
  if (module == nullptr) return nullptr;
  const auto open = reinterpret_cast<HostOpenFn>(KitModuleSymbol(module, HOST_ENTRY_SYMBOL));
  const HostInterface* host = open != nullptr ? open(HOST_INTERFACE_VERSION) : nullptr;
  if (host == nullptr || host->version != HOST_INTERFACE_VERSION || host->size != sizeof(HostInterface)) {
    KitUnloadModule(module);
    return nullptr;
  }
  gHostModule = module;
  return host;
}
