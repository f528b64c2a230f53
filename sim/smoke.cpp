/*
 * Storage for the fixed set of smoke clouds, one shared array.
 */
#include "sim/smoke.h"

SmokeCloud gSmokeClouds[kSmokeCloudCount];
