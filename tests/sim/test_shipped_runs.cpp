// Simulation runs on the shipped scenarios of the built game folder: each
// battle is started as the main menu starts a new one, un-held at the top
// time level, and run pass by pass with a fixed seed and no display. Two
// runs of a game hour give the same world and both sides' ships move. For a
// game day, on past the battle's end date where it comes first, the members
// of every task force keep their formation stations on the guide after each
// of its turns, no ship is ever on land and none of the player's off the
// playing area. Then every ship is sent home at the start: each sails to its base
// on sea alone and docks there within eight game days, the slowest convoy
// too.
//
// Every ship keeps the automatic navigation the load gives it, so the land
// look-ahead and the computer's decisions for each ship run as in play.
//
// Out of contact the ships go over to strategic movement; the runs are made
// again with every ship at sea held in tactical movement for the whole run,
// so that the per-pass steering and the station keeping along the coasts
// are run as well. A task force
// in sight of the enemy or in battle (order TACTICAL) manoeuvres on the
// computer's decisions, so its members are measured only out of contact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "core/game.h"
#include "core/scen_load.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/world/calendar.h"
#include "core/world/db.h"
#include "core/world/geo.h"
#include "core/world/geo_land.h"
#include "core/world/rand.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/sight.h"
#include "core/world/theatre.h"
#include "core/world/world.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/vid.h"
#include "sim/nav.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "tests/support/db_fixture.h"
#include "tests/support/game_folder.h"
#include "tests/support/headless_session.h"
#include "tests/support/no_stations.h"

namespace {

constexpr uint32_t kSeed = 20261;
constexpr int32_t kHourSeconds = 3600;
constexpr int32_t kDaySeconds = 24 * 3600;
// Long enough for the slowest task force to reach the farthest base: the
// JW 51B convoy held in tactical movement needs more than six days.
constexpr int32_t kHomeSeconds = 200 * 3600;
// Members are given this long to reach their stations from where the
// scenario put them before they are measured.
constexpr int32_t kSettleSeconds = 600;
// Days of delay that keep a docked ship out of the computer's new task forces.
constexpr int16_t kKeptInPort = 30000;

// The track history as it stood before the clock's pass of a run held in
// tactical movement.
TrackPoint gHeldTracks[kMaxShips][kTrackPointsPerShip];

// What one run leaves behind: the world records and what was measured.
struct RunResult {
  std::vector<uint8_t> ships, taskForces, clock, tracks;
  std::vector<Ship> start;
  int32_t stationChecks = 0;
  std::vector<std::string> offStation;
  int32_t worstStation = 0;
  std::string worstWhere;
  std::vector<std::string> onLand;         // guides and ships in no task force
  std::vector<std::string> membersOnLand;  // the other members of task forces
  std::vector<std::string> leftArea;
  int32_t endedAt = 0;       // the game second the battle ended, if it did
  int32_t afloatForces = 0;  // task forces at the start
  int32_t docked = 0;        // of them, docked by the end
  int32_t shipsAtSea = 0;    // at the end
  int32_t survivorsLoose = 0;  // at sea at the end, their force broken up by its losses
  int32_t disabledForces = 0;  // afloat at the end with a guide that has no speed left
  int32_t disabledShips = 0;   // at sea at the end, no speed left (or none in its guide)
};

template <typename T>
std::vector<uint8_t> Bytes(const T& table) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&table);
  return {p, p + sizeof table};
}

bool AtSea(const Ship& s) { return s.status == SHIPSTATUS_ACTIVE || s.status == SHIPSTATUS_OPERATIONAL; }

// A force left with one ship is broken up: the survivor has no orders home
// any more. True when ship k is such a survivor.
bool SurvivorOfBrokenForce(const std::vector<Ship>& start, int16_t k) {
  const int8_t tf = start[k].taskForce;
  if (gShips[k].taskForce != -1 || tf < 0) return false;
  for (int16_t j = 0; j < int16_t(start.size()); ++j) {
    const bool lost = gShips[j].status == SHIPSTATUS_SINKING || gShips[j].status == SHIPSTATUS_SUNK;
    if (j != k && lost && start[j].taskForce == tf && ShipSide(j) == ShipSide(k)) return true;
  }
  return false;
}

// A force has no speed left when its guide has none, or when a member the
// fighting left without speed holds the player's force to it: the player is
// asked whether to detach that ship, and here nobody answers.
bool ForceWithoutSpeed(const TaskForce& tf) {
  if (tf.flagship < 0 || tf.guide < 0 || tf.guide >= kMaxShips) return false;
  return gShips[tf.guide].maxSpeed == 0 || tf.maxSpeed == 0;
}

bool OneSideFoughtOut() {
  int32_t inPlay[kSideCount] = {};
  for (int16_t k = 0; k < gShipCount; ++k) {
    const int8_t status = gShips[k].status;
    if (status == SHIPSTATUS_ACTIVE || status == SHIPSTATUS_OPERATIONAL) ++inPlay[ShipSide(k)];
  }
  return inPlay[0] == 0 || inPlay[1] == 0;
}

// The clock stands at the battle's end date, as the clock's end test asks.
bool AtEndDate() {
  return gClock.year == gEndDate.year && gClock.month == gEndDate.month && gClock.day == gEndDate.day &&
         gClock.hour == gEndDate.hour && gClock.minute >= gEndDate.minute;
}

bool OnLand(const Ship& s) {
  return GeoIsLand((s.x - kLandMapOrigin) / kLandCellSize, (s.y - kLandMapOrigin) / kLandCellSize) != 0;
}

std::string Where(const Ship& s, int32_t second) {
  return std::string(s.name, strnlen(s.name, sizeof s.name)) + " at second " + std::to_string(second);
}

// Every ship at sea, once a game minute: on the sea and in the area.
void CheckShips(int32_t second, RunResult& r) {
  for (int16_t k = 0; k < gShipCount; ++k) {
    const Ship& s = gShips[k];
    if (!AtSea(s)) continue;
    if (OnLand(s)) {
      const bool member = s.taskForce >= 0 && gTaskForces[ShipSide(k)][s.taskForce].guide != k;
      (member ? r.membersOnLand : r.onLand).push_back(Where(s, second));
    }
    // The player's ships are held at the bounds; the computer's that stray
    // beyond are sent home from there.
    const bool out = s.x < kAreaMinX || s.x >= kAreaMaxX || s.y < kAreaMinY || s.y >= kAreaMaxY;
    if (out && ShipSide(k) == gPlayerSide) r.leftArea.push_back(Where(s, second));
  }
}

// The point a member keeps station on: its offset from the guide, as the
// formation step places it, turned to the guide's heading.
void StationPoint(const TaskForce& tf, int16_t k, int32_t* x, int32_t* y) {
  const Ship& guide = gShips[tf.guide];
  const int32_t ox = gShips[k].stationX + gShips[tf.flagship].stationX - guide.stationX;
  const int32_t oy = gShips[k].stationY + gShips[tf.flagship].stationY - guide.stationY;
  int32_t dx = 0;
  int32_t dy = 0;
  ShipPlaceOffset(guide.heading, ox, oy, &dx, &dy);
  *x = guide.x + dx;
  *y = guide.y + dy;
}

// Within this distance of its station a member only matches the guide's
// heading and closes along it (the order step's last band), so a member
// off to one side stays as far off as it was when it came into the band.
constexpr int32_t kStationBand = 20000;

// Members the order step holds still while their guide is at rest, and
// that cannot be expected to close on their stations then. A guide comes to
// rest when its force's order ends in a stop: an intercept completed by a
// force under the player's direct command, or the end of a route of the
// player's side, where the force reports its orders done and stops, and no
// mission logic gives a force of the player's side a new route, whatever
// its computer-control flag says: it waits for the player's orders.
// - A member whose station lies abaft its beam, beyond the band, waits for
//   the station to come up on the guide's course at a quarter of the guide's
//   speed: none at rest, so it stays where the stop left it. In tactical
//   movement the stop leaves members beyond the band in two ways: one that
//   the band's two knots over the guide's speed (which take no account of
//   where the station lies) kept at the band's edge ahead of its station
//   runs on past that edge while the force slows, by what its higher speed
//   gains during the stop (up to 17,000 units); and a station placed by
//   whole degrees of the guide's heading jumps by a degree's arc of its
//   offset (21,000 units at 1,200,000 abeam) when the guide's heading
//   crosses a whole degree as it stops. In strategic movement the stop
//   halts every member dead where it stands, and a guide its last steering
//   left off its ordered heading keeps its rudder over at rest and so
//   records a turning point under itself: a member in line ahead sails up
//   the wake toward that point at the band's two knots, far past its
//   station, until it is within its arrival radius of the point, and then
//   waits for the station abaft it.
// - In strategic movement, a force that the computer holds back on its route
//   until its arrival falls in its mission's hours is stopped dead on every
//   pass, each member with it, wherever it stands.
bool HeldAtRest(int16_t side, const TaskForce& tf, int16_t k, int32_t x, int32_t y, int32_t d) {
  const Ship& guide = gShips[tf.guide];
  if (guide.speed != 0 || guide.orderedSpeed != 0) return false;
  if (guide.status == SHIPSTATUS_OPERATIONAL) {
    const bool timed = tf.mission == TFMISSION_BOMBARD || tf.mission == TFMISSION_SURFACE_ATTACK ||
                       tf.mission == TFMISSION_TRANSPORT;
    const bool route = tf.order >= ORDER_FOLLOW_PLOT && tf.order <= ORDER_PATROL_BOX;
    const bool computer = side != gPlayerSide || gGameOptions.autoCombat != 0;
    if (timed && route && computer && tf.orderedSpeed == 0) return true;
  }
  const Ship& s = gShips[k];
  if (s.speed != 0 || d <= kStationBand || gTrackHistory[k][0].state == kTrackPointSet) return false;
  return std::fabs(GeoAngleDiff(GeoBearing(x - s.x, y - s.y), s.heading)) > 90.0f;
}

// What the station checks remember of each ship: a guide's last heading and
// the second it came onto it; the second from which a member is measured.
struct StationTrack {
  float lastHeading[kMaxShips] = {};
  int32_t lastSpeed[kMaxShips] = {};
  int8_t lastStatus[kMaxShips] = {};
  int32_t steadySince[kMaxShips] = {};
  int32_t measureFrom[kMaxShips] = {};
  bool throughTurn[kMaxShips] = {};  // sailing through a turning point of its guide
};

// Seconds a member needs to reach its station d units away once its guide
// holds a course: it closes at two knots over the guide's speed, or what it
// has over it below its own maximum, less the knot that the truncated speed
// loses whenever the ship eases off a little (at least a knot); a line
// ahead follows the guide's wake, so the whole line must also have passed
// the last turning point. Then a minute more.
int32_t SettleTime(const TaskForce& tf, int16_t side, int16_t t, int16_t k, int32_t d) {
  const int32_t guideSpeed = gShips[tf.guide].orderedSpeed;
  const int32_t most = gShips[k].maxSpeed;
  const int32_t closing = std::max(1, std::min(guideSpeed + 2, most) - guideSpeed - 1);
  int32_t settle = d / (ShipStepUnits(closing) * 3);
  if (tf.formation == FORMATION_LINE_AHEAD) {
    const int32_t step = std::max<int32_t>(ShipStepUnits(gShips[tf.guide].speed), 1);
    settle = std::max(settle, TfCountActiveShips(side, t) * tf.spacing / (step * 3));
  }
  return settle + 60;
}

// A member of the task force sees an enemy ship, or the enemy has seen it.
bool InContact(int16_t side, int16_t t) {
  for (int16_t k = 0; k < gShipCount; ++k) {
    if (ShipSide(k) != side || gShips[k].taskForce != t) continue;
    if (gShipContactFlag[k] != 0 || gShipIdentAge[k] > 0) return true;
    for (int16_t e = 0; e < gShipCount; ++e) {
      if (ShipSide(e) != side && gSightMatrix[k * kMaxShips + e] != 0) return true;
    }
  }
  return false;
}

class ShippedRunTest : public ::testing::Test {
 protected:
  void SetUp() override { dbfix::ArmExitGuard(); }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  static std::vector<std::string> Scenarios() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("SCENARIO")) {
      if (entry.path().extension() == ".SCN") names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // Once a game minute, every member in FORMATION whose guide has held its
  // course long enough for it to close on its station must lie within its
  // arrival radius of the station (20 steps at design speed in tactical
  // movement, 180 in strategic), or within the band the order step holds it
  // at; but for the members it holds still while the guide is at rest.
  static void MeasureStations(int32_t second, StationTrack& track, RunResult& r) {
    for (int16_t side = 0; side < kSideCount; ++side) {
      for (int16_t t = 0; t < kTaskForcesPerSide; ++t) {
        const TaskForce& tf = gTaskForces[side][t];
        const int16_t g = tf.guide;
        if (tf.flagship < 0 || tf.flagship >= kMaxShips || g < 0 || g >= kMaxShips || !AtSea(gShips[g])) continue;
        if (tf.order == ORDER_TACTICAL || InContact(side, t)) {
          track.steadySince[g] = second;
          continue;
        }
        // The stations are placed by the whole degree of the guide's heading.
        const float h = std::floor(gShips[g].heading);
        const int32_t v = gShips[g].orderedSpeed;
        const int8_t st = gShips[g].status;
        if (h != track.lastHeading[g] || v != track.lastSpeed[g] || st != track.lastStatus[g] || second == 1) {
          track.steadySince[g] = second;
        }
        track.lastHeading[g] = h;
        track.lastSpeed[g] = v;
        track.lastStatus[g] = st;
        const bool steadied = second == track.steadySince[g] + 1;
        for (int16_t k = 0; k < gShipCount; ++k) {
          const Ship& s = gShips[k];
          if (k == g || ShipSide(k) != side || s.taskForce != t || !AtSea(s) || s.order != ORDER_FORMATION)
            continue;
          // A member with no speed over its guide's keeps the gap it has.
          if (s.maxSpeed <= gShips[g].orderedSpeed) continue;
          int32_t x = 0;
          int32_t y = 0;
          StationPoint(tf, k, &x, &y);
          const int32_t d = GeoDistApprox(x - s.x, y - s.y);
          if (steadied) {
            track.measureFrom[k] = std::max(second, kSettleSeconds) + SettleTime(tf, side, t, k, d);
          }
          // A member still sailing through the guide's turning points is
          // still in the turn: its station is placed off the track it
          // follows, and it settles on it once past the last of them.
          if (gTrackHistory[k][0].state == kTrackPointSet) {
            track.throughTurn[k] = true;
            continue;
          }
          if (track.throughTurn[k]) {
            track.throughTurn[k] = false;
            track.measureFrom[k] =
                std::max(track.measureFrom[k], std::max(second, kSettleSeconds) + SettleTime(tf, side, t, k, d));
          }
          if (HeldAtRest(side, tf, k, x, y, d)) continue;
          if (second % 60 != 0 || track.steadySince[g] + 1 > second || second < track.measureFrom[k] ||
              track.measureFrom[k] <= track.steadySince[g]) {
            continue;
          }
          ++r.stationChecks;
          const std::string where =
              Where(s, second) + " of " + std::string(tf.name, strnlen(tf.name, sizeof tf.name));
          // A fast-mode pass moves the ships ten game seconds (thirty steps).
          const int32_t steps = gFastMode != 0 ? 30 : 1;
          const int32_t limit =
              std::max(ShipArrivalRadius(k), kStationBand + 3 * steps * ShipStepUnits(s.designMaxSpeed));
          if (d > limit) r.offStation.push_back(where + ": " + std::to_string(d));
          if (d > r.worstStation) {
            r.worstStation = d;
            r.worstWhere = where;
          }
        }
      }
    }
  }

  // One pass of a run held in tactical movement: what the fast-mode test
  // puts over into strategic movement comes back out of it, with the track
  // points that test frees, so that every ship is steered pass by pass for
  // the whole run.
  static void HeldTacticalPass() {
    const bool clockTick = gPassPhase == kPassPhases - 1;
    if (clockTick) std::memcpy(gHeldTracks, gTrackHistory, sizeof gTrackHistory);
    SessionPass();
    gFastMode = 0;
    for (int16_t k = 0; k < gShipCount; ++k) {
      if (gShips[k].status != SHIPSTATUS_OPERATIONAL) continue;
      gShips[k].status = SHIPSTATUS_ACTIVE;
      if (clockTick) std::memcpy(gTrackHistory[k], gHeldTracks[k], sizeof gTrackHistory[k]);
    }
  }

  // With `home`, every ship at sea in no task force sails for home. Ships
  // that leave their forces on the way (detached for damage, or the last
  // afloat of a force) are sent home too, in every run, as a player or the
  // computer's decisions would: on no orders they would sail on over land.
  static void SendLooseShipsHome(const std::vector<Ship>& start, bool home) {
    for (int16_t k = 0; k < gShipCount; ++k) {
      Ship& s = gShips[k];
      if (!AtSea(s) || s.taskForce >= 0 || s.order != ORDER_NONE) continue;
      if (!home && start[k].taskForce < 0) continue;
      if (!ShipSendHome(k)) continue;
      s.order = ORDER_RETURN_TO_BASE;
      s.orderedSpeed = s.maxSpeed;
      const PlotPoint home = gShipPlots[k][0];
      if (GeoSeaLineClear(s.x, s.y, home.x, home.y) == 0) NavFindPath(-1, ShipSide(k), k, home.x, home.y);
    }
  }

  // Loads the battle as a new game of the main menu (side 0, intermediate)
  // and runs it for `seconds`; with `home`, every ship is first sent home,
  // the battle's end date is put off, and the run ends once all are in.
  static RunResult Run(const std::string& name, bool tactical, bool home, int32_t seconds) {
    RunResult r;
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
    DbLoadAll();
    gPlayerSide = 0;
    gDifficulty = 1;
    gUseScenarioSettings = 1;
    // The options of a freshly started program; the other tests of this
    // executable change them. The load sets the automation switches.
    gGameOptions = {0, 1, 0, 0};
    std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\%s", name.c_str());
    if (ScenLoad() != 0) {
      ADD_FAILURE() << name << " did not load";
      return r;
    }
    RandSeed(kSeed);
    gSessionState = SESSION_PLAYING;
    SessionBeginNew();
    if (tactical) {
      for (int16_t k = 0; k < gShipCount; ++k) {
        if (gShips[k].status == SHIPSTATUS_OPERATIONAL) gShips[k].status = SHIPSTATUS_ACTIVE;
      }
    }
    for (int16_t side = 0; side < kSideCount; ++side) {
      for (int16_t t = 0; t < kTaskForcesPerSide; ++t) {
        if (gTaskForces[side][t].flagship < 0) continue;
        ++r.afloatForces;
        if (!home) continue;
        TfSendHome(side, t);
        // A force at anchor is given a speed to sail home at, as a player
        // sending it would.
        TaskForce& tf = gTaskForces[side][t];
        if (tf.orderedSpeed == 0) tf.orderedSpeed = static_cast<int16_t>(gShips[tf.guide].designMaxSpeed / 2);
      }
    }
    r.start.assign(gShips, gShips + gShipCount);
    gTimeLevel = kTimeLevelMax;

    StationTrack track;
    int32_t second = 0;
    GameClock last = gClock;
    while (second < seconds) {
      // A notice or a message pause would hold the game for a player.
      gHoldFlags = 0;
      if (tactical) {
        HeldTacticalPass();
      } else {
        SessionPass();
      }
      // Ships home stay there: the computer's port job would form them into
      // new task forces and send them out again, and a ship still awaited
      // is never formed.
      if (home) {
        for (int16_t k = 0; k < gShipCount; ++k) {
          if (gShips[k].status == SHIPSTATUS_DOCKED) gShips[k].arrivalDelay = kKeptInPort;
        }
      }
      // A battle may reach its end date or be fought out within the run (the
      // player's side all in port ends it too): then one side has nothing
      // left in play, as the end test asks. The ships are watched on to the
      // end of the run.
      if (gSessionState == SESSION_GAME_OVER) {
        if (r.endedAt == 0) {
          r.endedAt = std::max(second, 1);
          EXPECT_TRUE(AtEndDate() || OneSideFoughtOut()) << "the session ended early, at second " << second;
        }
        gSessionState = SESSION_PLAYING;
      }
      if (gClock.second == last.second && gClock.minute == last.minute && gClock.hour == last.hour) continue;
      last = gClock;
      ++second;
      MeasureStations(second, track, r);
      if (second % 60 != 0) continue;
      SendLooseShipsHome(r.start, home);
      CheckShips(second, r);
      if (home && std::none_of(gShips, gShips + gShipCount, AtSea)) break;
    }
    for (int16_t side = 0; side < kSideCount; ++side) {
      for (int16_t t = 0; t < kTaskForcesPerSide; ++t) r.docked += gTaskForces[side][t].flagship < 0 ? 1 : 0;
    }
    r.docked -= kSideCount * kTaskForcesPerSide - r.afloatForces;
    // Ships the fighting left without speed cannot sail home, nor can the
    // rest of a force whose guide it left so.
    for (int16_t side = 0; side < kSideCount; ++side) {
      for (const TaskForce& tf : gTaskForces[side]) r.disabledForces += ForceWithoutSpeed(tf) ? 1 : 0;
    }
    for (int16_t k = 0; k < gShipCount; ++k) {
      if (!AtSea(gShips[k])) continue;
      const int16_t tf = gShips[k].taskForce;
      if (gShips[k].maxSpeed == 0 || (tf >= 0 && ForceWithoutSpeed(gTaskForces[ShipSide(k)][tf]))) {
        ++r.disabledShips;
        continue;
      }
      ++(SurvivorOfBrokenForce(r.start, k) ? r.survivorsLoose : r.shipsAtSea);
    }
    r.ships = Bytes(gShips);
    r.taskForces = Bytes(gTaskForces);
    r.clock = Bytes(gClock);
    r.tracks = Bytes(gTrackHistory);
    ShipFreeAllArrays();
    return r;
  }

  // The message bar draws once a pass; the screen is nowhere.
  support::InGameFolder inGameFolder_;
  support::HeadlessSession session_;
  support::NoStationScreens noScreens_;
};

// No ship at sea, guide, member or alone, on land at any check, and none of
// the player's off the playing area.
void ExpectOnSeaAndInTheArea(const RunResult& r) {
  EXPECT_TRUE(r.onLand.empty()) << r.onLand.size() << " checks ashore, first " << r.onLand.front();
  EXPECT_TRUE(r.membersOnLand.empty()) << r.membersOnLand.size() << " checks of members ashore, first "
                                       << r.membersOnLand.front();
  EXPECT_TRUE(r.leftArea.empty()) << r.leftArea.size() << " checks off the area, first " << r.leftArea.front();
}

TEST_F(ShippedRunTest, AnHourOfEveryScenarioRunsTheSameTwiceAndItsShipsMove) {
  const std::vector<std::string> names = Scenarios();
  ASSERT_FALSE(names.empty());
  for (const bool tactical : {false, true}) {
    for (const std::string& name : names) {
      SCOPED_TRACE(name + (tactical ? " in tactical movement" : " in strategic movement"));
      const RunResult first = Run(name, tactical, false, kHourSeconds);
      if (first.ships.empty()) continue;
      const RunResult second = Run(name, tactical, false, kHourSeconds);
      EXPECT_TRUE(first.ships == second.ships);
      EXPECT_TRUE(first.taskForces == second.taskForces);
      EXPECT_TRUE(first.clock == second.clock);
      EXPECT_TRUE(first.tracks == second.tracks);

      // The player's side moves, and so does every ship at sea that was
      // ordered under way; the computer may hold a task force back until its
      // arrival falls in the mission's hours.
      bool moved[kSideCount] = {};
      const auto* after = reinterpret_cast<const Ship*>(first.ships.data());
      for (size_t k = 0; k < first.start.size(); ++k) {
        const Ship& before = first.start[k];
        const int32_t d = GeoDistApprox(after[k].x - before.x, after[k].y - before.y);
        if (d > 0) moved[ShipSide(int16_t(k))] = true;
        if (AtSea(before) && before.orderedSpeed > 0) {
          EXPECT_GT(d, 0) << before.name << " never moved";
        }
      }
      EXPECT_TRUE(moved[0]);
    }
  }
}

// The shipped battles of the game folder, read as the tests are listed.
std::vector<std::string> ScenarioFiles() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(support::GameFile("SCENARIO"), error)) {
    if (entry.path().extension() == ".SCN") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// One battle in one movement a test, so that the runs share the machine.
class ShippedHomeRunTest : public ShippedRunTest,
                           public ::testing::WithParamInterface<std::tuple<std::string, bool>> {};
class ShippedDayRunTest : public ShippedRunTest,
                          public ::testing::WithParamInterface<std::tuple<std::string, bool>> {};

TEST_P(ShippedDayRunTest, TaskForcesKeepFormationOnTheSeaForADay) {
  const std::string& name = std::get<0>(GetParam());
  const bool tactical = std::get<1>(GetParam());
  const RunResult r = Run(name, tactical, false, kDaySeconds);
  ASSERT_FALSE(r.ships.empty());
  EXPECT_TRUE(r.offStation.empty()) << r.offStation.size() << " checks off station, first " << r.offStation.front();
  ExpectOnSeaAndInTheArea(r);
  // A battle whose task forces are held or fighting all day has no station
  // checks.
  const std::string ended = r.endedAt > 0 ? "battle over in game hour " + std::to_string(r.endedAt / 3600) : "";
  std::printf("%s%s: %s%s%d station checks, %zu off station, worst %d (%s); members ashore at %zu checks\n",
              name.c_str(), tactical ? " tactical" : "", ended.c_str(), ended.empty() ? "" : ", ", r.stationChecks,
              r.offStation.size(),
              r.worstStation, r.worstWhere.c_str(), r.membersOnLand.size());
}

TEST_P(ShippedHomeRunTest, EveryShipSentHomeDocksThereOnSeaAlone) {
  const std::string& name = std::get<0>(GetParam());
  const bool tactical = std::get<1>(GetParam());
  const RunResult r = Run(name, tactical, true, kHomeSeconds);
  ASSERT_FALSE(r.ships.empty());
  EXPECT_EQ(r.docked + r.disabledForces, r.afloatForces);
  EXPECT_EQ(r.shipsAtSea, 0);
  ExpectOnSeaAndInTheArea(r);
  // The stations on the way home are reported: a slow convoy's wing ships,
  // with no speed over the guide's, take long to regain them.
  std::printf("%s%s: %d of %d task forces docked, %d left without speed, %d ships still at sea, %d without "
              "speed, %d survivors of broken-up forces; %d station checks, %zu off station, worst %d (%s); "
              "members ashore at %zu checks\n",
              name.c_str(), tactical ? " tactical" : "", r.docked, r.afloatForces, r.disabledForces, r.shipsAtSea,
              r.disabledShips, r.survivorsLoose, r.stationChecks, r.offStation.size(), r.worstStation,
              r.worstWhere.c_str(), r.membersOnLand.size());
}

std::string BattleAndMovement(const ::testing::TestParamInfo<std::tuple<std::string, bool>>& info) {
  std::string name = std::get<0>(info.param);
  name.resize(name.find('.'));
  return name + (std::get<1>(info.param) ? "Tactical" : "Strategic");
}

INSTANTIATE_TEST_SUITE_P(Battles, ShippedDayRunTest,
                         ::testing::Combine(::testing::ValuesIn(ScenarioFiles()), ::testing::Bool()),
                         BattleAndMovement);
INSTANTIATE_TEST_SUITE_P(Battles, ShippedHomeRunTest,
                         ::testing::Combine(::testing::ValuesIn(ScenarioFiles()), ::testing::Bool()),
                         BattleAndMovement);

// The track history holds the guide's turning points for its formation; a
// scenario load leaves every point free, so that nothing of an earlier
// battle steers the new one's ships.
TEST_F(ShippedRunTest, LoadingAScenarioFreesTheTrackHistory) {
  const std::vector<std::string> names = Scenarios();
  ASSERT_FALSE(names.empty());
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  for (int32_t slot = 0; slot < kShipSlots; ++slot) ShipClearArrays(slot);
  DbLoadAll();
  for (auto& ship : gTrackHistory) {
    for (TrackPoint& p : ship) p = {1, 1, kTrackPointSet};
  }
  std::snprintf(gScratchText, sizeof gScratchText, "SCENARIO\\%s", names.front().c_str());
  ASSERT_EQ(ScenLoad(), 0);
  for (const auto& ship : gTrackHistory) {
    for (const TrackPoint& p : ship) EXPECT_EQ(int32_t{p.state}, int32_t{kTrackPointFree});
  }
  ShipFreeAllArrays();
}

}  // namespace
