// A computer carrier's torpedo strike from readying to the hits: the
// task-force air operations ready and launch it, the group flies to its
// contact, its aircraft run in under the squadron's anti-aircraft fire and
// drop, and the torpedoes run. The sighting pass's part, sending the
// aircraft out once the group is over its target, is played by the test.
#include "air_fixture.h"
#include "combat_fixture.h"
#include "sim/ai.h"
#include "sim/torp.h"

namespace simtest {
namespace {

// Side 0 has ships 0 to 2, so the carrier is the first ship of side 1.
constexpr int16_t kCarrier = 3;
constexpr uint8_t kTorpedoType = 1;

// The fixture sets a battleship and two destroyers against one carrier that has only torpedo
// bombers. Run drives the passes and the clock by hand and gathers an Outcome, which the test
// judges at the end.
class AirStrikeTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    for (int32_t n = 0; n < kNationCount; ++n) {
      types_[n] = {TestAircraft("FIGHTER"), TestAircraft("TORPEDO")};
      types_[n][kTorpedoType].role = 1;
      // The global table points into the fixture's vectors, so they must not be resized once this
      // is set.
      gAircraftTypes[n] = types_[n].data();
      gAircraftTypeCount[n] = 2;
    }
    AirClearTables();
    for (auto& side : gContacts)
      for (Contact& c : side) c.state = kContactFree;
    // With no bases and all contacts freed, the carrier is the only source of aircraft and the
    // contact made below is its only target.
    gBaseCount = 0;
    for (Base& b : gBases) b.state = -1;
    SetSides(3, 1);
    for (int16_t i = 0; i < 3; ++i) {
      Ship& s = MakeShip(i, kCentreX + i * 60000, kCentreY);
      s.nation = NATION_GERMAN;
      s.type = i == 0 ? SHIPTYPE_BB : SHIPTYPE_DD;
      s.length = i == 0 ? 2400 : 1100;
      for (int32_t c = 0; c < 4; ++c) s.aaGuns[c] = 40;
      Grid(i, 2, 2, 4, CELL_SUPERSTRUCTURE, 0);
      Systems(i);
      gShipContactFlag[i] = 1;
    }
    // The carrier starts 9000000 from the battleship, well outside the 3000000 at which Run sends
    // the attack in, so the group has to fly most of the way first.
    Ship& cv = MakeShip(kCarrier, kCentreX, kCentreY - 9000000);
    cv.nation = NATION_BRITISH;
    cv.type = SHIPTYPE_CV;
    cv.hangarCapacity = 40;
    for (AircraftSlot& a : cv.aircraft) a = {kAircraftSlotFree, 0, 0, 0, 0, 255};
    // All 24 aircraft start in the hangar with no mission, so the strike must go through the whole
    // readying before it can launch.
    cv.aircraft[0] = {kTorpedoType, 24, 0, 0, 24, 255};
    Grid(kCarrier, 2, 2, 4, CELL_SUPERSTRUCTURE, 0);
    Systems(kCarrier);
    MakeTf(1, 0, {kCarrier}, FORMATION_LINE_AHEAD);
    Contact& c = gContacts[0][0];
    c.state = 0;
    // The contact lies exactly on the battleship's position, so a group that reaches its contact
    // is also over ship 0.
    c.x = kCentreX;
    c.y = kCentreY;
    c.reported[1] = 1;
    gCustomizer[CUST_AIR_TORP_DUD_RATE][1] = 0;
  }

  std::vector<AircraftType> types_[kNationCount];

  struct Outcome {
    bool launched = false, attacked = false;
    int32_t dropped = 0, lostToFlak = 0, damage = 0;
    std::vector<uint8_t> groups;
  };

  // Game seconds from 10:05:00, six passes each.
  Outcome Run(int32_t seconds) {
    Outcome o;
    // A fixed seed repeats the same random draws on each run, which keeps the flak and torpedo
    // results stable.
    RandSeed(4242);
    // The start is on a five-minute mark in daylight, when air operations take decisions, so
    // readying can begin at once.
    gClock = {0, 5, 10, 1, 0, 1};
    testing::internal::CaptureStderr();
    for (int32_t s = 0; s < seconds; ++s) {
      for (int32_t phase = 0; phase < kPassPhases; ++phase) {
        gPassPhase = phase;
        if (phase == 0) {
          AirCarrierReadiness(kCarrier);
          if (gClock.second % 10 == 0) AiTfAirOperations(1, 0);
        }
        if (phase == 1) {
          AirUpdateGroups();
          AirFlakFire();
        }
        // Aircraft move in phases 0, 2 and 4 while torpedoes run in each phase.
        if (phase % 2 == 0) AirFlyAircraft();
        TorpRunAll();
      }
      for (int16_t g = 0; g < kAirGroupsPerSide; ++g) {
        const AirGroup group = gAirGroups[1][g];
        if (group.state == kAirSlotFree || group.mission != AIRMISSION_TORPEDO_BOMB) continue;
        o.launched = true;
        // This is checked once a game second, so the attack is ordered again for as long as the
        // group stays in one of these states and within range.
        if (group.flightState == AIRSTATE_SWEEP || group.flightState == AIRSTATE_ATTACK) {
          if (GeoDistApprox(gShips[0].x - group.x, gShips[0].y - group.y) < 3000000) {
            AirLaunchAttackOnShip(1, g, 0);
            o.attacked = true;
          }
        }
      }
      // Only seconds and minutes are carried over. The 3300 seconds the test asks for end at
      // 11:00, far from the end of the day.
      if (++gClock.second == 60) {
        gClock.second = 0;
        if (++gClock.minute == 60) {
          gClock.minute = 0;
          ++gClock.hour;
        }
        AirTickEndurance();
        AirTickFlightEndurance();
      }
    }
    testing::internal::GetCapturedStderr();
    // Reading from slot 0 to the write position counts every message only while the ring has not
    // wrapped.
    for (int16_t k = 0; k < gMsgWritePos; ++k) o.lostToFlak += gMsgRing[k].code == MSG_SHOT_DOWN_BY_FLAK;
    for (int16_t i = 0; i < 3; ++i) o.damage += gShips[i].damage;
    o.groups.assign(reinterpret_cast<const uint8_t*>(gAirGroups),
                    reinterpret_cast<const uint8_t*>(gAirGroups) + sizeof gAirGroups);
    return o;
  }
};

TEST_F(AirStrikeTest, TorpedoStrikeIsReadiedLaunchedAndRunsInUnderFlak) {
  const Outcome o = Run(2400 + 900);
  EXPECT_TRUE(o.launched);
  EXPECT_TRUE(o.attacked);
  EXPECT_GT(o.lostToFlak, 0);
  EXPECT_GT(o.damage, 0);
  // Two separate records must agree: the side's loss counter and the number of shot-down messages.
  EXPECT_EQ(gAircraftLost[1], o.lostToFlak) << "no fighters: every loss is to flak";
}

}  // namespace
}  // namespace simtest
