#include "sound/api/src/qim_internal.h"

namespace {
QimErrorRecord gQimError = {nullptr, 0, 0, 0};
}

void QimClearError() { gQimError = {nullptr, 0, 0, 0}; }

void QimSetError(const char* module, int32_t line, uint8_t number, uint8_t severity) {
  gQimError = {module, line, number, severity};
}

bool QimHasError() { return gQimError.module != nullptr; }

const QimErrorRecord* QimGetErrorRecord() { return &gQimError; }

int32_t QimClamp(int32_t value, int32_t low, int32_t high) {
  if (value > high) return high;
  if (value < low) return low;
  return value;
}
