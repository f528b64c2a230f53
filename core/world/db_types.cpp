// AIRCRAFT.DAT and WEAPONS.DAT: per nation an int16 byte length and that many
// bytes of fixed-size records, read into arena blocks.

#include "core/world/db.h"
#include "platform/fatal.h"
#include "platform/file.h"
#include "platform/kit.h"
#include "platform/mem.h"

AircraftType* gAircraftTypes[kNationCount];
int16_t gAircraftTypeCount[kNationCount];
GunType* gGunTypes[kNationCount];
int16_t gGunTypeCount[kNationCount];
TorpedoType* gTorpedoTypes[kNationCount];
int16_t gTorpedoTypeCount[kNationCount];

namespace {

constexpr const char* kAircraftDatName = ".\\DATA\\AIRCRAFT.DAT";
constexpr const char* kWeaponsDatName = ".\\DATA\\WEAPONS.DAT";

// An open database with the bytes still unread, so that no length read from
// it can take the reader past its end.
struct TypeFile {
  int16_t handle;
  int32_t remaining;
};

TypeFile OpenTypeFile(const char* name) {
  const int32_t size = KitFileSize(name);
  const int16_t handle = FileOpen(name);
  if (handle == 0 || size < 0) FatalExit(FATAL_FILE);
  return TypeFile{handle, size};
}

// Reads one nation's block: its int16 byte length, then the records into a
// new arena block when the length is above 0. A length past the end of the
// file, or a short read, is a damaged file.
template <typename Record>
void ReadTypeBlock(TypeFile& file, Record*& table, int16_t& count) {
  int16_t length = 0;
  if (file.remaining < 2 || FileRead(file.handle, &length, 2) != 2) FatalExit(FATAL_FILE);
  file.remaining -= 2;
  table = nullptr;
  count = 0;
  if (length <= 0) return;
  if (length > file.remaining) FatalExit(FATAL_FILE);
  void* block = MemAlloc(length);
  if (FileRead(file.handle, block, length) != length) FatalExit(FATAL_FILE);
  file.remaining -= length;
  table = static_cast<Record*>(block);
  count = static_cast<int16_t>(length / static_cast<int16_t>(sizeof(Record)));
}

template <typename Record>
const Record* Lookup(Record* const* tables, const int16_t* counts, int32_t nation, int32_t index) {
  if (nation < 0 || nation >= kNationCount || index < 0 || index >= counts[nation]) return nullptr;
  return tables[nation] + index;
}

}  // namespace

void DbLoadAircraft() {
  TypeFile file = OpenTypeFile(kAircraftDatName);
  for (int32_t n = 0; n < kNationCount; ++n) ReadTypeBlock(file, gAircraftTypes[n], gAircraftTypeCount[n]);
  FileClose(file.handle);
}

void DbLoadWeapons() {
  TypeFile file = OpenTypeFile(kWeaponsDatName);
  for (int32_t n = 0; n < kNationCount; ++n) {
    ReadTypeBlock(file, gGunTypes[n], gGunTypeCount[n]);
    ReadTypeBlock(file, gTorpedoTypes[n], gTorpedoTypeCount[n]);
  }
  FileClose(file.handle);
}

const AircraftType* DbAircraftType(int32_t nation, int32_t index) {
  return Lookup(gAircraftTypes, gAircraftTypeCount, nation, index);
}

const GunType* DbGunType(int32_t nation, int32_t index) { return Lookup(gGunTypes, gGunTypeCount, nation, index); }

const TorpedoType* DbTorpedoType(int32_t nation, int32_t index) {
  return Lookup(gTorpedoTypes, gTorpedoTypeCount, nation, index);
}
