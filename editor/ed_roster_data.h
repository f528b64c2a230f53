// The roster's source: per class of the ship database, its ship names.
#pragma once

#include <cstdint>

struct EdRosterClassNames {
  const char* className;  // the class's name in SHIP.DAT
  uint8_t month;          // first in service, 1..12
  uint8_t year;           // two digits, 39..46
  const char* names;      // separated by '|'
};
extern const EdRosterClassNames gEdRosterClasses[];
extern const int32_t gEdRosterClassCount;
