#include "sim/smoke.h"

SmokeCloud gSmokeClouds[kSmokeCloudCount];
uint8_t gSmokeActive = 0;
