// The words by which the game shows its enumeration values.
#include "core/world/words.h"

// Unsized here so that the compiler holds the count to the declaration's.
const char* const gWordTable[] = {
    // 0: PUMP_
    "READY", "PUMP OUT", "PUMP IN",
    // 3: TFMISSION_
    "BOMBARD", "TRANSPORT", "SURFACE ATTACK", "DEFEND BASE", "CARRIER OPS",
    "COMPLETED",
    // 9: ORDER_
    "NONE", "FORMATION", "FOLLOW", "TORP ATTACK", "TORP EVADE", "SHADOW",
    "RUNAWAY", "FOLLOW PLOT", "GO TO POSITION", "RETURN TO BASE", "PATROL LINE",
    "PATROL BOX", "INTERCEPT", "TACTICAL", "AVOID OBSTACLE", "REFUELING",
    "UNLOADING", "BOMBARDING", "FORMATION",
    // 28: FORMATION_
    "CUSTOM", "LINE AHEAD", "LINE ABREAST", "AA DEFENSE",
    // 32: NONE, then CELLSTATE_
    "NONE", "NORMAL", "DAMAGED", "DESTROYED",
    // 36: FIRE_
    "NO FIRE", "MINOR FIRE", "SERIOUS FIRE", "MAJOR FIRE",
    // 40: compartment contents, short names
    "SSSS", "oooo", "    ", "BRG0", "BRG1", "TR00", "TR01", "TR02", "TR03",
    "TR04", "TR05", "TR06", "TR07", "TR08", "TR09", "TR10", "TR11", "TR12",
    "TR13", "TR14", "TR15", "TR16", "TR17", "TR18", "TR19", "TR20", "TR21",
    "TR22", "TR23", "TR24", "TR25", "TR26", "TR27", "TR28", "TR29", "TT00",
    "TT01", "TT02", "TT03", "TT04", "TT05", "TT06", "TT07", "TT08", "TT09",
    "MAG0", "MAG1", "MAG2", "MAG3", "MAG4", "MAG5", "MAG6", "MAG7", "MAG8",
    "MAG9", "DR00", "DR01", "DR02", "DR03", "DR04", "DR05", "DR06", "DR07",
    "DR08", "DR09", "BL00", "BL01", "BL02", "BL03", "BL04", "BL05", "BL06",
    "BL07", "BL08", "BL09", "BL10", "BL11", "BL12", "BL13", "BL14", "BL15",
    "BL16", "BL17", "BL18", "BL19", "EN00", "EN01", "EN02", "EN03", "EN04",
    "EN05", "EN06", "EN07", "EN08", "EN09", "EN10", "EN11", "EN12", "EN13",
    "EN14", "EN15", "EN16", "EN17", "EN18", "EN19", "FNL0", "FNL1", "FNL2",
    "FNL3", "SFT0", "SFT1", "SFT2", "SFT3", "SFT4", "SCR0", "SCR1", "SCR2",
    "SCR3", "SCR4", "RDR0", "RDR1", "STG0", "STG1", "CAT0", "CAT1", "CAT2",
    "CAT3", "HGR0", "HGR1", "HGR2", "HGR3",
    // 171: compartment contents, long names
    "SUPERSTRUCTURE", "oooo", "EMPTY", "MAIN BRIDGE", "SECONDARY BRIDGE",
    "TURRET 1", "TURRET 2", "TURRET 3", "TURRET 4", "TURRET 5", "TURRET 6",
    "TURRET 7", "TURRET 8", "TURRET 9", "TURRET 10", "TURRET 11", "TURRET 12",
    "TURRET 13", "TURRET 14", "TURRET 15", "TURRET 16", "TURRET 17",
    "TURRET 18", "TURRET 19", "TURRET 20", "TURRET 21", "TURRET 22",
    "TURRET 23", "TURRET 24", "TURRET 25", "TURRET 26", "TURRET 27",
    "TURRET 28", "TURRET 29", "TURRET 30", "TORP MOUNT 1", "TORP MOUNT 2",
    "TORP MOUNT 3", "TORP MOUNT 4", "TORP MOUNT 5", "TORP MOUNT 6",
    "TORP MOUNT 7", "TORP MOUNT 8", "TORP MOUNT 9", "TORP MOUNT 10",
    "MAGAZINE 1", "MAGAZINE 2", "MAGAZINE 3", "MAGAZINE 4", "MAGAZINE 5",
    "MAGAZINE 6", "MAGAZINE 7", "MAGAZINE 8", "MAGAZINE 9", "MAGAZINE 10",
    "DIRECTOR 1", "DIRECTOR 2", "DIRECTOR 3", "DIRECTOR 4", "DIRECTOR 5",
    "DIRECTOR 6", "DIRECTOR 7", "DIRECTOR 8", "DIRECTOR 9", "DIRECTOR 10",
    "BOILER ROOM 1", "BOILER ROOM 2", "BOILER ROOM 3", "BOILER ROOM 4",
    "BOILER ROOM 5", "BOILER ROOM 6", "BOILER ROOM 7", "BOILER ROOM 8",
    "BOILER ROOM 9", "BOILER ROOM 10", "BOILER ROOM 11", "BOILER ROOM 12",
    "BOILER ROOM 13", "BOILER ROOM 14", "BOILER ROOM 15", "BOILER ROOM 16",
    "BOILER ROOM 17", "BOILER ROOM 18", "BOILER ROOM 19", "BOILER ROOM 20",
    "ENGINE ROOM 1", "ENGINE ROOM 2", "ENGINE ROOM 3", "ENGINE ROOM 4",
    "ENGINE ROOM 5", "ENGINE ROOM 6", "ENGINE ROOM 7", "ENGINE ROOM 8",
    "ENGINE ROOM 9", "ENGINE ROOM 10", "ENGINE ROOM 11", "ENGINE ROOM 12",
    "ENGINE ROOM 13", "ENGINE ROOM 14", "ENGINE ROOM 15", "ENGINE ROOM 16",
    "ENGINE ROOM 17", "ENGINE ROOM 18", "ENGINE ROOM 19", "ENGINE ROOM 20",
    "FUNNEL 1", "FUNNEL 2", "FUNNEL 3", "FUNNEL 4", "SHAFT 1", "SHAFT 2",
    "SHAFT 3", "SHAFT 4", "SHAFT 5", "SCREW 1", "SCREW 2", "SCREW 3", "SCREW 4",
    "SCREW 5", "RUDDER 1", "RUDDER 2", "STEERING GEAR 1", "STEERING GEAR 2",
    "CATAPULT 1", "CATAPULT 2", "CATAPULT 3", "CATAPULT 4", "HANGAR", "HANGAR",
    "HANGAR", "HANGAR",
    // 302: SHIPTYPE_
    "BB ", "CA ", "CL ", "CL ", "DD ", "CV ", "TR ", "CS ",
    // 310: AIRMISSION_
    "TRANSFER", "FIGHTER", "SEARCH", "ASW", "LEVEL BOMB LAND",
    "LEVEL BOMB SHIP", "DIVE BOMB LAND", "DIVE BOMB SHIP", "TORPEDO BOMB",
    "SHADOW",
    // 320: AIRMISSION_, short forms
    "TRNSFR", "FGHTR", "SRCH", "ASW", "BOMB", "BOMB", "BOMB", "BOMB", "TORP",
    "SHDW",
    // 330: AIRSTATE_ 0..9
    "NONE", "RTB", "ATTACK", "ATTACKRUN", "SEARCHLEG1", "SEARCHLEG2", "SHADOW",
    "ESCORT", "CAP", "TACTICAL",
    // 340: wind force 0..12
    "CALM", "LIGHT AIR", "LIGHT BREEZE", "GENTLE BREEZE", "MOD BREEZE",
    "FRESH BREEZE", "STRONG BREEZE", "MODERATE GALE", "FRESH GALE",
    "STRONG GALE", "WHOLE GALE", "STORM", "CYCLONE",
    // 353: cloud cover 0..3
    "CLEAR", "PARTLY CLOUDY", "CLOUDY", "OVERCAST",
    // 357: aircraft weapon load
    "NONE", "TORPEDO", "250 LB BOMB", "500 LB BOMB", "1000 LB BOMB",
    "2000 LB BOMB",
    // 363: aircraft role 0..9
    "FIGHTER", "TORPEDO BOMBER", "DIVE BOMBER", "LEVEL BOMBER", "RECCE",
    "FLOAT FIGHTER", "FLOAT TORP BOMBER", "FLOAT DIVE BOMBER",
    "FLOAT LEVEL BOMBER", "FLOAT RECCE",
    // 373: port facility kind 0..3
    "SEAPLANE BASE", "PORT", "AIRFIELD", "PORT/AIRFIELD",
    // 377: runway length -1..2
    "NONE", "SHORT", "MEDIUM", "LONG",
    // 381: airfield damage 0..2
    "UNDAMAGED", "DAMAGED", "OUT OF ACTION",
    // 384: airfield facilities 0..2
    "PRIMITIVE", "AVERAGE", "ADVANCED",
};
// The count catches a word added or dropped, and also a lost comma, which would join two
// neighbouring literals into one entry. It cannot catch words in the wrong order, or one added in
// one group and another dropped elsewhere. A word inserted inside a group shifts all later groups,
// so their first-entry constants in the header must move with it, along with kWordCount. The last
// group shows the sum: it starts at 384 and holds three words, so the last entry is 386 and the
// count 387.
static_assert(sizeof(gWordTable) / sizeof(gWordTable[0]) == kWordCount);

// The caller adds the value to its group's first entry: wind force 8 is 340 + 8 = 348, "FRESH
// GALE". Runway lengths start at -1, so their base is 378, the group's second word, and -1 reaches
// "NONE" at 377. Compartment contents have two parallel lists 131 entries apart, so value 3 gives
// "BRG0" at 43 and "MAIN BRIDGE" at 174; a change to the order of one list must be made in the
// other too.
const char* WordText(int32_t entry) {
  // The test covers the table as a whole, not the group the caller meant. Fire state 4 would be
  // entry 40 and return "SSSS", the first compartment word, so a caller that needs a strict range
  // must check the value before adding the base. The signed parameter lets a negative sum be
  // caught here as well.
  if (entry < 0 || entry >= kWordCount) return "";
  // The result points to a string literal, which lives as long as the program: callers may keep
  // the pointer but must not free it or write through it. It is never null, in range or out.
  // Compare words by their text, not their address, since several groups repeat a word such as
  // "NONE".
  return gWordTable[entry];
}
