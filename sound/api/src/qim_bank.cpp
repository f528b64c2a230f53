// The bank: a numbered list of sound ids whose samples are read into the
// sample heap together, and the samples outside it, loaded on first use
// into the table's spare entries and given back when the heap runs short.
//
// Trust: a bank file is an array of 36-byte records of which only the ids
// before the first -1 are read; every other byte of it is the loader's to
// fill. A sample file is trusted to hold its 24-byte header; the values in
// the header are clamped by the mixer.
#include <cstring>

#include "sound/api/src/qim_internal.h"

namespace {

constexpr int32_t kSampleHeaderBytes = static_cast<int32_t>(sizeof(SampleHeader));

void MakeEmpty(BankEntry* e) {
  e->id = -1;
  e->size = 0;
  e->dataOffset = -1;
  e->header = SampleHeader{};
}

BankEntry* Entries() { return gSoundSettings.bank; }
int32_t EntryCount() { return gSoundSettings.bank != nullptr ? gSoundSettings.bankEntryCount : 0; }

BankEntry* Scan(int32_t id) {
  if (id < 0) return nullptr;  // empty entries never match
  for (int32_t i = 0; i < EntryCount(); ++i)
    if (Entries()[i].id == id) return &Entries()[i];
  return nullptr;
}

void Fill(BankEntry* e, int32_t id, const uint8_t* data, int32_t size) {
  e->id = id;
  e->size = size;
  e->dataOffset = static_cast<int32_t>(data - gSampleHeap.base);
  SampleHeader header;
  std::memcpy(&header, data, sizeof header);
  e->header = header;
}

// The size of a sample file, refused when it cannot hold its header.
bool SampleSize(int32_t id, int32_t* size, int32_t line) {
  if (!QimFileSize(QIM_FILE_SAMPLE, id, size)) {
    QimChainError(QIM_MODULE_BANK, line, QIM_ERR_FILE_SIZE);
    return false;
  }
  if (*size < kSampleHeaderBytes) {
    QimSetError(QIM_MODULE_BANK, line, QIM_ERR_FILE_READ, QIM_SEVERITY_FAILURE);
    return false;
  }
  return true;
}

BankEntry* QimBankReadTable(int32_t bank, int32_t* fileRecords) {
  int32_t size = 0;
  if (!QimFileSize(QIM_FILE_BANK, bank, &size)) {
    QimChainError(QIM_MODULE_BANK, __LINE__, QIM_ERR_FILE_SIZE);
    return nullptr;
  }
  const int32_t spares = gSoundSettings.spareBankEntries > 0 ? gSoundSettings.spareBankEntries : 0;
  const int64_t blockBytes = int64_t{size} + int64_t{QIM_BANK_RECORD_BYTES} * spares;
  void* block = blockBytes <= INT32_MAX ? QimHeapAlloc(static_cast<int32_t>(blockBytes), QIM_BLOCK_BANK) : nullptr;
  if (block == nullptr) {
    if (blockBytes > INT32_MAX) QimSetError(QIM_MODULE_BANK, __LINE__, QIM_ERR_HEAP_FULL, QIM_SEVERITY_FAILURE);
    else QimChainError(QIM_MODULE_BANK, __LINE__, QIM_ERR_HEAP_FULL);
    return nullptr;
  }
  if (!QimFileRead(QIM_FILE_BANK, bank, block, size)) {
    QimChainError(QIM_MODULE_BANK, __LINE__, QIM_ERR_FILE_READ);
    QimHeapReset();
    return nullptr;
  }
  auto* entries = static_cast<BankEntry*>(block);
  *fileRecords = size / QIM_BANK_RECORD_BYTES;
  // Only the ids are the file's; from the first -1 on every record is empty.
  bool ended = false;
  for (int32_t i = 0; i < *fileRecords + spares; ++i) {
    const int32_t id = entries[i].id;
    ended = ended || i >= *fileRecords || id == -1;
    MakeEmpty(&entries[i]);
    if (!ended) entries[i].id = id;
  }
  return entries;
}

bool QimBankReadSample(BankEntry* e) {
  const int32_t id = e->id;
  int32_t size = 0;
  if (!SampleSize(id, &size, __LINE__)) return false;
  auto* data = static_cast<uint8_t*>(QimHeapAlloc(size, QIM_BLOCK_BANK));
  if (data == nullptr) return false;
  if (!QimFileRead(QIM_FILE_SAMPLE, id, data, size)) {
    QimChainError(QIM_MODULE_BANK, __LINE__, QIM_ERR_FILE_READ);
    return false;
  }
  Fill(e, id, data, size);
  return true;
}

bool QimBankLoadOnDemand(int32_t id) {
  int32_t size = 0;
  if (!SampleSize(id, &size, __LINE__)) return false;
  if (QimHeapAvailable() < size) {
    const int32_t reachable = QimHeapPurge(1, 0);
    if (reachable == 0) return false;
    if (reachable < size) {
      QimSetError(QIM_MODULE_BANK, __LINE__, QIM_ERR_NOT_ENOUGH_PURGEABLE, QIM_SEVERITY_FAILURE);
      return false;
    }
    if (QimHeapPurge(0, size) == 0) return false;
  }
  BankEntry* empty = nullptr;
  for (int32_t i = 0; i < EntryCount() && empty == nullptr; ++i)
    if (Entries()[i].id == -1) empty = &Entries()[i];
  if (empty == nullptr) {
    QimSetError(QIM_MODULE_BANK, __LINE__, QIM_ERR_NO_FREE_ENTRY, QIM_SEVERITY_FAILURE);
    return false;
  }
  auto* data = static_cast<uint8_t*>(QimHeapAlloc(size, QIM_BLOCK_ON_DEMAND));
  if (data == nullptr) return false;
  if (!QimFileRead(QIM_FILE_SAMPLE, id, data, size)) {
    QimChainError(QIM_MODULE_BANK, __LINE__, QIM_ERR_FILE_READ);
    return false;
  }
  Fill(empty, id, data, size);
  return true;
}

}  // namespace

bool QimLoadBank(int32_t bank) {
  QimClearError();
  gSoundSettings.bank = nullptr;
  gSoundSettings.bankEntryCount = 0;
  if (!QimHeapReset()) return false;
  int32_t fileRecords = 0;
  BankEntry* entries = QimBankReadTable(bank, &fileRecords);
  if (entries == nullptr) return false;
  const int32_t spares = gSoundSettings.spareBankEntries > 0 ? gSoundSettings.spareBankEntries : 0;
  gSoundSettings.bank = entries;
  gSoundSettings.bankEntryCount = fileRecords + spares;
  for (int32_t i = 0; i < fileRecords && entries[i].id != -1; ++i)
    if (!QimBankReadSample(&entries[i])) return false;
  gSoundSettings.bankLoaded = 1;
  return true;
}

BankEntry* QimBankFind(int32_t id) {
  if (BankEntry* e = Scan(id)) return e;
  QimClearError();
  if (!QimBankLoadOnDemand(id)) return nullptr;
  if (BankEntry* e = Scan(id)) return e;
  QimSetError(QIM_MODULE_BANK, __LINE__, QIM_ERR_ID_NOT_FOUND, QIM_SEVERITY_FAILURE);
  return nullptr;
}

bool QimBankHasSound(int32_t id) { return Scan(id) != nullptr; }

bool QimBankDetach(const void* data) {
  const auto* p = static_cast<const uint8_t*>(data);
  if (gSampleHeap.base != nullptr && p >= gSampleHeap.base && p < gSampleHeap.base + gSampleHeap.size) {
    const int32_t offset = static_cast<int32_t>(p - gSampleHeap.base);
    for (int32_t i = 0; i < EntryCount(); ++i) {
      if (Entries()[i].id != -1 && Entries()[i].dataOffset == offset) {
        MakeEmpty(&Entries()[i]);
        return true;
      }
    }
  }
  QimSetError(QIM_MODULE_BANK, __LINE__, QIM_ERR_BLOCK_NOT_IN_BANK, QIM_SEVERITY_FAILURE);
  return false;
}

int32_t QimBankEntryCount() { return EntryCount(); }
const BankEntry* QimBankEntries() { return Entries(); }

const uint8_t* QimBankSampleData(const BankEntry* entry) {
  if (entry == nullptr || entry->dataOffset < 0 || gSampleHeap.base == nullptr) return nullptr;
  return gSampleHeap.base + entry->dataOffset;
}
