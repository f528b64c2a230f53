// HEADLESS.DLL's entry point.

#include "drivers/headless/headless.h"

// Opens the headless host only for an exactly matching interface version; otherwise returns null.
extern "C" __attribute__((visibility("default"))) const HostInterface* HostOpen(uint32_t version) {
  if (version != HOST_INTERFACE_VERSION) return nullptr;
  return HeadlessOpen(HeadlessConfigFromEnv());
}
