/*
 * Checks the table of display words, which is addressed by a group's base entry plus a value
 * within the group. The tests pin the table's size, sample its groups by exact text, and compare
 * direct reads with WordText, which also has to cope with entries outside the table.
 */
#include "core/world/words.h"
#include "core/world/world.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(Words, EveryEntryHasAText) {
  // The size is a literal, so adding or dropping a word fails here even if kWordCount moves along
  // with the table. The loop then catches null entries.
  EXPECT_EQ(sizeof(gWordTable) / sizeof(gWordTable[0]), 387u);
  for (int32_t i = 0; i < kWordCount; ++i) {
    ASSERT_NE(gWordTable[i], nullptr) << "entry " << i;
  }
}

// First and last entry of every group, plus the edge cases the table is known
// for; a group shifted by one entry fails here.
TEST(Words, GroupEntries) {
  // Entries are written as base plus enumerator where one exists, so a renumbered enumerator fails
  // as surely as a moved word.
  struct Case {
    int32_t entry;
    const char* text;
  };
  // Neighbouring groups may number differently: offset 5 is "TR00" in the short compartment names
  // but "TURRET 1" in the long ones. The runway group is also read at -1, which gives "NONE", so
  // the entry just before its base belongs to it. The bare 386 pins the last of the 387 entries by
  // absolute position.
  const Case cases[] = {
      {kWordPump + PUMP_READY, "READY"},
      {kWordPump + PUMP_IN, "PUMP IN"},
      {kWordTfMission + TFMISSION_BOMBARD, "BOMBARD"},
      {kWordTfMission + TFMISSION_COMPLETED, "COMPLETED"},
      {kWordOrder + ORDER_NONE, "NONE"},
      {kWordOrder + ORDER_FORMATION, "FORMATION"},
      {kWordOrder + ORDER_RETURN_TO_BASE, "RETURN TO BASE"},
      {kWordOrder + ORDER_BOMBARDING, "BOMBARDING"},
      {kWordOrder + ORDER_FORMATION2, "FORMATION"},
      {kWordFormation + FORMATION_CUSTOM, "CUSTOM"},
      {kWordFormation + FORMATION_AA_DEFENSE, "AA DEFENSE"},
      {kWordCellStateNone, "NONE"},
      {kWordCellState, "NORMAL"},
      {kWordCellState + 2, "DESTROYED"},
      {kWordFire, "NO FIRE"},
      {kWordFire + 3, "MAJOR FIRE"},
      {kWordCellShort, "SSSS"},
      {kWordCellShort + 1, "oooo"},
      {kWordCellShort + 2, "    "},
      {kWordCellShort + 5, "TR00"},
      {kWordCellShort + 34, "TR29"},
      {kWordCellShort + 45, "MAG0"},
      {kWordCellShort + 118, "SCR4"},
      {kWordCellShort + 130, "HGR3"},
      {kWordCellLong, "SUPERSTRUCTURE"},
      {kWordCellLong + 1, "oooo"},
      {kWordCellLong + 2, "EMPTY"},
      {kWordCellLong + 5, "TURRET 1"},
      {kWordCellLong + 34, "TURRET 30"},
      {kWordCellLong + 45, "MAGAZINE 1"},
      {kWordCellLong + 119, "RUDDER 1"},
      {kWordCellLong + 122, "STEERING GEAR 2"},
      {kWordCellLong + 126, "CATAPULT 4"},
      {kWordCellLong + 127, "HANGAR"},
      {kWordCellLong + 130, "HANGAR"},
      {kWordShipType + SHIPTYPE_BB, "BB "},
      {kWordShipType + SHIPTYPE_CL, "CL "},
      {kWordShipType + SHIPTYPE_CL2, "CL "},
      {kWordShipType + SHIPTYPE_CS, "CS "},
      {kWordAirMission, "TRANSFER"},
      {kWordAirMission + 9, "SHADOW"},
      {kWordAirMissionShort, "TRNSFR"},
      {kWordAirMissionShort + 7, "BOMB"},
      {kWordAirMissionShort + 9, "SHDW"},
      {kWordAirState, "NONE"},
      {kWordAirState + 9, "TACTICAL"},
      {kWordWind, "CALM"},
      {kWordWind + 12, "CYCLONE"},
      {kWordCloud, "CLEAR"},
      {kWordCloud + 3, "OVERCAST"},
      {kWordWeaponLoad, "NONE"},
      {kWordWeaponLoad + 5, "2000 LB BOMB"},
      {kWordAircraftRole, "FIGHTER"},
      {kWordAircraftRole + 9, "FLOAT RECCE"},
      {kWordPortKind, "SEAPLANE BASE"},
      {kWordPortKind + 3, "PORT/AIRFIELD"},
      {kWordRunway - 1, "NONE"},
      {kWordRunway + 2, "LONG"},
      {kWordAirfieldDamage, "UNDAMAGED"},
      {kWordAirfieldDamage + 2, "OUT OF ACTION"},
      {kWordAirfieldFacilities, "PRIMITIVE"},
      {kWordAirfieldFacilities + 2, "ADVANCED"},
      {386, "ADVANCED"},
  };
  for (const Case& c : cases) {
    // The direct read proves the table's content, the second that WordText returns the same entry
    // unshifted.
    EXPECT_STREQ(gWordTable[c.entry], c.text) << "entry " << c.entry;
    EXPECT_STREQ(WordText(c.entry), c.text) << "entry " << c.entry;
  }
}

TEST(Words, ShortCompartmentNamesAreFourCharacters) {
  // The bounds rely on the long names following the short ones directly; a group put between them
  // would be tested for width too. The blank name passes because it is four spaces, not an empty
  // string.
  for (int32_t i = kWordCellShort; i < kWordCellLong; ++i) {
    EXPECT_EQ(std::strlen(gWordTable[i]), 4u) << "entry " << i;
  }
}

TEST(Words, EntryOutsideTheTableHasNoText) {
  // kWordCount is the first entry past the end. The result must be an empty string and not null,
  // since EXPECT_STREQ tells the two apart.
  for (int32_t entry : {-1, -1000, kWordCount, kWordCount + 1}) {
    EXPECT_STREQ(WordText(entry), "") << "entry " << entry;
  }
}

}  // namespace
