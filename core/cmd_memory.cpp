// The MEMORY USE command: what the machine and the arena have left and have
// used, as eight numbers composed into the shared text area.
#include <cstdio>

#include "core/cmd.h"
#include "platform/mem.h"
#include "platform/ui_common.h"

namespace {

constexpr int32_t kTitleFont = 1;
constexpr int32_t kRows = 8;
constexpr int32_t kValueBytes = 20;
// Eight rows of 20 bytes take 160; adding a row or widening one must still fit the shared area.
static_assert(kRows * kValueBytes <= UI_TEXT_AREA_BYTES);

// Start of a row's own slot in the shared area: row 3 begins at byte 60.
char* Value(int32_t row) { return gUiTextArea + row * kValueBytes; }

CtlButton gMemoryOk{{nullptr, CTL_BUTTON}, 66, 160, 78, "OK", UiListPickClear, 0, 0, 0};
// The value texts read the shared area, where the command writes them.
CtlLabel gStartCmm{{&gMemoryOk, CTL_LABEL}, 100, 145, gUiTextArea + 7 * kValueBytes, 0, 0};
// Values run down the box from row 0 at y 40 in steps of 15, so row 6 stands at 40 + 6 * 15 = 130.
// Its caption must keep the same y.
CtlLabel gCurrentCmm{{&gStartCmm, CTL_LABEL}, 100, 130, gUiTextArea + 6 * kValueBytes, 0, 0};
CtlLabel gCurrentPtr{{&gCurrentCmm, CTL_LABEL}, 100, 115, gUiTextArea + 5 * kValueBytes, 0, 0};
CtlLabel gWorstPtr{{&gCurrentPtr, CTL_LABEL}, 100, 100, gUiTextArea + 4 * kValueBytes, 0, 0};
CtlLabel gCurrentMem{{&gWorstPtr, CTL_LABEL}, 100, 85, gUiTextArea + 3 * kValueBytes, 0, 0};
CtlLabel gWorstMem{{&gCurrentMem, CTL_LABEL}, 100, 70, gUiTextArea + 2 * kValueBytes, 0, 0};
CtlLabel gMemoryStart{{&gWorstMem, CTL_LABEL}, 100, 55, gUiTextArea + 1 * kValueBytes, 0, 0};
CtlLabel gMemoryLeft{{&gMemoryStart, CTL_LABEL}, 100, 40, gUiTextArea + 0 * kValueBytes, 0, 0};
CtlLabel gStartCmmLabel{{&gMemoryLeft, CTL_LABEL}, 8, 145, "START CMM:", 0, 0};
CtlLabel gCurrentCmmLabel{{&gStartCmmLabel, CTL_LABEL}, 8, 130, "CURRENT CMM:", 0, 0};
CtlLabel gCurrentPtrLabel{{&gCurrentCmmLabel, CTL_LABEL}, 8, 115, "CURRENT PTR:", 0, 0};
CtlLabel gWorstPtrLabel{{&gCurrentPtrLabel, CTL_LABEL}, 8, 100, "WORST PTR:", 0, 0};
CtlLabel gCurrentMemLabel{{&gWorstPtrLabel, CTL_LABEL}, 8, 85, "CURRENT MEM:", 0, 0};
CtlLabel gWorstMemLabel{{&gCurrentMemLabel, CTL_LABEL}, 8, 70, "WORST MEM:", 0, 0};
CtlLabel gMemoryStartLabel{{&gWorstMemLabel, CTL_LABEL}, 8, 55, "MEMORY START:", 0, 0};
CtlLabel gMemoryLeftLabel{{&gMemoryStartLabel, CTL_LABEL}, 8, 40, "MEMORY LEFT:", 0, 0};
CtlLabel gMemoryTitle{{&gMemoryLeftLabel, CTL_LABEL}, 38, 11, "MEMORY", kTitleFont, 0};

}  // namespace

Dialog gMemoryDialog{200, 100, 170, 185, &gMemoryTitle, nullptr, nullptr};

void CmdMemoryUse() {
  const MemStats arena = MemGetStats();
  // Two counters that no part of the game changes.
  const uint32_t unusedCounter = 0;
  // The order here is the row order the labels were built with: entry 0 appears beside MEMORY LEFT
  // and entry 7 beside START CMM. Swapping two entries would put numbers beside the wrong
  // captions.
  const uint32_t values[kRows] = {MemQueryFreeBytes(),
                                  arena.freeAtStart,
                                  arena.peakBytes,
                                  arena.bytesInUse,
                                  static_cast<uint32_t>(arena.peakBlocks),
                                  static_cast<uint32_t>(arena.blockCount),
                                  unusedCounter,
                                  unusedCounter};
  // The largest 32-bit value, 4294967295, needs ten digits and a terminator, so it fits a 20-byte
  // slot uncut.
  for (int32_t row = 0; row < kRows; ++row)
    std::snprintf(Value(row), kValueBytes, "%u", static_cast<unsigned>(values[row]));
  // The labels hold only pointers into the shared area, so the texts must be written before the
  // dialog opens. The numbers are a snapshot and are not recomputed by this command while the box
  // is up.
  DlgRunModal(&gMemoryDialog);
}
