/*
 * Holds the live customizer values and the fixed table of what the pages show for each setting.
 * Both arrays are indexed by the same CUST_ number, so their rows must stay in step with the enum.
 * Values from files go into the live array unchecked; CustGet limits them on the way out, so a
 * rule should read through it rather than index the array.
 */
#include "core/world/cust.h"

// One pair per setting, written out in full: a missing pair would start at 0, the lowest step, and
// not at the normal 2.
int32_t gCustomizer[CUST_COUNT][CUST_SIDES] = {
    {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2},
    {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2},
};

namespace {

// The two scales that many settings share.
constexpr CustValueLabels kLowestHighest = {"LOWEST", "LOWER", "NORMAL", "HIGHER", "HIGHEST"};
// For settings whose value 0 reads as no effect at all and not as a weak one.
constexpr CustValueLabels kNoneHighest = {"NONE", "LOW", "NORMAL", "HIGH", "HIGHEST"};

}  // namespace

// Position alone ties a row to its setting. Rows are not grouped by page: RELOAD TIME, row 21,
// goes back to the tactical page, so a new row belongs at its CUST_ number.
const CustSettingInfo kCustSettings[CUST_COUNT] = {
    {"GUN ACCURACY", CUST_PAGE_WEAPONS, kLowestHighest},
    {"GUN DAMAGE", CUST_PAGE_WEAPONS, kLowestHighest},
    {"TORP DUD RATE", CUST_PAGE_WEAPONS, kNoneHighest},
    {"TORP DAMAGE", CUST_PAGE_WEAPONS, kLowestHighest},
    {"BOMB ACCURACY", CUST_PAGE_WEAPONS, kLowestHighest},
    {"BOMB DAMAGE", CUST_PAGE_WEAPONS, kLowestHighest},
    {"AIR TORP DUD RATE", CUST_PAGE_WEAPONS, kNoneHighest},
    {"AIR TORP DAMAGE", CUST_PAGE_WEAPONS, kLowestHighest},
    {"DAMAGE CONTROL", CUST_PAGE_TACTICAL, CustValueLabels{"SLOWEST", "SLOW", "NORMAL", "FAST", "FASTEST"}},
    {"SIGHT REACTION", CUST_PAGE_TACTICAL, kLowestHighest},
    {"STRUCTURAL DMG", CUST_PAGE_TACTICAL, kNoneHighest},
    {"RADAR", CUST_PAGE_TACTICAL, CustValueLabels{"WORST", "POOR", "NORMAL", "GOOD", "BEST"}},
    {"READY TIME", CUST_PAGE_AIR_OPS, CustValueLabels{"LONGEST", "LONGER", "NORMAL", "SHORTER", "SHORTEST"}},
    {"CAP ", CUST_PAGE_AIR_OPS, CustValueLabels{"WEAKEST", "WEAKER", "NORMAL", "STRONG", "STRONGEST"}},
    {"SEARCH", CUST_PAGE_AIR_OPS, CustValueLabels{"VERY BAD", "POOR", "NORMAL", "GOOD", "BEST"}},
    {"GROUND COMBAT", CUST_PAGE_CAMPAIGN, kLowestHighest},
    {"LOADING", CUST_PAGE_CAMPAIGN, CustValueLabels{"SLOWEST", "SLOW", "NORMAL", "FASTER", "FASTEST"}},
    {"UNLOADING", CUST_PAGE_CAMPAIGN, CustValueLabels{"SLOWEST", "SLOWER", "NORMAL", "FASTER", "FASTEST"}},
    {"REPAIR", CUST_PAGE_CAMPAIGN, CustValueLabels{"SLOWEST", "SLOW", "NORMAL", "FAST", "FASTEST"}},
    {"BOMBARDMENT", CUST_PAGE_CAMPAIGN, kLowestHighest},
    {"REINFORCEMENTS", CUST_PAGE_CAMPAIGN, CustValueLabels{"SLOWEST", "SLOW", "NORMAL", "FASTER", "FASTEST"}},
    {"RELOAD TIME", CUST_PAGE_TACTICAL, kLowestHighest},
    {"TORP EVADE", CUST_PAGE_TACTICAL, CustValueLabels{"SLOWEST", "SLOWER", "NORMAL", "FASTER", "FASTEST"}},
    {"AAA EFFECTIVENESS", CUST_PAGE_WEAPONS, kLowestHighest},
    {"CAP RANGE", CUST_PAGE_AIR_OPS, CustValueLabels{"SHORTEST", "SHORTER", "NORMAL", "LONGER", "LONGEST"}},
    {"SUB OPS", CUST_PAGE_CAMPAIGN, kLowestHighest},
};

void CustSetDefaults() {
  for (auto& pair : gCustomizer) {
    for (int32_t& value : pair) value = CUST_DEFAULT_VALUE;
  }
}

int32_t CustGet(int32_t setting, int32_t side) {
  // Must come before the array read, which has no bounds check of its own.
  if (setting < 0 || setting >= CUST_COUNT || side < 0 || side >= CUST_SIDES) return CUST_DEFAULT_VALUE;
  const int32_t value = gCustomizer[setting][side];
  // Only the returned copy is limited: a stored 7 reads as 4 and a stored -3 as 0, while the array
  // keeps what the file brought.
  if (value < CUST_MIN_VALUE) return CUST_MIN_VALUE;
  if (value > CUST_MAX_VALUE) return CUST_MAX_VALUE;
  return value;
}
