// The last-error record and the library's fatal report.
#include <cstdarg>
#include <cstdio>

#include "platform/host/host.h"
#include "sound/api/src/qim_internal.h"

namespace {
QimErrorRecord gQimError = {nullptr, 0, 0, 0};
constexpr const char* kVersion = "Qim 3.0.6 8/31/95";
}  // namespace

void QimClearError() { gQimError = {nullptr, 0, 0, 0}; }

void QimSetError(const char* module, int32_t line, uint8_t number, uint8_t severity) {
  // The module pointer is stored, not its text, so it must outlive the record. The library's own
  // callers pass constants.
  gQimError = {module, line, number, severity};
}

void QimChainError(const char* module, int32_t line, uint8_t number) {
  // The lower step's severity goes with its number: a setup error recorded below comes out of this
  // call as an ordinary failure.
  if (QimHasError()) QimSetError(module, line, number, QIM_SEVERITY_FAILURE);
}

bool QimHasError() { return gQimError.module != nullptr; }

// Hands out the live record, so what the caller sees changes with the next set or clear; copy the
// fields to keep them.
const QimErrorRecord* QimGetErrorRecord() { return &gQimError; }

void QimPrint(const char* text) { HostConsoleWrite(text != nullptr ? text : ""); }

// There is no text mode to restore here: the console is always text.
void QimFatalError(const char* module, int32_t line, int32_t number) {
  char text[160];
  std::snprintf(text, sizeof text, "%s Error, Module: %s Line: %ld Error Number: %ld)\n", kVersion,
                module != nullptr ? module : "", static_cast<long>(line), static_cast<long>(number));
  QimPrint(text);
  HostExitProcess(number);
}

// Calling this with an empty record still ends the program, with a blank module name and exit
// number 0.
void QimReportError() { QimFatalError(gQimError.module, gQimError.line, gQimError.number); }

int32_t QimClamp(int32_t value, int32_t low, int32_t high) {
  if (value > high) return high;
  if (value < low) return low;
  return value;
}
