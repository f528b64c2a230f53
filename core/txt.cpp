#include "core/txt.h"

#include <cstdio>
#include <cstring>

#include "core/geo.h"
#include "core/sight.h"
#include "core/words.h"
#include "core/world.h"

char gLabelText[TXT_LABEL_SIZE];

namespace {

constexpr int32_t kIdentTypeAge = 60;   // the type shows from here
constexpr int32_t kIdentNameAge = 120;  // the name shows from here

// Copies at most 21 characters of the composed text into gLabelText.
char* SetLabel(const char* text) {
  std::strncpy(gLabelText, text, TXT_LABEL_SIZE - 1);
  gLabelText[TXT_LABEL_SIZE - 1] = '\0';
  return gLabelText;
}

}  // namespace

char* TxtShipLabel(int16_t viewer, int16_t ship) {
  if (ship < 0 || ship >= kMaxShips) return SetLabel("");
  const Ship& s = gShips[ship];
  // The type word ends in a blank, so a blank more stands between it and
  // the name. The name field need not hold its terminator.
  const char* type = s.type >= 0 && s.type < kShipTypeCount ? WordText(kWordShipType + s.type) : "";
  char text[64];
  const int32_t age = gShipIdentAge[ship];
  if (ShipSide(ship) == viewer || gDifficulty == 0 || age >= kIdentNameAge) {
    std::snprintf(text, sizeof text, "%s %.*s ", type, static_cast<int>(sizeof s.name), s.name);
  } else if (age < kIdentTypeAge) {
    std::snprintf(text, sizeof text, "SHIP %d", static_cast<int>(gShipContactNo[ship]));
  } else {
    std::snprintf(text, sizeof text, "SHIP %d %s", static_cast<int>(gShipContactNo[ship]), type);
  }
  return SetLabel(text);
}
