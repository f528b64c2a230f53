// The kit's loader of run-time modules. The programs read a module file
// whole and hand the image to the loader; on Linux a module is a shared
// object, which the dynamic loader maps from its file, so the loader also
// takes the name the image was read from and opens that file again.
#pragma once

#include <cstdint>

struct KitModule;

// Loads the module read from `name` (a DOS or Linux name, resolved as the
// file helpers resolve names). `image` is the file as read whole; it must
// hold a shared object, else nothing is loaded. `flags` is kept for the
// callers' sake and changes nothing here. Null when the module cannot be
// loaded; the image stays the caller's to release.
KitModule* KitLoadLxModule(const char* name, const void* image, int32_t imageBytes, int32_t flags);

// The address of an exported symbol; null when the module has none.
void* KitModuleSymbol(KitModule* module, const char* symbol);

// Unloads the module; null is ignored.
void KitUnloadModule(KitModule* module);
