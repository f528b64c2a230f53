// The sound kit's whole-file helpers and its allocation hooks. Loaders of
// pictures, banks, fonts, models and modules read whole files through these.
// Blocks come from the allocation hook: the general heap until the sound
// library installs hooks that route to the arena.
#pragma once

#include <cstdint>

using KitAllocHook = void* (*)(uint32_t bytes);
using KitFreeHook = void (*)(void* block);

// Install the kit's allocation and free hooks; nullptr restores the default
// (the general heap).
void KitSetAllocHook(KitAllocHook hook);
void KitSetFreeHook(KitFreeHook hook);

// Releases a block that KitReadFile returned, the way it was taken,
// whatever hooks are installed now: a block of the default allocator (files
// loaded before the sound library started) to the general heap, a block of
// an installed hook through the free hook installed with it (MemFree for the
// arena). Null is ignored.
void KitFree(void* block);

// The size of the file in bytes; -1 when it cannot be opened, is not a
// regular file or is 2 GB or larger.
int32_t KitFileSize(const char* path);

// Reads the whole file. With buffer null, into a new block from the
// allocation hook, which is returned. With a buffer, into it when the file
// fits in `capacity` bytes, and returns buffer. Null when the file cannot be
// read whole, does not fit, is 2 GB or larger, or no block can be had.
void* KitReadFile(const char* path, void* buffer = nullptr, int32_t capacity = 0);
