// The scenario the editor holds: the blocks of a scenario file kept in
// memory, with each side's ships in slots of their own (side s's ships in
// its slots first..last, from 0) and the task forces' flagship and guide
// counted within their side. Saving turns them into a file image and
// loading takes one apart; the customizer pairs live in gCustomizer, which
// the CUSTOMIZER dialog edits.
#pragma once

#include <cstdint>

#include "core/world/calendar.h"
#include "core/world/scenfile.h"

inline constexpr int32_t kEdShipSlots = kMaxShips;  // per side in memory
inline constexpr int32_t kEdNewShipSpare = 100000;

// The header's single fields.
extern int32_t gEdMapId;  // THEATRE_ of the scenario
extern char gEdDescription[kScenarioDescriptionLines][kScenarioLineChars];
extern CalendarDate gEdStart;
extern CalendarDate gEdEnd;
extern int32_t gEdVersion;
extern int16_t gEdFileRange[4];  // as the header gives them: side 0 first, last, side 1 first, last
extern int16_t gEdShipCount;

// Each side's ships and its used slots (first, last; -1 -1 without ships).
extern ScenarioShip gEdShips[kSideCount][kEdShipSlots];
extern int16_t gEdSideRange[kSideCount][2];

// Every other block in file order. Its customizer block is not used: the
// pairs are in gCustomizer. Its radar bytes are the ships' grades by side x
// 200 + slot.
extern ScenarioTail gEdTail;

// The selection the editing screens share: the side being edited, the
// current base, task force (-1 none), ship (-1 none) and submarine patrol.
extern uint8_t gEdSide;
extern int32_t gEdBase;
extern int32_t gEdTf;
extern int16_t gEdShip;
extern int32_t gEdSub;

// Set when the map pane's land image must be drawn again.
extern int32_t gEdMapStale;

// The start values of a ship slot (with its radar bytes) and a task force.
void EdShipSlotReset(int32_t side, int32_t slot);
void EdTfSlotReset(int32_t side, int32_t slot);

// Copies the built-in theatre of gEdMapId into the scenario: with the bases
// (EdTheatreDefaultsLoad), or only the watch points, areas, patrol points
// and routes (EdTheatreTablesReload). A map id outside 0..4 copies nothing.
void EdTheatreDefaultsLoad();
void EdTheatreTablesReload();

// Loads the land map, path grid and display map of gEdMapId, releasing
// what the last load took first, so that the arena does not grow from one
// scenario to the next.
void EdLoadTheatreMaps();

// Makes the current scenario new and empty on gEdMapId.
void EdScenarioReset();

// The scenario's base count, never more than the 18 records.
int32_t EdBaseCount();

// The first base of the side in table order (its nation's side), 0 when
// the side has none.
int32_t EdBaseFirstOfSide(int32_t side);

// Converts the 20 task forces' flagship and guide fields between indices
// within the side and file-wide indices (the side's first file index added
// or taken off; -1 stays).
void EdTfIndicesToFile();
void EdTfIndicesFromFile();

// Number of ships of a side (last - first + 1, 0 without ships).
int32_t EdSideShipCount(int32_t side);
