// AIRCRAFT.DAT and WEAPONS.DAT: per nation an int16 byte length and that many
// bytes of whole records; the files end with the last block.

#include <cstring>
#include <string>

#include "core/world/db.h"
#include "tools/datacheck/check.h"

namespace datacheck {
namespace {

const char* const kAircraftFile = "AIRCRAFT.DAT";
const char* const kWeaponsFile = "WEAPONS.DAT";

// Type numbers are int8 in the ship and mount records.
constexpr int32_t kMaxTypeIndex = 127;

// The scan stops at the field's size, so a name that fills its field with no zero byte gives a
// length equal to `size` and fails, without reading past the field. A name that starts with the
// zero byte fails too.
bool Terminated(const char* name, size_t size) { return strnlen(name, size) < size && name[0] != '\0'; }

// Reads the next block into `records`; false when the file ends first or the
// length is no whole number of records.
template <typename T>
bool NextBlock(const Bytes& file, size_t& at, std::vector<T>& records, const std::string& file_name, const std::string& what,
               Report& report) {
  // Clearing first means a false return leaves `records` empty, never holding the caller's earlier
  // block.
  records.clear();
  int16_t length = 0;
  // `at` only moves past bytes already checked to be there, so it never exceeds the file size and
  // this unsigned subtraction cannot wrap.
  if (file.size() - at < 2) {
    report.Error(file_name, what + ": file ends before its length");
    return false;
  }
  std::memcpy(&length, file.data() + at, 2);
  at += 2;
  // A negative length is taken as an empty block and the read succeeds. This has to come before
  // the casts below, where -1 would turn into a huge size_t.
  if (length < 0) length = 0;
  if (static_cast<size_t>(length) > file.size() - at) {
    report.Error(file_name, what + ": length " + std::to_string(length) + " runs past the end of the file");
    return false;
  }
  if (length % sizeof(T) != 0) {
    report.Error(file_name, what + ": length " + std::to_string(length) + " is not a whole number of records");
    return false;
  }
  records.resize(length / sizeof(T));
  // An empty vector may hand out a null pointer, so nothing is copied for a block of length 0.
  if (length > 0) std::memcpy(records.data(), file.data() + at, static_cast<size_t>(length));
  at += static_cast<size_t>(length);
  return true;
}

// Adds one table to the running totals, its size rounded up to an even number of bytes: 45 counts
// as 46, and 46 stays 46. An empty table adds neither bytes nor a block. Both file checks add to
// the same fields, so the totals cover both files when they are given the same `counts`.
void CountTable(TypeCounts& counts, size_t bytes) {
  if (bytes == 0) return;
  counts.tableBytes += static_cast<int32_t>((bytes + 1) & ~size_t{1});
  counts.tableBlocks += 1;
}

// Each test reports on its own, so one type can give several errors, and none of them stops the
// reading of the file.
void CheckAircraftType(const AircraftType& a, const std::string& where, Report& report) {
  if (!Terminated(a.name, sizeof a.name)) report.Error(kAircraftFile, where + ": name empty or not terminated");
  if (a.role < 0 || a.role > 9) report.Error(kAircraftFile, where + ": role outside 0..9");
  if (a.carrierUse > 2) report.Error(kAircraftFile, where + ": carrier use outside 0..2");
  if (a.cruiseSpeed <= 0 || a.maxSpeedClean <= 0 || a.ceiling <= 0) {
    report.Error(kAircraftFile, where + ": speeds and ceiling must be positive");
  }
  // A group turns the whole degrees of the turn rate an update: under one
  // degree it could never turn home.
  if (a.flightModel[0] < 100 || a.flightModel[1] < 100) {
    report.Error(kAircraftFile, where + ": turn rate under a degree an update");
  }
  for (int32_t m = 0; m < kAirMissionCount; ++m) {
    const AircraftMission ms = a.missions[m];
    if (ms.weapon > 5) report.Error(kAircraftFile, where + ": mission " + std::to_string(m) + " weapon outside 0..5");
    // Zero is accepted here for both values; only negatives are reported.
    if (ms.range < 0 || ms.endurance < 0) report.Error(kAircraftFile, where + ": negative range or endurance");
  }
}

}  // namespace

// Walks the nations in file order with one offset, `at`, that NextBlock moves on. Blocks carry no
// nation number, so their position alone says whose they are, and `n` is the index used for the
// counts.
void CheckAircraft(const Bytes& file, TypeCounts& counts, Report& report) {
  size_t at = 0;
  for (int32_t n = 0; n < kNationCount; ++n) {
    const std::string nation = "nation " + std::to_string(n);
    std::vector<AircraftType> types;
    // Once a block fails there is no way to find where the next one starts, so the check ends
    // here. This nation and those after it keep the counts they came in with.
    if (!NextBlock(file, at, types, kAircraftFile, nation, report)) return;
    counts.aircraft[n] = static_cast<int32_t>(types.size());
    CountTable(counts, types.size() * sizeof(AircraftType));
    if (counts.aircraft[n] > kMaxAircraftTypes) report.Error(kAircraftFile, nation + ": more than 45 aircraft types");
    // A nation with an empty block gets this far as well, with a count of 0, and is reported if
    // the briefing lists any aircraft for it.
    if (counts.aircraft[n] < kBriefedAircraft[n]) {
      report.Error(kAircraftFile, nation + ": fewer types than the aircraft briefing lists (" +
                                      std::to_string(kBriefedAircraft[n]) + ")");
    }
    for (size_t i = 0; i < types.size(); ++i) CheckAircraftType(types[i], nation + " type " + std::to_string(i), report);
  }
  // Reached only when every nation's block was read, so a file cut short gives its own error and
  // not this one too.
  if (at != file.size()) report.Error(kAircraftFile, "bytes after the last nation's block");
}

// Works as CheckAircraft does, but each nation has two blocks, guns first and then torpedoes. The
// order of the two NextBlock calls is the file's layout: swapped, they would read gun bytes as
// torpedo records.
void CheckWeapons(const Bytes& file, TypeCounts& counts, Report& report) {
  size_t at = 0;
  for (int32_t n = 0; n < kNationCount; ++n) {
    const std::string nation = "nation " + std::to_string(n);
    std::vector<GunType> guns;
    std::vector<TorpedoType> torps;
    if (!NextBlock(file, at, guns, kWeaponsFile, nation + " guns", report)) return;
    if (!NextBlock(file, at, torps, kWeaponsFile, nation + " torpedoes", report)) return;
    counts.guns[n] = static_cast<int32_t>(guns.size());
    counts.torpedoes[n] = static_cast<int32_t>(torps.size());
    // Guns and torpedoes are counted as separate tables, so each is rounded to even on its own and
    // a nation adds up to two blocks.
    CountTable(counts, guns.size() * sizeof(GunType));
    CountTable(counts, torps.size() * sizeof(TorpedoType));
    if (counts.guns[n] > kMaxTypeIndex || counts.torpedoes[n] > kMaxTypeIndex) {
      report.Error(kWeaponsFile, nation + ": more types than a type number can name");
    }
    for (size_t i = 0; i < guns.size(); ++i) {
      const GunType g = guns[i];
      const std::string where = nation + " gun " + std::to_string(i);
      if (!Terminated(g.name, sizeof g.name)) report.Error(kWeaponsFile, where + ": name empty or not terminated");
      if (g.maxRange <= 0 || g.reload < 1 || g.reload > 99 || g.shellSize == 0) {
        report.Error(kWeaponsFile, where + ": range, reload 1..99 and shell class must be positive");
      }
    }
    for (size_t i = 0; i < torps.size(); ++i) {
      const TorpedoType t = torps[i];
      const std::string where = nation + " torpedo " + std::to_string(i);
      if (!Terminated(t.name, sizeof t.name)) report.Error(kWeaponsFile, where + ": name empty or not terminated");
      // Setting 0 is the one a torpedo must have, so -1, which the loop below accepts as absent,
      // is an error here.
      if (t.range[0] <= 0) report.Error(kWeaponsFile, where + ": speed setting 0 is missing");
      for (int32_t s = 0; s < 3; ++s) {
        // A range of -1 marks a setting the torpedo does not have; its speed and running time are
        // then not looked at.
        if (t.range[s] == -1) continue;
        if (t.range[s] <= 0 || t.speed[s] <= 0 || t.runTime[s] <= 0) {
          report.Error(kWeaponsFile, where + ": setting " + std::to_string(s) + " needs range, speed and running time");
        }
      }
    }
  }
  if (at != file.size()) report.Error(kWeaponsFile, "bytes after the last nation's blocks");
}

}  // namespace datacheck
