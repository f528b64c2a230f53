#include "core/world/rand.h"

namespace {
uint32_t gRandState = 1;
}

void RandSeed(uint32_t seed) { gRandState = seed; }

// A linear congruential step modulo 2^32; the draw is bits 16..30.
int32_t RandBelow(int32_t n) {
  if (n < 1) return 0;
  gRandState = gRandState * 1103515245u + 12345u;
  const int32_t value = static_cast<int32_t>((gRandState >> 16) & 0x7FFF);
  return value % n;
}
