// The briefings' data pages read back from the screen: a class's figures in
// their rows and units, the gun and torpedo rows by what the class carries,
// an aircraft's page, and the gun and torpedo pages of each side over a data
// set smaller than the pages' fixed counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/world/db.h"
#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "platform/mem.h"
#include "stations/brief_page.h"
#include "tests/support/brief_fixture.h"
#include "tests/support/db_fixture.h"

namespace {

// One text expected on the screen: x and y are the position handed to TextAt, and text must equal
// the whole string it gives back.
struct Expect {
  int32_t x, y;
  const char* text;
};

class BriefPageTest : public ::testing::Test {
 protected:
  // The order matters. The arena is set up before anything is loaded, and the sample set is
  // altered in memory before it is written out and loaded, so the pages see the altered figures. A
  // test that changes data_ later has to write and load again, as the aircraft page test does.
  void SetUp() override {
    dbfix::ArmExitGuard();
    MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
    data_ = dbfix::SampleDataSet();
    auto& t = data_.types;
    // The gunnery page is expected to show 1999 / 100 = 19: the remainder is cut off, not rounded
    // up to 20.
    t.guns[NATION_GERMAN][0].maxRange = 1999;  // 19 yards
    t.guns[NATION_GERMAN][0].reload = 30;
    // Ranges shrink by 100 here too: 900000 shows as 9000, and 1450099 as 14500 with its last 99
    // dropped. The -1 marks setting 1 as absent, so settings 0 and 2 stand on neighbouring rows, y
    // 158 and 171, with no gap between them.
    t.torpedoes[NATION_BRITISH][0].range[0] = 900000;
    t.torpedoes[NATION_BRITISH][0].range[1] = -1;
    t.torpedoes[NATION_BRITISH][0].range[2] = 1450099;
    t.torpedoes[NATION_BRITISH][0].speed[0] = 45;
    t.torpedoes[NATION_BRITISH][0].speed[2] = 30;
    t.torpedoes[NATION_BRITISH][1] = dbfix::Named<TorpedoType>("MK V");
    for (int32_t& r : t.torpedoes[NATION_BRITISH][1].range) r = -1;  // no speed setting at all
    // Index 2 below means this new type only as long as the sample set holds two British
    // torpedoes. With one range left it takes a single row, 700000 shown as 7000.
    t.torpedoes[NATION_BRITISH].push_back(dbfix::Named<TorpedoType>("MK XII"));
    t.torpedoes[NATION_BRITISH][2].range[1] = t.torpedoes[NATION_BRITISH][2].range[2] = -1;
    t.torpedoes[NATION_BRITISH][2].range[0] = 700000;
    dir_.WriteAll(dbfix::EncodeDataSet(data_));
    DbLoadAll();
  }
  void TearDown() override { dbfix::DisarmExitGuard(); }

  // A mismatch does not stop the loop, so one run reports each wrong text, with its position from
  // the trace.
  void ExpectTexts(const std::vector<Expect>& expected) {
    for (const Expect& e : expected) {
      SCOPED_TRACE(testing::Message() << e.x << "," << e.y);
      EXPECT_EQ(screen_.TextAt(e.x, e.y), e.text);
    }
  }

  // Kept after loading so that a test can change single records and write the set again. dir_ and
  // screen_ are built before SetUp runs, and anew for each test.
  dbfix::DataSet data_;
  dbfix::GameDir dir_;
  support::TextScreen screen_;
};

// A German cruiser with its guns of both types, torpedoes and a seaplane.
Ship FixtureShip() {
  Ship s{};
  s.nation = NATION_GERMAN;
  s.type = SHIPTYPE_CA;
  s.length = 650;
  s.beam = 70;
  s.draught = 21;
  s.displacement = 14500;
  s.complement = 830;
  s.maxSpeed = 32;
  // Four of the teams are in state 0 and four of the pumps below in mode 0. The class page counts
  // just those, hence the two 4s expected at y 200 and 213.
  const int8_t teams[kDcTeamsPerShip] = {0, 0, 1, 0, 2, 0};
  for (int32_t k = 0; k < kDcTeamsPerShip; ++k) s.dcTeams[k].state = teams[k];
  const int8_t pumps[kPumpsPerShip] = {0, -1, 0, 0, 1, 0};
  for (int32_t k = 0; k < kPumpsPerShip; ++k) s.pumps[k].mode = pumps[k];
  // Capacity and consumption are shown differently: 1800.9 is cut to 1800, while 4.37 is rounded
  // to two significant digits, 4.4.
  s.fuelCapacity = 1800.9f;
  s.fuelPerHour = 4.37f;
  s.cruiseSpeed = 15;
  s.cargoCapacity = 0;
  // Armour is held in hundredths of the unit shown: 1234 is 12.34 and appears as 12, 50 appears as
  // 0.5, and 0 as a plain 0.
  s.beltArmour = 1234;
  s.deckArmour = 50;
  s.turretArmour = 0;
  s.mainGunType = 0;
  s.secondaryGunType = 1;
  s.torpedoType = 0;
  const int32_t aa[4] = {0, 12, 8, 16};
  for (int32_t k = 0; k < 4; ++k) s.aaGuns[k] = aa[k];
  s.hangarCapacity = 2;
  s.launchCapacity = 1;
  s.landingCapacity = 0;
  // Type 0 is a real aircraft, so zeroed slots would count as carrying it; they are marked free
  // first. The one used slot is the fourth, which makes the page look past free slots to find it.
  for (AircraftSlot& slot : s.aircraft) slot.type = kAircraftSlotFree;
  s.aircraft[3].type = 0;
  s.aircraft[3].assigned = 3;
  return s;
}

GunMount Mount(int8_t type, int8_t guns) {
  GunMount m{};
  m.gunType = type;
  m.guns = guns;
  return m;
}

TorpMount Tubes(int8_t type, int8_t tubes) {
  TorpMount t{};
  t.torpedoType = type;
  t.tubes = tubes;
  return t;
}

TEST_F(BriefPageTest, TheClassPageShowsEveryFigureInItsRowAndUnit) {
  // The page adds up barrels by gun type, not mounts: type 0 has 2 + 2 = 4 and type 1 has 2 + 1 =
  // 3. The two triple torpedo mounts give 6 in the same way.
  const std::vector<GunMount> guns = {Mount(0, 2), Mount(1, 2), Mount(0, 2), Mount(1, 1)};
  const std::vector<TorpMount> torps = {Tubes(0, 3), Tubes(0, 3)};
  BriefDrawShipColumns(FixtureShip(), guns.data(), 4, torps.data(), 2);
  ExpectTexts({{31, 109, "Class"},          {131, 109, "CA "},   {31, 122, "Length"},      {131, 122, "650"},
               {131, 135, "70"},            {131, 148, "21"},    {131, 161, "14500"},      {131, 174, "830"},
               {131, 187, "32"},            {31, 200, "DC Party"}, {131, 200, "4"},        {131, 213, "4"},
               {131, 226, "1800"},          {131, 239, "4.4"},   {131, 252, "15"},         {131, 265, "0"},
               {31, 291, "Belt Armor"},     {131, 291, "12"},    {131, 304, "0.5"},        {131, 317, "0"},
               {203, 161, "GUNS"},          {203, 174, "11 IN"}, {353, 174, "4"},          {203, 187, "5.9 IN"},
               {353, 187, "3"},             {203, 213, "AA GUNS"}, {203, 226, "V. Large"}, {353, 226, "0"},
               {353, 239, "12"},            {353, 252, "8"},     {203, 265, "Small"},      {353, 265, "16"},
               {203, 291, "TORPS"},         {203, 304, "G7A"},   {353, 304, "6"},          {424, 161, "AIRCRAFT"},
               {424, 174, "Hangar Capacity"}, {574, 174, "2"},   {574, 187, "1"},          {574, 200, "0"},
               {424, 226, "AR 196"},        {574, 226, "3"},     {424, 239, ""}});
}

TEST_F(BriefPageTest, GunAndTorpedoRowsFollowWhatTheClassCarries) {
  struct Case {
    const char* what;
    int8_t main, secondary, torpedoType;
    int32_t torpMounts;
    std::vector<Expect> expected;
  };
  // The mounts stay the same in these cases while the ship's type fields change, so the fields
  // decide which rows appear. A type that is missing or outside the table takes no row, and the
  // next gun moves up to y 174.
  const Case cases[] = {
      {"no main guns: the secondary guns take the first row", -1, 1, 0, 1,
       {{203, 174, "5.9 IN"}, {353, 174, "3"}, {203, 187, ""}}},
      {"no secondary guns", 0, -1, 0, 1, {{203, 174, "11 IN"}, {353, 174, "4"}, {203, 187, ""}}},
      {"a gun type outside the nation's table shows nothing", 9, 1, 0, 1,
       {{203, 174, "5.9 IN"}, {203, 187, ""}}},
      {"a torpedo type but no mounts: only the heading", 0, 1, 0, 0, {{203, 291, "TORPS"}, {203, 304, ""}}},
      {"no torpedo type", 0, 1, -1, 1, {{203, 291, "TORPS"}, {203, 304, ""}}},
  };
  const std::vector<GunMount> guns = {Mount(0, 2), Mount(1, 2), Mount(0, 2), Mount(1, 1)};
  const std::vector<TorpMount> torps = {Tubes(0, 3)};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, texts drawn for the previous case could stand in for ones this case failed to
    // draw.
    screen_.Clear();
    Ship s = FixtureShip();
    s.mainGunType = c.main;
    s.secondaryGunType = c.secondary;
    s.torpedoType = c.torpedoType;
    // The mount count varies but the array stays valid, so a count of 0 alone must keep the
    // torpedo row away.
    BriefDrawShipColumns(s, guns.data(), 4, torps.data(), c.torpMounts);
    ExpectTexts(c.expected);
  }
}

TEST_F(BriefPageTest, TheAircraftPageShowsRoleSpeedsAndEveryMission) {
  AircraftType& r = data_.types.aircraft[NATION_BRITISH][0];
  r.role = 1;
  r.maxSpeedClean = 139;
  r.maxSpeedLoaded = 128;
  r.cruiseSpeed = 90;
  r.cruiseSpeedSecond = 85;
  // Mission ranges are divided by 200000 and cut: 199999 gives 0, 600005 gives 3 and 400000 gives
  // 2. Mission k stands at y 226 + 13 * k, so mission 5 is read at 291 and mission 8 at 330.
  r.missions[0].range = 199999;  // below one mile: 0
  r.missions[8] = {200000 * 3 + 5, 0, 1, 1};
  r.missions[5] = {400000, 0, 4, 2};
  dir_.WriteAll(dbfix::EncodeDataSet(data_));
  DbLoadAll();
  BriefDrawAircraftPage(18, "Range");  // row 18: the first British type
  // The name is centred by its letter count in a field 152 wide: SWORDFISH has 9 letters, so it
  // starts at 246 + 71 = 317.
  const int32_t title = 246 + (152 - 9) / 2;
  ExpectTexts({{title, 127, "SWORDFISH"},  {222, 163, "TYPE"},         {324, 163, "TORPEDO BOMBER"},
               {324, 176, "139/128"},      {222, 189, "CRUISE SPEED"}, {324, 189, "90/85"},
               {145, 213, "MISSION"},      {274, 213, "Range"},        {325, 213, "WEAPON"},
               {443, 213, "COUNT"},        {145, 226, "TRANSFER"},     {275, 226, "0"},
               {325, 226, "NONE"},         {145, 330, "TORPEDO BOMB"}, {275, 330, "3"},
               {325, 330, "TORPEDO"},      {445, 330, "1"},            {275, 291, "2"},
               {325, 291, "1000 LB BOMB"}, {445, 291, "2"}});
}

TEST_F(BriefPageTest, AnAircraftRowWithoutARecordShowsNothing) {
  // Row 1 is the second German type and row 9 the first Italian one: the
  // data set holds neither.
  for (const int32_t row : {1, 9, 44, -1, 45}) {
    SCOPED_TRACE(row);
    // The screen is not cleared between rows, so text drawn by one row would fail the later ones
    // as well.
    BriefDrawAircraftPage(row, "Range");
    EXPECT_TRUE(screen_.RowsBlank(0, 479));
  }
}

TEST_F(BriefPageTest, TheWeaponPagesShowTheNationsOfTheSideWithinTheDataSet) {
  struct Case {
    int32_t side;
    bool torpedoes;
    std::vector<Expect> expected;
  };
  // Both titles have 16 letters, so the same start, 256 + 57 = 313, serves the gun and the torpedo
  // pages.
  const int32_t title = 256 + (130 - 16) / 2;
  const Case cases[] = {
      {0, false,
       {{title, 110, "GUNNERY BRIEFING"}, {57 + (96 - 6) / 2, 130, "GERMAN"}, {272 + (96 - 7) / 2, 130, "ITALIAN"},
        {10, 145, "TYPE"}, {107, 145, "RANGE"}, {160, 145, "RELOAD"}, {11, 158, "11 IN"}, {107, 158, "19"},
        {160, 158, "30"}, {11, 171, "5.9 IN"}, {160, 171, "7"}, {11, 184, ""}, {226, 158, "15 IN"},
        {226, 171, ""}, {439, 145, ""}}},
      {1, false,
       {{57 + (96 - 7) / 2, 130, "BRITISH"}, {272 + (96 - 6) / 2, 130, "FRENCH"},
        {486 + (96 - 7) / 2, 130, "RUSSIAN"}, {440, 158, "12 IN"}, {589, 145, "RELOAD"}}},
      // British torpedoes: a type with settings 0 and 2 takes two rows, a
      // type with none only its name, on which the next type's name stands.
      {1, true,
       {{title, 110, "TORPEDO BRIEFING"}, {160, 145, "SPEED"}, {11, 158, "MK IX"}, {107, 158, "9000"},
        {160, 158, "45"}, {11, 171, ""}, {107, 171, "14500"}, {160, 171, "30"}, {11, 184, "MK XII"},
        {107, 184, "7000"}, {11, 197, ""}, {226, 158, ""}}},
      {0, true, {{11, 158, "G7A"}, {226, 158, ""}, {272 + (96 - 7) / 2, 130, "ITALIAN"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << (c.torpedoes ? " torpedoes" : " guns"));
    screen_.Clear();
    BriefDrawWeaponsPage(c.side, c.torpedoes);
    ExpectTexts(c.expected);
  }
}

TEST_F(BriefPageTest, ArmourAndFuelUseTwoSignificantDigits) {
  const struct {
    // 305 needs an exponent because it has more than two digits before the point. It lies halfway
    // between 300 and 310, and the tie goes to the even digit, giving 3e+02.
    double value;
    const char* text;
  } cases[] = {{12.34, "12"}, {0.5, "0.5"}, {0.0, "0"}, {4.37, "4.4"}, {305.0, "3e+02"}};
  for (const auto& c : cases) {
    char text[32];
    BriefFormatGeneral2(c.value, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

}  // namespace
