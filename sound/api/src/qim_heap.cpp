// The sample heap: one block carved stack-fashion, slot by slot. Bank
// samples are permanent and lie below the samples loaded on demand, which
// are given back from the top when a new sample needs room.
#include <cstring>

#include "sound/api/src/qim_internal.h"

SampleHeap gSampleHeap = {nullptr, 0, 0, nullptr};

namespace {

// Counts slots from the setting rather than from the table, so heapSlotCount must keep the value
// QimHeapCreate used. SetBeforeInit holds it fixed once the library is initialised. Without a
// table the count is 0 and the loops over slots do nothing.
int32_t SlotCount() { return gSampleHeap.slots != nullptr ? gSoundSettings.heapSlotCount : 0; }

// True means the heap is missing and the error is already recorded. The caller passes its own line
// so that the record points at the caller.
bool NoHeap(int32_t line) {
  if (gSampleHeap.base != nullptr) return false;
  QimSetError(QIM_MODULE_HEAP, line, QIM_ERR_NO_HEAP, QIM_SEVERITY_FAILURE);
  return true;
}

void ClearSlots() {
  if (gSampleHeap.slots != nullptr)
    std::memset(gSampleHeap.slots, 0, sizeof(SampleHeapSlot) * static_cast<size_t>(SlotCount()));
}

// The address alone cannot tell, because the first block in use also lies at address 0.
bool IsFreeSlot(const SampleHeapSlot& s) { return s.address == 0 && s.kind == QIM_BLOCK_FREE; }

}  // namespace

bool QimHeapCreate(int32_t bytes) {
  // Earlier pointers are dropped here, not freed, so an existing heap has to go through
  // QimHeapRelease first.
  gSampleHeap = {nullptr, 0, 0, nullptr};
  const int32_t slots = gSoundSettings.heapSlotCount;
  // The product is taken in 64 bits so that a huge slot count is caught by the INT32_MAX test
  // instead of wrapping to a small size.
  const int64_t tableBytes = int64_t{slots} * int64_t{sizeof(SampleHeapSlot)};
  void* table = slots > 0 && tableBytes <= INT32_MAX ? QimAlloc(static_cast<int32_t>(tableBytes)) : nullptr;
  if (table == nullptr) {
    QimSetError(QIM_MODULE_HEAP, __LINE__, QIM_ERR_SLOT_TABLE_ALLOC, QIM_SEVERITY_SETUP);
    return false;
  }
  QimLock(table, static_cast<int32_t>(tableBytes));
  // Stored before the sample block is requested, so that QimHeapRelease can still free the table
  // if that request fails.
  gSampleHeap.slots = static_cast<SampleHeapSlot*>(table);
  ClearSlots();
  void* block = bytes > 0 ? QimAlloc(bytes) : nullptr;
  if (block == nullptr) {
    QimSetError(QIM_MODULE_HEAP, __LINE__, QIM_ERR_HEAP_ALLOC, QIM_SEVERITY_SETUP);
    return false;
  }
  QimLock(block, bytes);
  gSampleHeap.base = static_cast<uint8_t*>(block);
  gSampleHeap.size = bytes;
  gSampleHeap.used = 0;
  return QimHeapReset();
}

// Empties every slot, bank samples included, without calling QimBankDetach as a purge does.
bool QimHeapReset() {
  if (NoHeap(__LINE__)) return false;
  ClearSlots();
  std::memset(gSampleHeap.base, 0, static_cast<size_t>(gSampleHeap.size));
  gSampleHeap.used = 0;
  return true;
}

void* QimHeapAlloc(int32_t bytes, uint8_t kind) {
  if (NoHeap(__LINE__)) return nullptr;
  // Subtracting from the size avoids the overflow that used + bytes could give with a very large
  // request.
  if (bytes < 0 || gSampleHeap.size - gSampleHeap.used < bytes) {
    QimSetError(QIM_MODULE_HEAP, __LINE__, QIM_ERR_HEAP_FULL, QIM_SEVERITY_FAILURE);
    return nullptr;
  }
  SampleHeapSlot* slots = gSampleHeap.slots;
  for (int32_t i = 0; i < SlotCount(); ++i) {
    if (!IsFreeSlot(slots[i])) continue;
    // A new block starts where the one before it ends: with 1000 bytes in slot 0 and 500 in slot
    // 1, slot 2 starts at 1500. This depends on the first free slot lying above all blocks in use.
    const int32_t address = i == 0 ? 0 : slots[i - 1].address + slots[i - 1].size;
    // Blocks lie back to back, so the free bytes all lie above the last
    // block; this guards the heap's end should that ever not hold.
    if (address + bytes > gSampleHeap.size) {
      QimSetError(QIM_MODULE_HEAP, __LINE__, QIM_ERR_HEAP_FULL, QIM_SEVERITY_FAILURE);
      return nullptr;
    }
    slots[i].address = address;
    slots[i].size = bytes;
    slots[i].kind = kind;
    gSampleHeap.used += bytes;
    return gSampleHeap.base + address;
  }
  QimSetError(QIM_MODULE_HEAP, __LINE__, QIM_ERR_NO_FREE_SLOT, QIM_SEVERITY_FAILURE);
  return nullptr;
}

int32_t QimHeapAvailable() { return gSampleHeap.size - gSampleHeap.used; }

int32_t QimHeapPurge(int32_t mode, int32_t need) {
  if (NoHeap(__LINE__)) return 0;
  SampleHeapSlot* slots = gSampleHeap.slots;
  bool seenLoose = false;
  for (int32_t i = 0; i < SlotCount(); ++i) {
    // A free slot counts as loose too, so a bank block above a gap is refused just like one above
    // an on-demand sample.
    if (slots[i].kind == QIM_BLOCK_BANK && seenLoose) {
      QimSetError(QIM_MODULE_HEAP, __LINE__, QIM_ERR_HEAP_ORDER, QIM_SEVERITY_FAILURE);
      return 0;
    }
    if (slots[i].kind != QIM_BLOCK_BANK) seenLoose = true;
  }
  int32_t sum = QimHeapAvailable();
  // Mode 1 frees nothing; it reports how many bytes would be available if every on-demand sample
  // were given back.
  if (mode == 1) {
    for (int32_t i = 0; i < SlotCount(); ++i)
      if (slots[i].kind == QIM_BLOCK_ON_DEMAND) sum += slots[i].size;
    return sum;
  }
  if (mode != 0) {
    QimSetError(QIM_MODULE_HEAP, __LINE__, QIM_ERR_BAD_PURGE_MODE, QIM_SEVERITY_FAILURE);
    return 0;
  }
  // Going from the top down leaves no hole beneath a remaining on-demand block, which the address
  // rule in QimHeapAlloc needs.
  for (int32_t i = SlotCount() - 1; i >= 0; --i) {
    if (slots[i].kind != QIM_BLOCK_ON_DEMAND) continue;
    sum += slots[i].size;
    // The bank must let go of the sample while the slot still holds its address. A failure returns
    // 0, though blocks released earlier in this loop stay released.
    if (!QimBankDetach(gSampleHeap.base + slots[i].address)) return 0;
    gSampleHeap.used -= slots[i].size;
    slots[i] = SampleHeapSlot{0, 0, QIM_BLOCK_FREE};
    // Tested after a release, so one on-demand block goes even if there was room already. With
    // 4000 bytes available, 5000 needed and a 3000-byte block on top, the sum reaches 7000 and the
    // loop stops.
    if (sum >= need) return sum;
  }
  // Reached when everything on demand is gone or there was nothing to purge; the sum may still be
  // below the need, so the caller has to compare.
  return sum;
}

void QimHeapRelease() {
  if (gSampleHeap.base != nullptr) {
    QimUnlock(gSampleHeap.base, gSampleHeap.size);
    QimFree(gSampleHeap.base);
  }
  if (gSampleHeap.slots != nullptr) {
    QimUnlock(gSampleHeap.slots, SlotCount() * static_cast<int32_t>(sizeof(SampleHeapSlot)));
    QimFree(gSampleHeap.slots);
  }
  gSampleHeap = {nullptr, 0, 0, nullptr};
}
