// SHIP.DAT: the class index and every class record, parsed with the game's
// own reader of the layout, then checked for what the simulation and the
// stations index without looking.

#include <cstring>
#include <string>

#include "core/world/db.h"
#include "core/world/db_read.h"
#include "core/world/shiparrays.h"
#include "tools/datacheck/check.h"

namespace datacheck {
namespace {


const char* const kShipFile = "SHIP.DAT";

// The deck plans of the damage-control station: columns of 31 pixels across
// 640, decks of 17 pixels a row stacked in 290 rows.
constexpr int32_t kMaxColumns = 20;
// At 17 pixels a row, three decks of 5 rows take 3 * 5 * 17 = 255 of the 290 pixel rows; with 6
// rows they would take 306.
constexpr int32_t kMaxRows = 5;
constexpr int32_t kArcKinds = 14;
constexpr int32_t kMaxGunsPerMount = 4;
constexpr uint8_t kNoDirector = 255;

// One class record under check. It keeps references to the layout, the template and the type
// counts, so those must outlive it. CheckShips must first have found the nation and the deck count
// in range, because the methods index the counts by nation and Cells divides by the decks.
struct ClassCheck {
  const uint8_t* rec;
  const ShipClassLayout& c;
  const Ship& ship;
  const TypeCounts& counts;
  std::string where;
  Report& report;

  // Reporting does not stop the check, so code after a failed test must still guard its own reads.
  void Error(const std::string& what) { report.Error(kShipFile, where + ": " + what); }
  // A type of -1, the mark for a battery the class lacks, also gives false; callers that allow it
  // test for it first.
  bool GunType(int32_t t) const { return t >= 0 && t < counts.guns[ship.nation]; }
  int16_t Cell(int32_t i) const { return DbReadAt<int16_t>(rec + c.cellsAt + 2 * i); }

  void Template() {
    // strnlen stops at the end of the array, so a name that fills it without a closing zero is
    // still measured within bounds.
    if (strnlen(ship.name, sizeof ship.name) > 20 || ship.name[0] == '\0') Error("class name empty or over 20 characters");
    if (ship.type < 0 || ship.type >= kShipTypeCount) Error("ship type outside SHIPTYPE_");
    if ((ship.mainGunType != -1 && !GunType(ship.mainGunType)) ||
        (ship.secondaryGunType != -1 && !GunType(ship.secondaryGunType))) {
      Error("battery gun type past the nation's gun table");
    }
    // The torpedo type counts only when the class has torpedo mounts; without them any value
    // passes.
    if (c.torpMounts > 0 && (ship.torpedoType < 0 || ship.torpedoType >= counts.torpedoes[ship.nation])) {
      Error("torpedo type past the nation's torpedo table");
    }
    for (int32_t s = 0; s < kAircraftSlotsPerUnit; ++s) {
      const AircraftSlot slot = ship.aircraft[s];
      // The free mark is tested first, so an empty slot is not measured against the nation's
      // table.
      if (slot.type != kAircraftSlotFree && slot.type >= counts.aircraft[ship.nation]) {
        Error("aircraft type past the nation's aircraft table");
      }
    }
    if (ship.designMaxSpeed <= 0 || ship.cruiseSpeed <= 0 || ship.length <= 0 || ship.displacement < 4) {
      Error("speed, cruise speed, length and displacement must be positive");
    }
    for (int32_t k = 0; k < kDcTeamsPerShip; ++k) {
      if (ship.dcTeams[k].state != kDcTeamNone && ship.dcTeams[k].state != kDcTeamReady) Error("damage-control team not -1 or READY");
      if (ship.pumps[k].mode != -1 && ship.pumps[k].mode != PUMP_READY) Error("pump not -1 or READY");
    }
  }

  // Each code names an entry of its list, and each entry has a cell, so that
  // every system the class has can be hit and repaired.
  void Cells() {
    // A block of cell codes for one kind of system: span codes are set aside from first on, and
    // the class uses the leading length of them.
    struct Range {
      int32_t first, span, length;
      const char* what;
    };
    const Range ranges[] = {
        {CODE_BRIDGE, kMaxListLength[SYSLIST_BRIDGES], c.listLength[SYSLIST_BRIDGES], "bridge"},
        {CODE_TURRET, kMaxGunMounts, c.gunMounts, "gun mount"},
        {CODE_TORP_MOUNT, kMaxTorpMounts, c.torpMounts, "torpedo mount"},
        {CODE_MAGAZINE, kMaxMagazines, c.magazines, "magazine"},
        {CODE_DIRECTOR, kMaxDirectors, c.directors, "director"},
        {CODE_BOILER, kMaxListLength[SYSLIST_BOILERS], c.listLength[SYSLIST_BOILERS], "boiler room"},
        {CODE_ENGINE, kMaxListLength[SYSLIST_ENGINES], c.listLength[SYSLIST_ENGINES], "engine room"},
        {CODE_FUNNEL, kMaxListLength[SYSLIST_FUNNELS], c.listLength[SYSLIST_FUNNELS], "funnel"},
        {CODE_SHAFT, kMaxListLength[SYSLIST_SHAFTS], c.listLength[SYSLIST_SHAFTS], "shaft"},
        {CODE_SCREW, kMaxListLength[SYSLIST_SCREWS], c.listLength[SYSLIST_SCREWS], "screw"},
        {CODE_RUDDER, kMaxListLength[SYSLIST_RUDDERS], c.listLength[SYSLIST_RUDDERS], "rudder"},
        {CODE_STEERING, kMaxListLength[SYSLIST_STEERING], c.listLength[SYSLIST_STEERING], "steering gear"},
        {CODE_CATAPULT, kMaxCatapults, c.catapults, "catapult"},
        {CODE_HANGAR, kMaxHangars, c.hangars, "hangar"},
    };
    // The hangar codes are the last block, so their end bounds the codes and sizes the seen table.
    constexpr int32_t kCodes = CODE_HANGAR + kMaxHangars;
    std::vector<bool> seen(kCodes, false);
    for (int32_t i = 0; i < c.cellCount; ++i) {
      const int16_t code = Cell(i);
      if (code < 0 || code >= kCodes) {
        Error("cell code " + std::to_string(code) + " outside CELL_");
        // Skipping here keeps a code outside the table from indexing seen.
        continue;
      }
      seen[code] = true;
      for (const Range& r : ranges) {
        // Catches codes that are set aside for a kind but lie beyond what this class has. With 3
        // gun mounts, CODE_TURRET + 3 gives 3 >= 3 and is reported as gun mount 4. A code that
        // belongs to no range passes.
        if (code >= r.first && code < r.first + r.span && code - r.first >= r.length) {
          Error(std::string("cell names ") + r.what + " " + std::to_string(code - r.first + 1) + " the class does not have");
        }
      }
    }
    for (const Range& r : ranges) {
      // The span limit matters when a list is too long, which Lists reports only later: without it
      // the index would run into the next kind's codes or past the end of seen.
      for (int32_t k = 0; k < r.length && k < r.span; ++k) {
        if (!seen[r.first + k]) Error(std::string(r.what) + " " + std::to_string(k + 1) + " has no cell");
      }
    }
    // Each deck's plane of cells has one bound more than there are decks. With 200 cells on 2
    // decks that is 200 / 2 * 3 = 300 bounds, the same count AddSlotBudget makes as cells plus one
    // plane.
    const int32_t boundCount = c.cellCount / c.decks * (c.decks + 1);
    for (int32_t i = 0; i < boundCount; ++i) {
      if (DbReadAt<int16_t>(rec + c.boundsAt + 2 * i) < -1) Error("cell bound below -1");
    }
    for (int32_t i = 0; i < c.cellCount; ++i) {
      const CompartmentCell s = DbReadAt<CompartmentCell>(rec + c.statesAt + sizeof(CompartmentCell) * i);
      if (s.state > 2 || s.fire > 3 || s.flooding > 100) Error("cell state, fire or flooding out of range");
    }
  }

  // The gun stations show one battery's mounts in at most 16 panels, from
  // the turret plan, whose places name mounts of that battery.
  void Mounts() {
    // Index 0 is the main battery and 1 the secondary, here and in the director and magazine
    // counts below; the totals are judged at the end of the method.
    int32_t perBattery[2] = {0, 0};
    for (int32_t i = 0; i < c.gunMounts; ++i) {
      const GunMount m = DbReadAt<GunMount>(rec + c.gunMountsAt + sizeof(GunMount) * i);
      const std::string mount = "gun mount " + std::to_string(i + 1) + ": ";
      if (!GunType(m.gunType)) Error(mount + "gun type past the nation's gun table");
      if (m.guns < 1 || m.guns > kMaxGunsPerMount) Error(mount + "guns outside 1..4");
      if (m.magazine < 0 || m.magazine >= c.magazines) Error(mount + "magazine outside the class's list");
      if (m.director != kNoDirector && m.director >= c.directors) Error(mount + "director outside the class's list");
      if (m.arcKind < 0 || m.arcKind >= kArcKinds) Error(mount + "arc kind outside 0..13");
      // Written as a negated comparison so that a NaN rate is refused too; a plain test for <= 0
      // would let it pass.
      if (!(m.trainRate > 0.0f)) Error(mount + "training rate not positive");
      // The main type is compared first, so if both batteries name the same gun type its mounts
      // all count as main.
      if (m.gunType == ship.mainGunType) ++perBattery[0];
      else if (m.gunType == ship.secondaryGunType) ++perBattery[1];
      else Error(mount + "gun type is neither battery's");
      // The magazine index is tested again because the error above did not leave the loop, and an
      // index outside the list would read some other part of the record.
      if (m.magazine >= 0 && m.magazine < c.magazines &&
          DbReadAt<Magazine>(rec + c.magazinesAt + sizeof(Magazine) * m.magazine).gunType != m.gunType) {
        Error(mount + "magazine serves another gun");
      }
    }

    // Each battery has its own block of the plan: first one mount code for each place, then one
    // facing for each place in the same order. The facing of place p therefore lies
    // kTurretPlanPlaces bytes after its code.
    const uint8_t* plan = rec + c.block96At;
    for (int32_t b = 0; b < 2; ++b) {
      const int32_t gun = b == 0 ? ship.mainGunType : ship.secondaryGunType;
      for (int32_t p = 0; p < kTurretPlanPlaces; ++p) {
        const uint8_t code = plan[kTurretPlanBatteryBytes * b + p];
        if (code == kTurretPlanEmpty) continue;
        const int32_t mount = code - CODE_TURRET;
        // This test has to come before the gun type is compared, since the branch below reads the
        // mount record at this index.
        if (mount < 0 || mount >= c.gunMounts || plan[kTurretPlanBatteryBytes * b + kTurretPlanPlaces + p] >= kTurretPlanFacings) {
          Error("turret plan place names no mount, or a facing outside 0..3");
        } else if (DbReadAt<GunMount>(rec + c.gunMountsAt + sizeof(GunMount) * mount).gunType != gun) {
          Error("turret plan places a mount in the other battery");
        }
      }
    }
    for (int32_t i = 0; i < c.torpMounts; ++i) {
      const TorpMount t = DbReadAt<TorpMount>(rec + c.torpMountsAt + sizeof(TorpMount) * i);
      const std::string mount = "torpedo mount " + std::to_string(i + 1) + ": ";
      if (t.torpedoType < 0 || t.torpedoType >= counts.torpedoes[ship.nation]) Error(mount + "torpedo type past the nation's table");
      if (t.tubes < 1 || t.tubes > kMaxTubes || t.loaded < 0 || t.loaded > t.tubes) Error(mount + "tubes outside 1..8 or loaded above them");
      if (t.arcKind < 0 || t.arcKind >= kArcKinds) Error(mount + "arc kind outside 0..13");
    }
    int32_t directors[2] = {0, 0}, magazines[2] = {0, 0};
    for (int32_t i = 0; i < c.directors; ++i) {
      const GunDirector d = DbReadAt<GunDirector>(rec + c.directorsAt + sizeof(GunDirector) * i);
      const std::string dir = "director " + std::to_string(i + 1) + ": ";
      if (d.arcKind < 0 || d.arcKind >= kArcKinds) Error(dir + "arc kind outside 0..13");
      if (d.quality < 1) Error(dir + "quality below 1");
      if (d.gunType == ship.mainGunType) {
        // Main-battery directors must all come before the secondary ones. In the order main,
        // secondary, main the third is reported, and it is still counted for its battery.
        if (directors[1] > 0) Error(dir + "a main-battery director after the secondary ones");
        ++directors[0];
      } else if (d.gunType == ship.secondaryGunType) {
        ++directors[1];
      } else {
        Error(dir + "directs neither battery");
      }
    }
    for (int32_t i = 0; i < c.magazines; ++i) {
      const Magazine m = DbReadAt<Magazine>(rec + c.magazinesAt + sizeof(Magazine) * i);
      if (!GunType(m.gunType)) Error("magazine " + std::to_string(i + 1) + ": gun type past the nation's table");
      if (m.gunType == ship.mainGunType) ++magazines[0];
      else if (m.gunType == ship.secondaryGunType) ++magazines[1];
      for (int32_t k = 0; k < 3; ++k) {
        // A capacity of zero allows only zero rounds, and a negative capacity fails for any number
        // of rounds.
        if (m.rounds[k] < 0 || m.rounds[k] > m.capacity[k]) Error("magazine " + std::to_string(i + 1) + ": rounds outside 0..capacity");
      }
    }
    // What one gun station shows of its battery.
    for (int32_t b = 0; b < 2; ++b) {
      if (perBattery[b] > kMaxBatteryMounts) Error("more than 16 mounts in a battery");
      if (directors[b] > kMaxBatteryDirectors || magazines[b] > kMaxBatteryMagazines) {
        Error("more than two directors or magazines in a battery");
      }
    }
  }

  // The speed and turning rules take percentages of these lists: none may
  // be empty (bridges may not either: the bridge station shows them).
  void Lists() {
    // The names must stand in the order of the SYSLIST_ indexes, because names[k] labels
    // listLength[k] in the message.
    static const char* const names[kShipSystemListCount] = {"bridges",  "engine rooms", "boiler rooms", "funnels",
                                                            "shafts",   "screws",       "steering gear", "rudders"};
    for (int32_t k = 0; k < kShipSystemListCount; ++k) {
      if (c.listLength[k] < 1 || c.listLength[k] > kMaxListLength[k]) {
        Error(std::string(names[k]) + " outside 1.." + std::to_string(kMaxListLength[k]));
      }
    }
    // Unlike the lists above, catapults and hangars may be absent, so only the upper limit is
    // checked.
    if (c.catapults > kMaxCatapults || c.hangars > kMaxHangars) Error("more than four catapults or hangars");
    // These limits are the spans Cells uses: an item beyond them would have no code of its own,
    // and Cells does not look for its cell.
    if (c.gunMounts > kMaxGunMounts || c.torpMounts > kMaxTorpMounts ||
        c.directors > kMaxDirectors || c.magazines > kMaxMagazines) {
      Error("more mounts, directors or magazines than the cell codes can name");
    }
  }
};

// The blocks ShipInitFromClass takes for one slot, each rounded up to even
// as the arena hands them out.
void AddSlotBudget(const ShipClassLayout& c, ShipBudget& budget) {
  // Adds one and clears the lowest bit, so 105 becomes 106 and 106 stays.
  auto even = [](int64_t n) { return static_cast<int32_t>((n + 1) & ~int64_t{1}); };
  const int32_t planes = c.cellCount / c.decks;
  // Three blocks by cell: codes of 2 bytes, bounds of 2 bytes with one plane more than the cells,
  // and states of 7 bytes. For 200 cells on 2 decks that is 400 + 600 + 1400 = 2400 bytes.
  int32_t bytes = even(2 * c.cellCount) + even(2 * (c.cellCount + planes)) + even(7 * c.cellCount);
  // The three cell blocks and one for each system list; the optional parts below add theirs only
  // when the class has any.
  int32_t blocks = 3 + kShipSystemListCount;
  // Pairs of a count and the bytes one item takes.
  const int32_t parts[][2] = {{c.gunMounts, 44}, {c.torpMounts, 16}, {c.directors, 31}, {c.magazines, 14}, {c.catapults, 1}, {c.hangars, 1}};
  for (const auto& p : parts) {
    if (p[0] > 0) {
      bytes += even(int64_t{p[0]} * p[1]);
      ++blocks;
    }
  }
  // One byte for each list entry. Each list is rounded up by itself, as it is a block of its own,
  // already counted above.
  for (int32_t k = 0; k < kShipSystemListCount; ++k) bytes += even(c.listLength[k]);
  // Bytes and blocks are raised separately, so the two maxima may come from different classes.
  // Nothing is reset here: the caller supplies the starting values.
  if (bytes > budget.slotBytes) budget.slotBytes = bytes;
  if (blocks > budget.slotBlocks) budget.slotBlocks = blocks;
}

}  // namespace

// Reads the class count, then the index, then the records, which follow one another in index order
// with no offsets stored, so the position is the running sum of the lengths. The art list is
// emptied first and gets an entry for each index entry reached, even if its record then fails, so
// that entry k belongs to class k.
void CheckShips(const Bytes& file, const TypeCounts& counts, std::vector<ArtEntry>& art, ShipBudget& budget, Report& report) {
  art.clear();
  int16_t n = 0;
  if (file.size() < 2) {
    report.Error(kShipFile, "shorter than its class count");
    return;
  }
  std::memcpy(&n, file.data(), 2);
  if (n < 1 || n > kMaxShips) {
    report.Error(kShipFile, "class count outside 1..200 (the briefing's class list)");
    return;
  }
  const size_t indexEnd = 2 + sizeof(ShipClassIndexEntry) * static_cast<size_t>(n);
  if (file.size() < indexEnd) {
    report.Error(kShipFile, "shorter than its class index");
    return;
  }
  size_t at = indexEnd;
  for (int32_t k = 0; k < n; ++k) {
    const ShipClassIndexEntry e = DbReadAt<ShipClassIndexEntry>(file.data() + 2 + sizeof(ShipClassIndexEntry) * k);
    const std::string where = "class " + std::to_string(k);
    // The position never passes the end of the file, so the subtraction cannot wrap. A bad length
    // ends the whole check, because the start of every later record depends on it.
    if (e.length <= 0 || static_cast<size_t>(e.length) > file.size() - at) {
      report.Error(kShipFile, where + ": record length " + std::to_string(e.length) + " runs past the end of the file");
      return;
    }
    art.push_back({e.modelNo, e.modelScale, e.profilePicture, e.profileLayout});
    if (e.profilePicture >= kProfileCount || e.profileLayout < 0 || e.profileLayout >= kMountOrderRows || e.modelScale <= 0) {
      report.Error(kShipFile, where + ": profile picture, profile layout or model scale out of range");
    }
    const uint8_t* rec = file.data() + at;
    ShipClassLayout c;
    if (!DbParseClass(rec, e.length, c)) {
      report.Error(kShipFile, where + ": record does not fill its length " + std::to_string(e.length));
      // The length is known to fit the file, so the next record can still be found after this one
      // fails to parse.
      at += static_cast<size_t>(e.length);
      continue;
    }
    at += static_cast<size_t>(e.length);
    // Known only once the record is parsed; the rest of the entry came from the index.
    art.back().mounts = c.gunMounts;
    const Ship ship = DbReadAt<Ship>(rec + c.templateAt);
    ClassCheck check{rec, c, ship, counts, where + " (" + std::string(ship.name, strnlen(ship.name, sizeof ship.name)) + ")", report};
    // Must come before Cells and AddSlotBudget, which both divide by the deck count.
    if (c.decks < 2 || c.decks > 3 || c.rows > kMaxRows || c.columns > kMaxColumns) {
      check.Error("grid outside 2..3 decks, 5 rows, 20 columns");
      continue;
    }
    // Must come before the checks below, which use the nation as an index into the type counts.
    if (ship.nation < 0 || ship.nation >= kNationCount) {
      check.Error("nation outside NATION_");
      continue;
    }
    check.Template();
    check.Cells();
    check.Mounts();
    check.Lists();
    // A class with errors from the four checks still counts towards the budget; only one that
    // failed to parse, or whose grid or nation is out of range, is left out.
    AddSlotBudget(c, budget);
  }
  // Each length was held to the bytes remaining, so a difference here means bytes left over after
  // the last record.
  if (at != file.size()) report.Error(kShipFile, "the class records do not add up to the file's size");
}

}  // namespace datacheck
