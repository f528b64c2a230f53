// Smoke clouds: a ring of 100 clouds that block lines of sight. Saved games
// store the table raw, so the record is a file image.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/world/activity.h"

#pragma pack(push, 1)
struct SmokeCloud {
  int32_t x;
  int32_t y;
  int32_t countdown;  // passes left; negative = free slot
};
#pragma pack(pop)
static_assert(sizeof(SmokeCloud) == 12);
static_assert(offsetof(SmokeCloud, x) == 0);
static_assert(offsetof(SmokeCloud, y) == 4);
static_assert(offsetof(SmokeCloud, countdown) == 8);

constexpr int32_t kSmokeCloudCount = 100;
extern SmokeCloud gSmokeClouds[kSmokeCloudCount];

// Non-zero while some cloud exists; the passes that age, drift and test
// smoke skip their work while it is 0. It is the smoke byte of the battle's
// activity flags, which the saved games keep together.
inline uint8_t& gSmokeActive = gActivityFlags[ACTIVITY_SMOKE];
