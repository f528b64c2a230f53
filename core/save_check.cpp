// What a saved game must hold before it becomes the world: a known version,
// the exact length its counts give, and every value that indexes a table or
// names a ship, base or task force inside what it names.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "core/msg.h"
#include "core/save_parts.h"
#include "core/session.h"
#include "core/world/calendar.h"
#include "core/world/cust.h"
#include "core/world/db_check.h"
#include "core/world/db_read.h"
#include "core/world/scen.h"
#include "core/world/smoke.h"
#include "core/world/theatre.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "sim/shell.h"
#include "sim/torp.h"
#include "stations/look.h"

namespace {

// Decides whether a saved-game image in memory can be loaded, giving the first fault as a short
// text or null when none is found. SaveCheckImage works in file order: part A, one variable-length
// group per ship, then part B, whose start is known only once the groups have been walked. Values
// are looked up through the block lists that define the layout, with the addresses of live
// variables as keys and the image as the source. ShipCounts carries counts and side ranges from
// earlier parts to later ones, so the order of the parts matters. Nothing here writes to the live
// game.
bool Between(int64_t v, int64_t low, int64_t high) { return v >= low && v <= high; }

template <size_t N>
bool Terminated(const char (&text)[N]) {
  // A name that fills its whole array without a zero byte is refused, because string code would
  // read on past its end.
  return std::memchr(text, '\0', N) != nullptr;
}

// NaN and the infinities fail the isfinite test. 360 itself is refused: 359.9 passes, and a full
// circle has to be stored as 0.
bool BearingValid(float b) { return std::isfinite(b) && b >= 0.0f && b < 360.0f; }

// Reads values at their blocks' places in one part of the image.
class PartReader {
 public:
  // Keeps only a pointer and a reference, so the image and the block list must outlive the reader.
  PartReader(const uint8_t* part, const SaveBlocks& blocks) : part_(part), blocks_(blocks) {}
  template <typename T>
  T Get(const T& live, int64_t index = 0) const {
    // Only the address of live is used, as the key to its block. It must be the start of a listed
    // block, since SaveBlockOffset gives -1 for anything else. The index steps in units of T from
    // there and may run on into the following blocks, as it does for the grid dimensions, which
    // are listed one value per block.
    return DbReadAt<T>(part_ + SaveBlockOffset(blocks_, &live) + index * static_cast<int64_t>(sizeof(T)));
  }
  // A field of a packed record, by its offset.
  template <typename T>
  T Field(const T&, const void* record, size_t offset) const {
    // The unnamed first argument only tells the compiler which type to read. The field needs a
    // block of its own, as the clock fields get from AddClock.
    return DbReadAt<T>(part_ + SaveBlockOffset(blocks_, static_cast<const uint8_t*>(record) + offset));
  }
  // A whole table as the file holds it.
  template <typename T>
  void Copy(T& out, const void* live) const {
    // The number of bytes is that of out, not of the live table, so out must be declared with the
    // table's shape.
    std::memcpy(&out, part_ + SaveBlockOffset(blocks_, live), sizeof out);
  }

 private:
  const uint8_t* part_;
  const SaveBlocks& blocks_;
};

// What the checks of one part learn for the next.
struct ShipCounts {
  int16_t count = 0;
  // First and last slot of side 0, then first and last slot of side 1; a pair of -1 is a side
  // without ships.
  int16_t sideRange[4] = {-1, -1, -1, -1};
  // Filled slot by slot in CheckShipGroups, so that ObjectsValid can bound the mount and director
  // numbers a shell carries.
  int16_t gunMounts[kMaxShips] = {};
  int16_t directors[kMaxShips] = {};
  int32_t nation[kMaxShips] = {};
};

// A pair of -1 is an empty range; otherwise both ends must be slots in play and in order. With a
// count of 0 only the empty pair passes, and a half-empty pair such as {-1, 3} fails.
bool RangeValid(const int16_t* range, int32_t count) {
  if (range[0] == -1 && range[1] == -1) return true;
  return Between(range[0], 0, count - 1) && Between(range[1], range[0], count - 1);
}

// Months count from 0 and days from 1. The month is tested before ClockDaysInMonth receives it, so
// the order of the tests must stay: a month of 12 ends the chain there.
bool DateValid(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  return Between(year, 0, kCalendarYears + 100) && Between(month, 0, 11) &&
         Between(day, 1, ClockDaysInMonth(year, month)) && Between(hour, 0, 23) && Between(minute, 0, 59) &&
         Between(second, 0, 59);
}

const char* CheckPartA(const PartReader& a, ShipCounts& ships) {
  if (!Between(a.Get(gPassPhase), 0, kPassPhases - 1) || !Between(a.Get(gSessionState), SESSION_GAME_OVER, SESSION_LEAVE_REVIEW) ||
      !Between(a.Get(gStationRequested), 0, kStationCount - 1) || !Between(a.Get(gStationCurrent), -1, kStationCount - 1) ||
      !Between(a.Get(gTimeLevel), 0, kTimeLevelMax)) {
    return "BAD SESSION STATE";
  }
  const auto clock = [&](size_t offset) { return a.Field(int16_t{}, &gClock, offset); };
  if (!DateValid(clock(offsetof(GameClock, year)), clock(offsetof(GameClock, month)), clock(offsetof(GameClock, day)),
                 clock(offsetof(GameClock, hour)), clock(offsetof(GameClock, minute)),
                 clock(offsetof(GameClock, second)))) {
    return "BAD CLOCK";
  }
  int16_t light[4][2];
  a.Copy(light, gDaylight);
  for (const auto& time : light) {
    if (!Between(time[0], 0, 23) || !Between(time[1], 0, 59)) return "BAD CLOCK";
  }
  const Weather w = a.Get(gWeather);
  if (w.windForce >= kWindForceCount || !Between(w.cloudCover, 0, kCloudCoverMax) || !BearingValid(w.windDirection) ||
      !Between(w.windSpeed, 0, gBeaufortBands[kWindForceCount - 1][1])) {
    return "BAD WEATHER";
  }
  ships.count = a.Get(gShipCount);
  const int32_t count = ships.count;
  // The count has to pass before it serves as a limit, because the arrays in ShipCounts have
  // kMaxShips entries and later loops index them by slot up to this count.
  if (!Between(a.Get(gPlayerSide), 0, 1) || !Between(count, 0, kMaxShips)) return "BAD SHIP COUNT";
  a.Copy(ships.sideRange, gSideShipRange);
  const int16_t* side = ships.sideRange;
  // Side 0's block comes first; side 1's follows it without a gap and both
  // together cover the ships in play.
  const int32_t side1First = side[0] == -1 ? 0 : side[1] + 1;
  // With ten ships, side 0 at 0..5 gives side1First 6, so side 1 must be exactly 6..9. If side 1
  // is empty, side 0 must end at slot 9, as side1First then has to equal the count. With both
  // sides empty the count must be 0.
  const bool blocks = RangeValid(side, count) && RangeValid(side + 2, count) &&
                      (side[2] == -1 ? side1First == count : side[2] == side1First && side[3] == count - 1);
  int16_t own[2];
  int16_t enemy[2];
  a.Copy(own, gOwnShipRange);
  a.Copy(enemy, gEnemyShipRange);
  if (!blocks || !RangeValid(own, count) || !RangeValid(enemy, count) || !Between(a.Get(gCurrentShip), -1, count - 1)) {
    return "BAD SIDE BLOCKS";
  }
  return nullptr;
}

// Arena bytes and blocks that the slot's arrays will take (odd sizes round up).
void AddArenaNeed(const ShipClassLayout& c, int64_t& bytes, int32_t& blocks) {
  // Counts one block and rounds its size up to even: a single 31-byte director takes 32 bytes.
  const auto take = [&](int64_t size) {
    bytes += (size + 1) & ~int64_t{1};
    ++blocks;
  };
  take(2 * int64_t{c.cellCount});
  take(2 * int64_t{c.decks + 1} * c.rows * c.columns);
  take(7 * int64_t{c.cellCount});
  for (int64_t records : {int64_t{c.gunMounts} * 44, int64_t{c.torpMounts} * 16, int64_t{c.directors} * 31,
                          int64_t{c.magazines} * 14, int64_t{c.catapults}, int64_t{c.hangars}}) {
    if (records > 0) take(records);
  }
  // A list of length 0 still counts as a block of one byte, rounded to two, unlike the record
  // tables above, which take nothing when empty.
  for (int16_t length : c.listLength) take(length > 0 ? length : 1);
}

// The nation is bounded before it indexes gNationSide, and must belong to the side whose range
// holds the slot. The main and secondary targets must be ships in play, while the order target is
// held only to the size of the ship table.
bool ShipRecordValid(const Ship& s, const ShipClassLayout& c, int32_t count, int32_t side) {
  const int32_t nation = s.nation;
  if (!Terminated(s.name) || !Between(nation, 0, kNationCount - 1) || gNationSide[nation] != side ||
      !Between(s.type, 0, kShipTypeCount - 1) || !Between(s.taskForce, -1, kTaskForcesPerSide - 1) ||
      !Between(s.status, SHIPSTATUS_NONE, SHIPSTATUS_OPERATIONAL) || !Between(s.order, 0, kOrderCount - 1) ||
      !Between(s.orderTarget, -1, kMaxShips - 1) || !Between(s.mainTarget, -1, count - 1) ||
      !Between(s.secondaryTarget, -1, count - 1) || !Between(s.homeBase, -1, kMaxBases - 1) ||
      !BearingValid(s.heading) || !BearingValid(s.orderedHeading)) {
    return false;
  }
  // The cell matters only when the state is not kDcTeamNone; it then has to be a real cell of this
  // ship's grid.
  for (const DamageControlTeam& team : s.dcTeams) {
    if (team.state != kDcTeamNone && !Between(team.cell, 0, c.cellCount - 1)) return false;
  }
  // A pump with mode -1 is passed over, and one with another mode may still have -1 as its cell.
  for (const PumpAssignment& pump : s.pumps) {
    if (pump.mode != -1 && !Between(pump.cell, -1, c.cellCount - 1)) return false;
  }
  return true;
}

// Needs a layout that SaveShipGroupLayout has accepted, because the records are read at its
// offsets without another length test. The steps of 44, 16 and 31 bytes are the record sizes used
// there. A target of -1 passes.
bool MountTargetsValid(const uint8_t* group, const ShipClassLayout& c, int32_t count) {
  for (int32_t i = 0; i < c.gunMounts; ++i) {
    if (!Between(DbReadAt<GunMount>(group + c.gunMountsAt + 44 * i).target, -1, count - 1)) return false;
  }
  for (int32_t i = 0; i < c.torpMounts; ++i) {
    if (!Between(DbReadAt<TorpMount>(group + c.torpMountsAt + 16 * i).target, -1, count - 1)) return false;
  }
  for (int32_t i = 0; i < c.directors; ++i) {
    if (!Between(DbReadAt<GunDirector>(group + c.directorsAt + 31 * i).target, -1, count - 1)) return false;
  }
  return true;
}

// Walks the groups in slot order, since the length of a group follows from its own counts. On
// entry at is the start of the first group; on success it is the first byte of part B.
const char* CheckShipGroups(const uint8_t* image, int64_t size, const PartReader& a, int64_t& at, ShipCounts& ships) {
  int64_t arenaBytes = 0;
  int32_t arenaBlocks = 0;
  for (int16_t slot = 0; slot < ships.count; ++slot) {
    // The file holds the decks of every slot, then the rows, then the columns.
    const int16_t dims[3] = {a.Get(gShipGridDims[0][0], slot), a.Get(gShipGridDims[0][1], slot),
                             a.Get(gShipGridDims[0][2], slot)};
    ShipClassLayout c;
    // The layout has to succeed before the record is read, as it proves that the whole group lies
    // inside the image.
    if (!SaveShipGroupLayout(image + at, size - at, dims, c)) return "SHIP RECORDS CUT SHORT OR OUT OF RANGE";
    // If side 1 starts at slot 6, slots 0..5 are side 0 and the rest side 1. A first slot of -1
    // puts the whole list on side 0.
    const int32_t side = ships.sideRange[2] != -1 && slot >= ships.sideRange[2] ? 1 : 0;
    const uint8_t* group = image + at;
    if (!DbClassPartsValid(group, c) || !ShipRecordValid(DbReadAt<Ship>(group), c, ships.count, side) ||
        !MountTargetsValid(group, c, ships.count)) {
      return "BAD SHIP RECORD";
    }
    ships.gunMounts[slot] = c.gunMounts;
    ships.directors[slot] = c.directors;
    ships.nation[slot] = DbReadAt<Ship>(group).nation;
    AddArenaNeed(c, arenaBytes, arenaBlocks);
    at += c.bytes;
  }
  const MemStats stats = MemGetStats();
  // Whatever the arena holds when the check runs counts against the file. The bytes must stay
  // below the free space, while the blocks may use up exactly what is left.
  if (arenaBytes >= MEM_ARENA_BYTES - int64_t{stats.bytesInUse} || arenaBlocks > MEM_GAME_BLOCKS - stats.blockCount) {
    return "SHIPS TOO LARGE FOR MEMORY";
  }
  return nullptr;
}

// Takes the slot range of the task force's own side. A flagship of -1 marks an entry whose other
// fields are not looked at. The guide must be -1 or a ship of this side; the flagship may also be
// kTfFlagshipForming.
bool TaskForceValid(const TaskForce& tf, const int16_t* range) {
  const int16_t flagship = tf.flagship;
  if (flagship == -1) return true;
  // For a side without ships range[0] is -1, so no slot number passes.
  const auto member = [&](int16_t ship) { return ship == -1 || (range[0] >= 0 && Between(ship, range[0], range[1])); };
  return (member(flagship) || flagship == kTfFlagshipForming) && member(tf.guide) && Terminated(tf.name) &&
         Between(tf.order, 0, kOrderCount - 1) && Between(tf.mission, 0, kTfMissionCount - 1) &&
         Between(tf.formation, 0, kFormationCount - 1) && Between(tf.missionBase, -1, kMaxBases - 1);
}

bool BaseValid(const Base& b) {
  if (b.state == -1) return true;
  return Terminated(b.name) && Between(b.nation, 0, kNationCount - 1) && Between(b.portKind, 0, 4) &&
         Between(b.runway, -1, 2) && Between(b.airfieldDamage, -1, 2) && Between(b.airfieldFacilities, -1, 2);
}

bool ObjectsValid(const PartReader& b, const ShipCounts& ships) {
  // gShellNext must be a real slot, while the other four positions may be -1.
  if (!Between(b.Get(gShellNext), 0, kShellSlots - 1) || !Between(b.Get(gSplashLast), -1, kSplashSlots - 1) ||
      !Between(b.Get(gEffectLast), -1, kEffectSlots - 1) || !Between(b.Get(gMinorSplashLast), -1, kMinorSplashSlots - 1) ||
      !Between(b.Get(gSmokeLast), -1, kSmokeCloudCount - 1)) {
    return false;
  }
  for (int32_t i = 0; i < kShellSlots; ++i) {
    const Shell s = b.Get(gShells[0], i);
    // Leftover values in a slot whose countdown is 0 cannot refuse a file.
    if (s.countdown == 0) continue;
    // With neither mount nor director the shell counts as a bomb. Its target may then also be a
    // base, stored as kShellBaseTarget plus the base number, so base 3 is kShellBaseTarget + 3.
    // Its firer may be -1 or a slot beyond the ships in play.
    const bool bomb = s.mount == -1 && s.director == -1;
    const bool target = Between(s.target, -1, ships.count - 1) || (bomb && Between(s.target, kShellBaseTarget, kShellBaseTarget + kMaxBases - 1));
    // For other shells the firer is bounded first, because it then indexes gunMounts and
    // directors. A firer with four gun mounts allows mount numbers -1 to 3.
    const bool firer = bomb ? Between(s.firer, -1, kMaxShips - 1)
                            : Between(s.firer, 0, ships.count - 1) && Between(s.mount, -1, ships.gunMounts[s.firer] - 1) &&
                                  Between(s.director, -1, ships.directors[s.firer] - 1);
    if (!Between(s.side, 0, 1) || !target || !firer) return false;
  }
  for (int32_t i = 0; i < kTorpedoSlots; ++i) {
    const Torpedo t = b.Get(gTorpedoes[0], i);
    if (t.state == kTorpedoFree) continue;
    const int32_t firer = t.firer;
    // The firer has two forms: a ship in play, or the bitwise complement of a number below
    // kMaxShips. So -1 stands for 0 and -5 for 4; a plain minus sign could not mark 0.
    if (!(Between(firer, 0, ships.count - 1) || Between(~firer, 0, kMaxShips - 1)) || !Between(t.aim, -1, kMaxShips - 1) ||
        !std::isfinite(t.heading)) {
      return false;
    }
  }
  return true;
}

const char* CheckPartB(const PartReader& b, const ShipCounts& ships) {
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (int32_t k = 0; k < kTaskForcesPerSide; ++k) {
      if (!TaskForceValid(b.Get(gTaskForces[0][0], s * kTaskForcesPerSide + k), ships.sideRange + 2 * s)) {
        return "BAD TASK FORCE";
      }
    }
  }
  if (!Between(b.Get(gBaseCount), 0, kMaxBases)) return "BAD BASE";
  // The loop covers the whole table, not just the first gBaseCount entries, so a spare entry needs
  // state -1 or valid values.
  for (int32_t k = 0; k < kMaxBases; ++k) {
    if (!BaseValid(b.Get(gBases[0], k))) return "BAD BASE";
  }
  const CalendarDate end = b.Get(gEndDate);
  if (!DateValid(end.year, end.month, end.day, end.hour, end.minute, end.second)) return "BAD CLOCK";
  if (!ObjectsValid(b, ships)) return "BAD SHELL OR TORPEDO";
  if (!Between(b.Get(gMsgWritePos), 0, kMsgRingSize - 1) || !Between(b.Get(gMsgOldest), 0, kMsgRingSize - 1) ||
      !Between(b.Get(gMsgHighest), 0, kMsgRingSize - 1) || !Between(b.Get(gMsgShown), -1, kMsgRingSize - 1)) {
    return "BAD MESSAGES";
  }
  // The limit is the class count of the running program, not a value from the file, so the class
  // table must be loaded before a save is checked.
  for (int32_t slot = 0; slot < ships.count; ++slot) {
    if (b.Get(gShipClassId[0], slot) >= gShipClassCount) return "BAD SHIP CLASS";
  }
  // Ship units are numbered from kUnitShipFirst, so with ten ships the highest unit allowed is
  // kUnitShipFirst + 9.
  if (!Between(b.Get(gTheatre), 0, kTheatreCount - 1) || !Between(b.Get(gDifficulty), 0, 3) ||
      !Between(b.Get(gCurrentUnit), -1, kUnitShipFirst + ships.count - 1) ||
      !Between(b.Get(gEventCamShip), -1, ships.count - 1) || !Between(b.Get(gEventCamState), EVCAM_FOLLOW, EVCAM_TORPEDO_HIT)) {
    return "BAD SELECTION";
  }
  // These are the settings that AddSettings lists, each in a block of its own; one missing from
  // that list could not be looked up here.
  for (int32_t setting : {CUST_RELOAD_TIME, CUST_TORP_EVADE, CUST_AAA_EFFECTIVENESS, CUST_CAP_RANGE, CUST_SUB_OPS}) {
    int32_t pair[CUST_SIDES];
    b.Copy(pair, gCustomizer[setting]);
    for (int32_t v : pair) {
      if (!Between(v, CUST_MIN_VALUE, CUST_MAX_VALUE)) return "BAD SETTINGS";
    }
  }
  for (int32_t s = 0; s < kSideCount; ++s) {
    for (int32_t k = 0; k < kSubPatrolsPerSide; ++k) {
      const SubPatrol p = b.Get(gSubPatrols[0][0], s * kSubPatrolsPerSide + k);
      if (p.state != -1 && (!Terminated(p.name) || !Between(p.area, 0, 11))) return "BAD SUBMARINE";
    }
  }
  return nullptr;
}

}  // namespace

// Works out where each array of one ship group lies, as offsets from the group's start. The order
// must match SaveShipBlocks step for step. On false, c is only partly filled; on true, c.bytes is
// the length of the group and no more than left.
bool SaveShipGroupLayout(const uint8_t* group, int64_t left, const int16_t (&dims)[3], ShipClassLayout& c) {
  c = ShipClassLayout{};
  for (int16_t d : dims) {
    if (d < 1) return false;
  }
  c.decks = dims[0];
  c.rows = dims[1];
  c.columns = dims[2];
  // The sums need 64 bits, since three 16-bit dimensions can multiply to about 3.5e13. A grid of 3
  // decks, 4 rows and 10 columns has 120 cells: 240 bytes of cells, 320 of bounds with their extra
  // deck, and 840 of states.
  const int64_t cells = int64_t{c.decks} * c.rows * c.columns;
  int64_t at = kSaveShipBytes;
  c.cellsAt = static_cast<int32_t>(at);
  at += 2 * cells;
  c.boundsAt = static_cast<int32_t>(at);
  at += 2 * int64_t{c.decks + 1} * c.rows * c.columns;
  c.statesAt = static_cast<int32_t>(at);
  at += 7 * cells;
  c.block96At = static_cast<int32_t>(at);
  at += kShipBlock96Size + 1;  // the turret plan, then the contact flag
  // One test is enough for all the arrays above, because nothing has been read from the group so
  // far.
  if (at > left) return false;
  c.cellCount = static_cast<int32_t>(cells);

  // A count, then its records; false when either runs past the end.
  const auto counted = [&](int16_t& count, int32_t& startAt, int32_t recordBytes, int32_t limit) {
    if (at + 2 > left) return false;
    count = DbReadAt<int16_t>(group + at);
    at += 2;
    startAt = static_cast<int32_t>(at);
    // A negative count moves at backwards, but Between refuses it in the return below, and the ||
    // chain of calls then stops before anything is read from the wrong place.
    at += int64_t{count} * recordBytes;
    return Between(count, 0, limit) && at <= left;
  };
  if (!counted(c.gunMounts, c.gunMountsAt, 44, kMaxGunMounts) ||
      !counted(c.torpMounts, c.torpMountsAt, 16, kMaxTorpMounts) ||
      !counted(c.directors, c.directorsAt, 31, kMaxDirectors) ||
      !counted(c.magazines, c.magazinesAt, 14, kMaxMagazines)) {
    return false;
  }
  if (at + 2 * SYSLIST_COUNT > left) return false;
  // The lengths of all lists stand together ahead of the lists. Refusing negative ones here means
  // that at can only grow in the next loop.
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) {
    c.listLength[list] = DbReadAt<int16_t>(group + at + 2 * list);
    if (!Between(c.listLength[list], 0, kMaxListLength[list])) return false;
  }
  at += 2 * SYSLIST_COUNT;
  for (int32_t list = 0; list < SYSLIST_COUNT; ++list) {
    c.listAt[list] = static_cast<int32_t>(at);
    at += c.listLength[list];
  }
  // Also catches lists that ran past the end, before the two counts behind them are read.
  if (at + 4 > left) return false;
  c.catapults = DbReadAt<int16_t>(group + at);
  c.hangars = DbReadAt<int16_t>(group + at + 2);
  at += 4;
  if (!Between(c.catapults, 0, kMaxCatapults) || !Between(c.hangars, 0, kMaxHangars)) return false;
  c.catapultsAt = static_cast<int32_t>(at);
  at += c.catapults;
  c.hangarsAt = static_cast<int32_t>(at);
  at += c.hangars;
  c.bytes = static_cast<int32_t>(at);
  return at <= left;
}

const char* SaveCheckImage(const uint8_t* image, int64_t size) {
  // The version and the part A blocks are read without any further length test.
  if (size < kSavePartABytes) return "THE FILE IS CUT SHORT";
  const int32_t version = DbReadAt<int32_t>(image);
  if (version > kSaveVersion) return "UNKNOWN VERSION";
  SaveBlocks partA;
  SavePartABlocks(partA);
  // Block offsets count from behind the 4-byte version number, while kSavePartABytes counts from
  // the start of the file.
  const PartReader a(image + 4, partA);
  ShipCounts ships;
  if (const char* fault = CheckPartA(a, ships)) return fault;
  int64_t at = kSavePartABytes;
  if (const char* fault = CheckShipGroups(image, size, a, at, ships)) return fault;
  SaveBlocks partB;
  // The file's own version decides which blocks part B has, and with them the length expected
  // below.
  SavePartBBlocks(version, partB);
  // The length must match to the byte; CheckPartB relies on this, as its lookups do not test for
  // the end of the image.
  if (size - at != SaveBlocksBytes(partB)) return size - at < SaveBlocksBytes(partB) ? "THE FILE IS CUT SHORT" : "THE FILE IS TOO LONG";
  return CheckPartB(PartReader(image + at, partB), ships);
}
