/*
 * Builds the table of names that new ships may take, one list per side, and marks names as taken
 * or free. The build looks up a source class by name in the ship database, takes the side from its
 * template's nation, splits the name string and closes the list with entries of class -1. Marking
 * searches from the top to the first such entry, so it needs a finished build. A rebuild frees all
 * names, so earlier claims have to be made again after it.
 */
#include "editor/ed_roster.h"

#include <cstring>

#include "core/world/db.h"
#include "editor/ed_roster_data.h"
#include "editor/ed_scen.h"

ShipNameEntry gEdShipNames[kSideCount][kEdRosterEntries];

namespace {

// The class of the database whose template bears the name, -1 when none.
int32_t FindClass(const char* name, Ship& tmpl) {
  // On success tmpl holds the matching template, from which the build takes nation and type.
  for (int32_t cls = 0; cls < gShipClassCount; ++cls) {
    ShipClassLayout layout;
    if (!DbClassLayout(cls, layout)) continue;
    std::memcpy(&tmpl, DbClassRecord(cls) + layout.templateAt, sizeof tmpl);
    if (std::strncmp(tmpl.name, name, sizeof tmpl.name) == 0) return cls;
  }
  return -1;
}

void Mark(int32_t side, int32_t slot, int32_t mark) {
  if (side < 0 || side >= kSideCount || slot < 0 || slot >= kEdShipSlots) return;
  const char* name = gEdShips[side][slot].name;
  for (ShipNameEntry& e : gEdShipNames[side]) {
    if (e.shipClass == -1) return;
    if (std::strncmp(e.name, name, sizeof e.name) == 0) {
      e.freeMark = mark;
      return;
    }
  }
}

}  // namespace

void EdRosterBuild() {
  int32_t used[kSideCount] = {0, 0};
  // Clearing first also terminates the names: at most 21 of the 22 bytes are copied later, so the
  // last one stays 0.
  std::memset(gEdShipNames, 0, sizeof gEdShipNames);
  for (int32_t i = 0; i < gEdRosterClassCount; ++i) {
    const EdRosterClassNames& source = gEdRosterClasses[i];
    Ship tmpl;
    const int32_t cls = FindClass(source.className, tmpl);
    if (cls < 0 || tmpl.nation < 0 || tmpl.nation >= kNationCount) continue;
    const int32_t side = gNationSide[tmpl.nation];
    for (const char* at = source.names; *at != '\0';) {
      const char* end = std::strchr(at, '|');
      const size_t length = end != nullptr ? static_cast<size_t>(end - at) : std::strlen(at);
      // One entry always stays for the end marker.
      if (used[side] < kEdRosterEntries - 1) {
        ShipNameEntry& e = gEdShipNames[side][used[side]++];
        e.freeMark = -1;
        e.category = tmpl.type;
        e.shipClass = cls;
        std::memcpy(e.name, at, length < sizeof e.name - 1 ? length : sizeof e.name - 1);
        e.month = source.month;
        e.year = source.year;
      }
      // Steps over the separator: "A|BC" advances by 2 and again by 2, onto the terminator that
      // ends the loop.
      at += length + (end != nullptr ? 1 : 0);
    }
  }
  for (int32_t side = 0; side < kSideCount; ++side) {
    for (int32_t k = used[side]; k < kEdRosterEntries; ++k) {
      gEdShipNames[side][k].freeMark = -1;
      gEdShipNames[side][k].shipClass = -1;
    }
  }
}

void EdRosterFreeAll() {
  for (auto& side : gEdShipNames) {
    for (ShipNameEntry& e : side) e.freeMark = -1;
  }
}

void EdRosterClaim(int32_t side, int32_t slot) { Mark(side, slot, 0); }
void EdRosterRelease(int32_t side, int32_t slot) { Mark(side, slot, -1); }
