/*
 * Checks that SndEffectId moves a spoken report's number into a nation's range, taking the nation
 * from the current ship, or from gPlayerSide when gCurrentShip is -1. The tested numbers outside
 * 50 to 69 come back unchanged, and each SndEffectId test sets the globals it depends on first.
 */
#include <gtest/gtest.h>

#include "core/snd.h"
#include "core/world/world.h"

namespace {

TEST(SndEffectId, SpokenReportsTakeTheVoiceOfTheCurrentShipsNation) {
  WorldClear();
  gCurrentShip = 3;
  struct Case {
    int8_t nation;
    int32_t id;
  };
  // German adds 3000, so 55 becomes 3055; British and Russian both add 1000, and nation 7 adds
  // nothing.
  const Case cases[] = {
      {NATION_GERMAN, 3055},  {NATION_ITALIAN, 4055}, {NATION_BRITISH, 1055},
      {NATION_FRENCH, 2055},  {NATION_RUSSIAN, 1055}, {7, 55},
  };
  for (const Case& c : cases) {
    gShips[3].nation = c.nation;
    EXPECT_EQ(SndEffectId(55), c.id) << int(c.nation);
  }
}

TEST(SndEffectId, WithoutCurrentShipTheSideChoosesTheVoice) {
  WorldClear();
  gCurrentShip = -1;
  gPlayerSide = 0;
  EXPECT_EQ(SndEffectId(55), 3055);
  EXPECT_EQ(SndEffectId(50), 3050);
  EXPECT_EQ(SndEffectId(69), 3069);
  gPlayerSide = 1;
  EXPECT_EQ(SndEffectId(55), 1055);
}

TEST(SndEffectId, OtherEffectsAreNeverChanged) {
  WorldClear();
  gCurrentShip = -1;
  for (int32_t id : {1, 8, 49, 70, 93, 1055}) EXPECT_EQ(SndEffectId(id), id);
  // A current ship outside the table changes nothing and reads nothing.
  gCurrentShip = 500;
  EXPECT_EQ(SndEffectId(55), 55);
}

TEST(SndPlayEffect, StartsWithTheSwitchOnAndVolume100) {
  EXPECT_EQ(gSoundOn, 1);
  EXPECT_EQ(gVolume, 100);
  gSoundOn = 0;
  SndPlayEffect(8, 64, 64);  // nothing to play and nothing to fail
  gSoundOn = 1;
  SndPlayEffect(8, 64, 64);
}

}  // namespace
