// Writers of small ship, aircraft and weapon databases and model files, for
// tests that need a data set without the real one: a class or type table is
// described in memory, encoded in the file layouts the readers expect, and
// written into a temporary game folder that the test works in.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "tests/support/temp_dir.h"

namespace dbfix {

using Bytes = std::vector<uint8_t>;

template <typename T>
void Append(Bytes& out, const T& value) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof(T));
}

template <typename T>
void AppendAll(Bytes& out, const std::vector<T>& values) {
  for (const T& v : values) Append(out, v);
}

// One ship class as SHIP.DAT stores it. The written counts can be made to
// disagree with the records, to build damaged files.
struct ClassSpec {
  ShipClassIndexEntry entry{};  // length is filled in when encoded
  std::optional<int32_t> lengthAs;
  int16_t decks = 1, rows = 1, columns = 1;
  Ship ship{};
  std::vector<int16_t> cells, bounds;
  std::vector<CompartmentCell> states;
  std::array<uint8_t, kShipBlock96Size> plan{};
  std::vector<GunMount> guns;
  std::optional<int16_t> gunCountAs;
  std::vector<TorpMount> torps;
  std::vector<GunDirector> directors;
  std::vector<Magazine> magazines;
  std::array<Bytes, kShipSystemListCount> lists;
  std::array<std::optional<int16_t>, kShipSystemListCount> listLengthAs;
  Bytes catapults, hangars;
  std::optional<int16_t> catapultCountAs;
};

// A class with an all-EMPTY grid of the given size, no mounts, one entry in
// each system list, no torpedo type and no aircraft.
inline ClassSpec MakeClass(const char* name, int8_t nation, int16_t decks, int16_t rows, int16_t columns) {
  ClassSpec c;
  c.decks = decks;
  c.rows = rows;
  c.columns = columns;
  std::snprintf(c.ship.name, sizeof c.ship.name, "%s", name);
  c.ship.nation = nation;
  c.ship.mainGunType = -1;
  c.ship.secondaryGunType = -1;
  c.ship.torpedoType = -1;
  for (AircraftSlot& slot : c.ship.aircraft) slot.type = kAircraftSlotFree;
  const size_t cells = static_cast<size_t>(decks) * rows * columns;
  c.cells.assign(cells, 2);
  for (size_t i = 0; i < static_cast<size_t>(decks + 1) * rows * columns; ++i) {
    c.bounds.push_back(static_cast<int16_t>(100 + i));
  }
  c.states.assign(cells, CompartmentCell{});
  for (int32_t battery = 0; battery < 2; ++battery) {
    for (int32_t p = 0; p < 24; ++p) c.plan[48 * battery + p] = 2;
  }
  for (Bytes& list : c.lists) list = {0};
  c.entry.modelScale = 100;
  return c;
}

inline Bytes EncodeClass(const ClassSpec& c) {
  Bytes out;
  Append(out, c.decks);
  Append(out, c.rows);
  Append(out, c.columns);
  Append(out, c.ship);
  AppendAll(out, c.cells);
  AppendAll(out, c.bounds);
  AppendAll(out, c.states);
  out.insert(out.end(), c.plan.begin(), c.plan.end());
  Append(out, c.gunCountAs.value_or(static_cast<int16_t>(c.guns.size())));
  AppendAll(out, c.guns);
  Append(out, static_cast<int16_t>(c.torps.size()));
  AppendAll(out, c.torps);
  Append(out, static_cast<int16_t>(c.directors.size()));
  AppendAll(out, c.directors);
  Append(out, static_cast<int16_t>(c.magazines.size()));
  AppendAll(out, c.magazines);
  for (size_t i = 0; i < c.lists.size(); ++i) {
    Append(out, c.listLengthAs[i].value_or(static_cast<int16_t>(c.lists[i].size())));
  }
  for (const Bytes& list : c.lists) out.insert(out.end(), list.begin(), list.end());
  Append(out, c.catapultCountAs.value_or(static_cast<int16_t>(c.catapults.size())));
  Append(out, static_cast<int16_t>(c.hangars.size()));
  out.insert(out.end(), c.catapults.begin(), c.catapults.end());
  out.insert(out.end(), c.hangars.begin(), c.hangars.end());
  return out;
}

// The int16 class count, the index, then the records.
inline Bytes EncodeShipDat(const std::vector<ClassSpec>& classes) {
  Bytes out;
  Append(out, static_cast<int16_t>(classes.size()));
  std::vector<Bytes> records;
  for (const ClassSpec& c : classes) {
    records.push_back(EncodeClass(c));
    ShipClassIndexEntry entry = c.entry;
    entry.length = c.lengthAs.value_or(static_cast<int32_t>(records.back().size()));
    Append(out, entry);
  }
  for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

// The aircraft and weapon tables of the five nations.
struct TypeTables {
  std::array<std::vector<AircraftType>, kNationCount> aircraft;
  std::array<std::vector<GunType>, kNationCount> guns;
  std::array<std::vector<TorpedoType>, kNationCount> torpedoes;
};

template <typename T>
void AppendTypeBlock(Bytes& out, const std::vector<T>& records) {
  Append(out, static_cast<int16_t>(records.size() * sizeof(T)));
  AppendAll(out, records);
}

inline Bytes EncodeAircraftDat(const TypeTables& t) {
  Bytes out;
  for (const auto& nation : t.aircraft) AppendTypeBlock(out, nation);
  return out;
}

// Per nation its guns, then its torpedoes.
inline Bytes EncodeWeaponsDat(const TypeTables& t) {
  Bytes out;
  for (int32_t n = 0; n < kNationCount; ++n) {
    AppendTypeBlock(out, t.guns[n]);
    AppendTypeBlock(out, t.torpedoes[n]);
  }
  return out;
}

// A shape bank of `count` entries that all point to one empty shape.
inline Bytes ShapeBank(int32_t count) {
  Bytes out;
  Append(out, int32_t{0});
  Append(out, count);
  const int32_t shapeAt = 8 + 8 * count;
  for (int32_t i = 0; i < count; ++i) {
    Append(out, shapeAt);
    Append(out, int32_t{0});
  }
  const int32_t header[6] = {0, 0, 0, 0, -1, -1};  // x1 < x0: empty
  for (int32_t v : header) Append(out, v);
  return out;
}

template <typename T>
T Named(const char* name) {
  T t{};
  std::snprintf(t.name, sizeof t.name, "%s", name);
  return t;
}

// A consistent small data set: classes of three lengths (the middle one with
// every kind of mount, an empty system list, catapults and hangars), and
// type tables in which the Italian navy has neither aircraft nor torpedoes.
struct DataSet {
  std::vector<ClassSpec> classes;
  TypeTables types;
  int32_t models = 2;  // ship models in 3dships.shp and 3dships.dat
};

inline DataSet SampleDataSet() {
  DataSet d;
  TypeTables& t = d.types;
  t.aircraft[NATION_GERMAN] = {Named<AircraftType>("AR 196")};
  t.aircraft[NATION_BRITISH] = {Named<AircraftType>("SWORDFISH"), Named<AircraftType>("WALRUS")};
  t.guns[NATION_GERMAN] = {Named<GunType>("11 IN"), Named<GunType>("5.9 IN")};
  t.guns[NATION_ITALIAN] = {Named<GunType>("15 IN")};
  t.guns[NATION_BRITISH] = {Named<GunType>("14 IN")};
  t.guns[NATION_FRENCH] = {Named<GunType>("13 IN")};
  t.guns[NATION_RUSSIAN] = {Named<GunType>("12 IN")};
  t.torpedoes[NATION_GERMAN] = {Named<TorpedoType>("G7A")};
  t.torpedoes[NATION_BRITISH] = {Named<TorpedoType>("MK IX"), Named<TorpedoType>("MK VIII")};
  t.guns[NATION_GERMAN][1].reload = 7;
  t.torpedoes[NATION_BRITISH][1].range[0] = -1;
  t.aircraft[NATION_BRITISH][1].ceiling = 18500;

  ClassSpec small = MakeClass("ALPHA", NATION_GERMAN, 1, 1, 2);
  small.entry.profilePicture = 3;

  ClassSpec big = MakeClass("BRAVO", NATION_GERMAN, 2, 2, 3);
  big.entry.modelNo = 1;
  big.entry.modelScale = 250;
  big.entry.profileLayout = -1;
  big.entry.profilePicture = 98;
  big.ship.mainGunType = 0;
  big.ship.secondaryGunType = 1;
  big.ship.torpedoType = 0;
  big.ship.aircraft[0].type = 0;
  GunMount turret{};
  turret.gunType = 0;
  turret.guns = 3;
  turret.director = 0;
  turret.target = -1;
  turret.train = 180.0f;
  GunMount secondary = turret;
  secondary.gunType = 1;
  secondary.guns = 2;
  secondary.director = 255;
  big.guns = {turret, secondary};
  TorpMount tubes{};
  tubes.tubes = 4;
  tubes.loaded = 4;
  tubes.target = -1;
  tubes.reloadCountdown = -1;
  big.torps = {tubes};
  GunDirector director{};
  director.target = -1;
  big.directors = {director};
  Magazine magazine{};
  magazine.rounds[0] = 120;
  magazine.capacity[0] = 120;
  big.magazines = {magazine};
  // Deck 0: bridge, turret A, turret B / torpedoes, director, magazine;
  // deck 1: an engine room and voids.
  big.cells = {3, 5, 6, 35, 55, 45, 85, 1, 1, 1, 1, 2};
  big.states[4].fire = 2;
  big.plan[0] = 5;
  big.plan[24] = 1;
  big.plan[48] = 6;
  big.plan[72] = 3;
  big.lists[SYSLIST_ENGINES] = {0, 0};
  big.lists[SYSLIST_FUNNELS] = {};
  big.catapults = {0};
  big.hangars = {0, 1};

  ClassSpec other = MakeClass("CHARLIE", NATION_BRITISH, 1, 2, 2);
  other.ship.torpedoType = 1;  // no torpedo mounts: the build makes it -1
  other.ship.aircraft[2].type = 1;

  d.classes = {small, big, other};
  return d;
}

// Encoded files by their names in DATA.
using Files = std::map<std::string, Bytes>;

inline Files EncodeDataSet(const DataSet& d) {
  Files f;
  f["SHIP.DAT"] = EncodeShipDat(d.classes);
  f["AIRCRAFT.DAT"] = EncodeAircraftDat(d.types);
  f["WEAPONS.DAT"] = EncodeWeaponsDat(d.types);
  f["3dships.shp"] = ShapeBank(7 * d.models);
  f["3dships.dat"] = Bytes(static_cast<size_t>(kShipFrameModelBytes) * d.models, 0);
  f["3dsprite.shp"] = ShapeBank(120);
  f["2dsprite.shp"] = ShapeBank(50);
  f["3dair_4.shp"] = ShapeBank(5 * 38);
  f["2dships.dat"] = Bytes(kProfileFileBytes, 0);
  f["2dguns.shp"] = ShapeBank(70);
  return f;
}

// A temporary game folder with a DATA folder, made the working directory
// for the fixture's lifetime.
class GameDir {
 public:
  GameDir() : path_(dir_.Path().string()), cwd_(dir_.Path()) {
    std::filesystem::create_directory(dir_.Path() / "DATA");
  }

  void Write(const std::string& name, const Bytes& bytes) const {
    FILE* f = std::fopen((path_ + "/DATA/" + name).c_str(), "wb");
    if (f == nullptr) return;
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  void WriteAll(const Files& files) const {
    for (const auto& [name, bytes] : files) Write(name, bytes);
  }
  void Remove(const std::string& name) const { std::filesystem::remove(path_ + "/DATA/" + name); }

 private:
  support::TempDir dir_{"corvane-db"};
  std::string path_;
  support::WorkingDir cwd_;
};

// The fatal exit ends the process with status 0, which would pass a test
// that it cut short. While the guard is armed, an exit turns into status 1.
inline bool& ExitGuardArmed() {
  static bool armed = false;
  return armed;
}
inline void ArmExitGuard() {
  static const bool registered = [] {
    std::atexit([] {
      if (!ExitGuardArmed()) return;
      std::fputs("the program exited in the middle of a test\n", stderr);
      _exit(1);
    });
    return true;
  }();
  (void)registered;
  ExitGuardArmed() = true;
}
inline void DisarmExitGuard() { ExitGuardArmed() = false; }

// The statement of a death test that expects the fatal exit: the game's exit
// routine installed as at start-up, no guard, and standard output (where the
// exit prints its reason) sent to standard error, which the death test
// matches.
inline void ExpectFatalExit() {
  GameInstallFatalExit();
  DisarmExitGuard();
  std::fflush(stdout);
  dup2(STDERR_FILENO, STDOUT_FILENO);
}

}  // namespace dbfix
