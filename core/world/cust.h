// Customizer settings: 26 rules of the battle, tuned for each side on a
// five-step scale, 0 to 4, with 2 as the normal value. The rules that read
// them live in the simulation and the game core; this module holds the
// values and what the customizer pages show of each setting.
#pragma once

#include <array>
#include <cstdint>

// The settings in file order: the settings file, the saved games and the
// scenarios hold the pairs in this order.
enum CustSetting : int32_t {
  CUST_GUN_ACCURACY = 0,
  CUST_GUN_DAMAGE = 1,
  CUST_TORP_DUD_RATE = 2,
  CUST_TORP_DAMAGE = 3,
  CUST_BOMB_ACCURACY = 4,
  CUST_BOMB_DAMAGE = 5,
  CUST_AIR_TORP_DUD_RATE = 6,
  CUST_AIR_TORP_DAMAGE = 7,
  CUST_DAMAGE_CONTROL = 8,
  CUST_SIGHT_REACTION = 9,
  CUST_STRUCTURAL_DMG = 10,
  CUST_RADAR = 11,
  CUST_READY_TIME = 12,
  CUST_CAP = 13,
  CUST_SEARCH = 14,
  CUST_GROUND_COMBAT = 15,
  CUST_LOADING = 16,
  CUST_UNLOADING = 17,
  CUST_REPAIR = 18,
  CUST_BOMBARDMENT = 19,
  CUST_REINFORCEMENTS = 20,
  CUST_RELOAD_TIME = 21,
  CUST_TORP_EVADE = 22,
  CUST_AAA_EFFECTIVENESS = 23,
  CUST_CAP_RANGE = 24,
  CUST_SUB_OPS = 25,
  CUST_COUNT = 26,
};

inline constexpr int32_t CUST_SIDES = 2;  // 0 Axis, 1 Allied
inline constexpr int32_t CUST_MIN_VALUE = 0;
inline constexpr int32_t CUST_MAX_VALUE = 4;
inline constexpr int32_t CUST_DEFAULT_VALUE = 2;
inline constexpr int32_t CUST_VALUE_COUNT = 5;

// The live values, one int32 pair (side 0, side 1) per setting, in file
// order. They start at the default; files may bring any value.
extern int32_t gCustomizer[CUST_COUNT][CUST_SIDES];
static_assert(sizeof(gCustomizer) == 208, "26 pairs of int32, as the files hold them");

// Sets all 26 pairs to the default, as the program does at start.
void CustSetDefaults();

// The value of a setting for a side, as a rule applies it: kept within
// 0..4, since the files are read without range checks. A setting or side
// outside the table gives the default.
int32_t CustGet(int32_t setting, int32_t side);

// The customizer page that shows a setting.
enum CustPage : int32_t {
  CUST_PAGE_WEAPONS = 1,
  CUST_PAGE_TACTICAL = 2,
  CUST_PAGE_CAMPAIGN = 3,
  CUST_PAGE_AIR_OPS = 4,
};

// The labels of the radio items, value 0 first.
using CustValueLabels = std::array<const char*, CUST_VALUE_COUNT>;

struct CustSettingInfo {
  const char* label;  // the frame's label on its page
  CustPage page;
  CustValueLabels valueLabels;
};

// What the pages show of each setting, by CUST_ number.
extern const CustSettingInfo kCustSettings[CUST_COUNT];
