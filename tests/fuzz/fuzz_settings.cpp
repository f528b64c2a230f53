// Settings files through the customizer's reader: whatever the file, the
// read ends normally and changes no more than the whole pairs it holds.
#include <cstring>

#include "core/settings.h"
#include "core/world/cust.h"
#include "tests/fuzz/fuzz_harness.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSetUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CustSetDefaults();
  int32_t before[CUST_COUNT][CUST_SIDES];
  std::memcpy(before, gCustomizer, sizeof before);
  FuzzWriteFile("SAVE/FUZZ.CST", data, size);
  int32_t result = -1;
  const int16_t mark = FuzzHandleMark();
  if (!FuzzRun([&] { result = CustReadFile("FUZZ"); })) {
    FuzzCloseHandlesSince(mark);
    FuzzFail("reading a settings file ended the program");
  }
  FuzzCheckNoHandlesOpen();
  if (result != 0) FuzzFail("an existing settings file was not read");
  // Pair k is the 8 bytes at 8k; a pair the file cuts short stays as it was.
  const size_t pairs = size / 8;
  for (size_t k = 0; k < size_t(CUST_COUNT); ++k) {
    int32_t expect[CUST_SIDES];
    if (k < pairs) {
      std::memcpy(expect, data + 8 * k, sizeof expect);
    } else {
      std::memcpy(expect, before[k], sizeof expect);
    }
    if (std::memcmp(expect, gCustomizer[k], sizeof expect) != 0) FuzzFail("a pair was not read as the file holds it");
  }
  return 0;
}
