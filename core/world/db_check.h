// Checks of the loaded databases against each other and against the model
// files, so that no index that a class record holds can lead a later reader
// outside a table. A failed check ends the program with FATAL_FILE.
#pragma once

#include <cstdint>

// Every class's nation, gun, torpedo and aircraft type numbers name records
// of its nation's tables; every mount's director and magazine and every cell
// content code name entries of the class's own lists. Run once the three
// databases are in.
void DbCheckClassReferences();

struct ShipClassLayout;
// The same checks on one record laid out as `c` says (a class record, or a
// saved game's ship group): true when every reference is in range.
bool DbClassPartsValid(const uint8_t* record, const ShipClassLayout& c);

// Every class's model number has its seven shapes in 3dships.shp and its
// frame data in 3dships.dat (frameBytes long); its profile picture and layout
// lie inside 2dships.dat and the mount-order table.
void DbCheckClassModels(int32_t frameBytes);

// The whole-bank check of the drawing layer: directory, shape headers, row
// codes and palette blocks inside the bank's `size` bytes, none of them
// where a writer of the bank could change what a later read depends on.
bool DbShapeBankIntact(const uint8_t* bank, int32_t size);

// The directory count of a loaded bank.
int32_t DbShapeBankCount(const uint8_t* bank);
