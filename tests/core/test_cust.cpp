/*
 * Checks the customizer's values, which are held for each setting and side, and the table that
 * describes the settings. Values run from 0 to 4 with 2 as normal; they are stored raw in
 * gCustomizer and brought into range when CustGet reads them. The tests share that one global
 * array, and those that write to it finish with CustSetDefaults, because the first test expects
 * untouched values. The descriptive table is only read.
 */
#include "core/world/cust.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

TEST(Cust, EveryPairStartsAtNormalAndDefaultsRestoreIt) {
  // Runs before any call to CustSetDefaults here, so it tests the values the array starts with.
  for (int32_t s = 0; s < CUST_COUNT; ++s) {
    for (int32_t side = 0; side < CUST_SIDES; ++side) EXPECT_EQ(gCustomizer[s][side], 2) << s;
  }
  gCustomizer[CUST_RADAR][1] = 4;
  gCustomizer[CUST_SUB_OPS][0] = 0;
  CustSetDefaults();
  EXPECT_EQ(gCustomizer[CUST_RADAR][1], 2);
  EXPECT_EQ(gCustomizer[CUST_SUB_OPS][0], 2);
}

TEST(Cust, PairsLieInFileOrderAsTheFilesHoldThem) {
  // The settings file is the 26 pairs written as one block.
  const auto* bytes = reinterpret_cast<const unsigned char*>(gCustomizer);
  gCustomizer[CUST_TORP_EVADE][1] = 3;
  int32_t v;
  // Each setting takes two values of 4 bytes, side 0 first, so side 1 of setting n starts at byte
  // (2n + 1) * 4. For setting 3 that would be byte 28.
  std::memcpy(&v, bytes + (CUST_TORP_EVADE * 2 + 1) * 4, 4);
  EXPECT_EQ(v, 3);
  CustSetDefaults();
}

TEST(Cust, RulesReadValuesKeptWithinTheScale) {
  struct Case {
    int32_t stored;
    int32_t read;
  } cases[] = {{0, 0}, {4, 4}, {3, 3}, {-1, 0}, {5, 4}, {INT32_MIN, 0}, {INT32_MAX, 4}};
  for (const Case& c : cases) {
    // Written straight into the array, past any check, so the limits can only be applied by the
    // read: -1 reads as 0 and 5 as 4.
    gCustomizer[CUST_GUN_DAMAGE][0] = c.stored;  // as a settings file may bring it
    EXPECT_EQ(CustGet(CUST_GUN_DAMAGE, 0), c.read) << c.stored;
    EXPECT_EQ(CustGet(CUST_GUN_DAMAGE, 1), 2);  // the other side is its own
  }
  // A setting or side outside the table reads as normal instead of reaching past the array.
  EXPECT_EQ(CustGet(-1, 0), 2);
  EXPECT_EQ(CustGet(CUST_COUNT, 0), 2);
  EXPECT_EQ(CustGet(CUST_GUN_DAMAGE, 2), 2);
  CustSetDefaults();
}

TEST(Cust, TableGivesLabelsPagesAndScalesInFileOrder) {
  struct Case {
    CustSetting setting;
    const char* label;
    CustPage page;
    const char* lowest;
    const char* highest;
  } cases[] = {
      {CUST_GUN_ACCURACY, "GUN ACCURACY", CUST_PAGE_WEAPONS, "LOWEST", "HIGHEST"},
      {CUST_TORP_DUD_RATE, "TORP DUD RATE", CUST_PAGE_WEAPONS, "NONE", "HIGHEST"},
      {CUST_DAMAGE_CONTROL, "DAMAGE CONTROL", CUST_PAGE_TACTICAL, "SLOWEST", "FASTEST"},
      {CUST_RADAR, "RADAR", CUST_PAGE_TACTICAL, "WORST", "BEST"},
      {CUST_READY_TIME, "READY TIME", CUST_PAGE_AIR_OPS, "LONGEST", "SHORTEST"},
      {CUST_CAP, "CAP ", CUST_PAGE_AIR_OPS, "WEAKEST", "STRONGEST"},
      {CUST_SEARCH, "SEARCH", CUST_PAGE_AIR_OPS, "VERY BAD", "BEST"},
      {CUST_UNLOADING, "UNLOADING", CUST_PAGE_CAMPAIGN, "SLOWEST", "FASTEST"},
      {CUST_RELOAD_TIME, "RELOAD TIME", CUST_PAGE_TACTICAL, "LOWEST", "HIGHEST"},
      {CUST_AAA_EFFECTIVENESS, "AAA EFFECTIVENESS", CUST_PAGE_WEAPONS, "LOWEST", "HIGHEST"},
      {CUST_CAP_RANGE, "CAP RANGE", CUST_PAGE_AIR_OPS, "SHORTEST", "LONGEST"},
      {CUST_SUB_OPS, "SUB OPS", CUST_PAGE_CAMPAIGN, "LOWEST", "HIGHEST"},
  };
  for (const Case& c : cases) {
    // The table is indexed by the setting's number, so an entry out of order shows up as a wrong
    // label.
    const CustSettingInfo& info = kCustSettings[c.setting];
    EXPECT_STREQ(info.label, c.label) << c.setting;
    EXPECT_EQ(info.page, c.page) << c.setting;
    EXPECT_STREQ(info.valueLabels[0], c.lowest) << c.setting;
    EXPECT_STREQ(info.valueLabels[4], c.highest) << c.setting;
  }
  // The wording of the inner steps differs between settings, even where the ends read alike, so
  // they are checked one by one.
  EXPECT_STREQ(kCustSettings[CUST_UNLOADING].valueLabels[1], "SLOWER");
  EXPECT_STREQ(kCustSettings[CUST_LOADING].valueLabels[1], "SLOW");
  EXPECT_STREQ(kCustSettings[CUST_LOADING].valueLabels[3], "FASTER");
  EXPECT_STREQ(kCustSettings[CUST_REPAIR].valueLabels[3], "FAST");
}

TEST(Cust, EveryPageHoldsItsSettingsAndEveryScaleIsCentredOnNormal) {
  int32_t perPage[5] = {};
  for (const CustSettingInfo& info : kCustSettings) {
    // These two have to stop the test, since the page is used as an index into perPage just below.
    ASSERT_GE(info.page, CUST_PAGE_WEAPONS);
    ASSERT_LE(info.page, CUST_PAGE_AIR_OPS);
    ++perPage[info.page];
    EXPECT_STREQ(info.valueLabels[CUST_DEFAULT_VALUE], "NORMAL") << info.label;
    for (const char* label : info.valueLabels) EXPECT_NE(label, nullptr) << info.label;
  }
  // The four counts add up to 9 + 6 + 7 + 4 = 26, one for each pair in the settings file.
  EXPECT_EQ(perPage[CUST_PAGE_WEAPONS], 9);
  EXPECT_EQ(perPage[CUST_PAGE_TACTICAL], 6);
  EXPECT_EQ(perPage[CUST_PAGE_CAMPAIGN], 7);
  EXPECT_EQ(perPage[CUST_PAGE_AIR_OPS], 4);
}

}  // namespace
