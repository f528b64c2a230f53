// SHIP.DAT: the class index, read into a static table, and the whole-file
// image that every ship is built from.

#include <cstring>

#include "core/world/db.h"
#include "core/world/db_read.h"
#include "core/world/shiparrays.h"
#include "platform/fatal.h"
#include "platform/file.h"
#include "platform/kit.h"

uint8_t* gShipDatabase = nullptr;
int32_t gShipDatabaseBytes = 0;
int16_t gShipClassCount = 0;
ShipClassIndexEntry gShipClassIndex[kMaxShipClasses];

namespace {

constexpr const char* kShipDatName = ".\\DATA\\SHIP.DAT";

constexpr int64_t kIndexEntryBytes = sizeof(ShipClassIndexEntry);

// The records start right after the count and the index: with 3 classes at 2 + 11 x 3 = 35.
int64_t IndexEnd(int32_t count) { return 2 + kIndexEntryBytes * count; }

// Reads an int16 count followed by count records of `recordBytes` (none when
// the count is 0 or less). The count comes back as 0 when absent.
bool ReadBlock(DbCursor& in, int64_t recordBytes, int16_t& count, int32_t& at) {
  if (!in.ReadInt16(count)) return false;
  // A negative count is stored as 0, so later loops and range checks can use it directly. `at` is
  // still set and then equals the start of the next part.
  if (count < 0) count = 0;
  at = static_cast<int32_t>(in.Position());
  return in.Skip(recordBytes * count);
}

// Every class record must parse and fill exactly its index entry's length,
// and together they must fit in the file.
bool ClassRecordsIntact(const uint8_t* image, int64_t size, const ShipClassIndexEntry* index, int32_t count) {
  int64_t at = IndexEnd(count);
  for (int32_t k = 0; k < count; ++k) {
    const int32_t length = index[k].length;
    ShipClassLayout layout;
    // The length is held against the bytes left before parsing, so DbParseClass never gets more
    // than the image has. Bytes after the last record are not an error.
    if (length <= 0 || length > size - at || !DbParseClass(image + at, length, layout)) return false;
    at += length;
  }
  return true;
}

}  // namespace

// Walks the record once from front to back, noting the cursor's position before each part is
// skipped. The order of the steps is the file format, so none can be moved. After a false return
// the layout may be partly filled and must not be used.
bool DbParseClass(const uint8_t* record, int32_t length, ShipClassLayout& layout) {
  if (record == nullptr || length <= 0) return false;
  DbCursor in(record, length);
  layout = ShipClassLayout{};
  if (!in.ReadInt16(layout.decks) || !in.ReadInt16(layout.rows) || !in.ReadInt16(layout.columns)) return false;
  if (layout.decks <= 0 || layout.rows <= 0 || layout.columns <= 0) return false;
  // Worked out in 64 bits, since three int16 dimensions can multiply past int32.
  const int64_t cells = int64_t{layout.decks} * layout.rows * layout.columns;
  // The bounds have one deck more than the cells: a 2 x 3 x 10 grid has 60 cells and 90 bounds.
  const int64_t boundCells = int64_t{layout.decks + 1} * layout.rows * layout.columns;
  // Each cell takes more than one byte, so this turns away only impossible grids and keeps the
  // cast below from losing bits.
  if (cells > length) return false;
  layout.cellCount = static_cast<int32_t>(cells);

  layout.templateAt = static_cast<int32_t>(in.Position());
  if (!in.Skip(int64_t{sizeof(Ship)})) return false;
  layout.cellsAt = static_cast<int32_t>(in.Position());
  if (!in.Skip(2 * cells)) return false;
  layout.boundsAt = static_cast<int32_t>(in.Position());
  if (!in.Skip(2 * boundCells)) return false;
  layout.statesAt = static_cast<int32_t>(in.Position());
  if (!in.Skip(int64_t{sizeof(CompartmentCell)} * cells)) return false;
  layout.block96At = static_cast<int32_t>(in.Position());
  if (!in.Skip(kShipBlock96Size)) return false;

  if (!ReadBlock(in, sizeof(GunMount), layout.gunMounts, layout.gunMountsAt) ||
      !ReadBlock(in, sizeof(TorpMount), layout.torpMounts, layout.torpMountsAt) ||
      !ReadBlock(in, sizeof(GunDirector), layout.directors, layout.directorsAt) ||
      !ReadBlock(in, sizeof(Magazine), layout.magazines, layout.magazinesAt)) {
    return false;
  }

  // All eight lengths stand together ahead of the lists, so they are read in a loop of their own
  // before any list is placed.
  for (int16_t& len : layout.listLength) {
    if (!in.ReadInt16(len)) return false;
    if (len < 0) len = 0;
  }
  for (int32_t i = 0; i < kShipSystemListCount; ++i) {
    layout.listAt[i] = static_cast<int32_t>(in.Position());
    // List entries are one byte each, so the length is also the byte count.
    if (!in.Skip(layout.listLength[i])) return false;
  }

  // Both counts come before both lists, which is why ReadBlock does not fit here.
  if (!in.ReadInt16(layout.catapults) || !in.ReadInt16(layout.hangars)) return false;
  if (layout.catapults < 0) layout.catapults = 0;
  if (layout.hangars < 0) layout.hangars = 0;
  layout.catapultsAt = static_cast<int32_t>(in.Position());
  if (!in.Skip(layout.catapults)) return false;
  layout.hangarsAt = static_cast<int32_t>(in.Position());
  if (!in.Skip(layout.hangars)) return false;

  layout.bytes = static_cast<int32_t>(in.Position());
  // Leftover bytes fail as well as missing ones, since the next class is found by adding up
  // lengths.
  return layout.bytes == length;
}

const uint8_t* DbClassRecord(int32_t cls) {
  if (gShipDatabase == nullptr || cls < 0 || cls >= gShipClassCount) return nullptr;
  int64_t at = IndexEnd(gShipClassCount);
  // No offsets are stored, so the lengths of the earlier classes are summed: after classes of 500
  // and 700 bytes, class 2 starts 1200 bytes past the index.
  for (int32_t k = 0; k < cls; ++k) at += gShipClassIndex[k].length;
  return gShipDatabase + at;
}

bool DbClassLayout(int32_t cls, ShipClassLayout& layout) {
  const uint8_t* record = DbClassRecord(cls);
  // The null test also guards the index read, because DbClassRecord returns null for a class out
  // of range.
  return record != nullptr && DbParseClass(record, gShipClassIndex[cls].length, layout);
}

// Reads the index through a file handle, then the whole file as an image, and sets the globals
// only once both agree and every record parses.
void DbLoadShips() {
  const int32_t size = KitFileSize(kShipDatName);
  const int16_t handle = FileOpen(kShipDatName);
  if (handle == 0) FatalExit(FATAL_FILE);

  int16_t count = 0;
  static ShipClassIndexEntry index[kMaxShipClasses];
  // The count is limited before the index is read, so the read cannot overrun the 256-entry
  // buffer.
  bool ok = size >= 2 && FileRead(handle, &count, 2) == 2 && count >= 0 && count <= kMaxShipClasses &&
            IndexEnd(count) <= size;
  const int32_t indexBytes = static_cast<int32_t>(kIndexEntryBytes * count);
  // When the count was rejected, `ok` stops the read and indexBytes goes unused.
  ok = ok && FileRead(handle, index, indexBytes) == indexBytes;
  FileClose(handle);
  if (!ok) FatalExit(FATAL_FILE);

  uint8_t* image = static_cast<uint8_t*>(KitReadFile(kShipDatName));
  // The image must be the file whose index was just read.
  if (image == nullptr || KitFileSize(kShipDatName) != size || std::memcmp(image, &count, 2) != 0 ||
      std::memcmp(image + 2, index, static_cast<size_t>(indexBytes)) != 0 ||
      !ClassRecordsIntact(image, size, index, count)) {
    KitFree(image);
    FatalExit(FATAL_FILE);
  }

  // Pointers that DbClassRecord gave out earlier point into the old image and must not be kept
  // across a reload.
  KitFree(gShipDatabase);  // a second load (tests) replaces the first
  gShipDatabase = image;
  gShipDatabaseBytes = size;
  gShipClassCount = count;
  // Entries past `count` keep their old contents, so gShipClassCount has to bound every use of the
  // table.
  std::memcpy(gShipClassIndex, index, static_cast<size_t>(indexBytes));
}
