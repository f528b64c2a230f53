// The vocabulary table: the words by which the game shows its enumeration
// values (orders, missions, formations, fire and damage states, compartment
// contents, ship types, air missions and states, weather, aircraft roles and
// loads, base facilities). A value's word is gWordTable[first entry of its
// group + value]; the texts are constant and shared.
#pragma once

#include <cstdint>

inline constexpr int32_t kWordCount = 387;

extern const char* const gWordTable[kWordCount];

// First entries of the groups.
inline constexpr int32_t kWordPump = 0;               // + PUMP_
inline constexpr int32_t kWordTfMission = 3;          // + TFMISSION_
inline constexpr int32_t kWordOrder = 9;              // + ORDER_
inline constexpr int32_t kWordFormation = 28;         // + FORMATION_
inline constexpr int32_t kWordCellStateNone = 32;     // "NONE", ahead of the cell states
inline constexpr int32_t kWordCellState = 33;         // + CELLSTATE_
inline constexpr int32_t kWordFire = 36;              // + FIRE_
inline constexpr int32_t kWordCellShort = 40;         // + CELL_, four characters each
inline constexpr int32_t kWordCellLong = 171;         // + CELL_
inline constexpr int32_t kWordShipType = 302;         // + SHIPTYPE_, with a trailing blank
inline constexpr int32_t kWordAirMission = 310;       // + AIRMISSION_
inline constexpr int32_t kWordAirMissionShort = 320;  // + AIRMISSION_
inline constexpr int32_t kWordAirState = 330;         // + AIRSTATE_ 0..9
inline constexpr int32_t kWordWind = 340;             // + wind force 0..12
inline constexpr int32_t kWordCloud = 353;            // + cloud cover 0..3
inline constexpr int32_t kWordWeaponLoad = 357;       // + aircraft weapon load 0..5
inline constexpr int32_t kWordAircraftRole = 363;     // + aircraft role 0..9
inline constexpr int32_t kWordPortKind = 373;         // + port facility kind 0..3
inline constexpr int32_t kWordRunway = 378;           // + runway length -1..2
inline constexpr int32_t kWordAirfieldDamage = 381;   // + airfield damage 0..2
inline constexpr int32_t kWordAirfieldFacilities = 384;  // + facilities 0..2

// The word of a table entry, or "" for an entry outside the table, so that a
// stray value read from a file shows nothing instead of reading past the end.
const char* WordText(int32_t entry);
