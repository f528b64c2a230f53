// The arrangement step of the compartment generator: where every mount,
// magazine, director, machinery space and steering part lies in the grid,
// and the armour of every cell. The records are made from it in hull.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/world/db.h"
#include "tools/shipdb/source.h"

namespace shipdb {

enum Battery : int32_t { BATTERY_MAIN = 0, BATTERY_SECONDARY = 1 };

struct GunPlace {
  int32_t battery;
  double at;
  Side side;     // never Both: a pair is two places
  int32_t guns;
  int32_t arc;
  int32_t magazine;
  int32_t director;  // -1 none
};

struct TorpPlace {
  double at;
  Side side;
  int32_t tubes;
  int32_t arc;
};

struct DirectorPlace {
  int32_t battery;
  int32_t arc;
};

struct MagazinePlace {
  int32_t battery;
  int32_t guns;  // guns it serves
};

struct Layout {
  int16_t decks = 0, rows = 0, columns = 0;
  std::vector<int16_t> cells;
  std::vector<int16_t> bounds;
  std::vector<GunPlace> guns;  // main battery first
  std::vector<TorpPlace> torps;
  std::vector<DirectorPlace> directors;
  std::vector<MagazinePlace> magazines;
  std::array<int32_t, kShipSystemListCount> listLength{};
  int32_t catapults = 0, hangars = 0;
};

// Throws std::runtime_error naming the class when something does not fit.
Layout LayOut(const ClassSource& cls);

// The training arc of a mount from where it stands, when the source gives none.
int32_t DefaultGunArc(double at, Side side);
int32_t DefaultTorpArc(Side side);

}  // namespace shipdb
