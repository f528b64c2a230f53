/*
 * Defines the one smoke cloud table, zero-filled at program start.
 */
#include "core/world/smoke.h"

SmokeCloud gSmokeClouds[kSmokeCloudCount];
