// The end-of-game review (station 14): the victory points of both sides, one
// side's ships with their condition and worth, the aircraft and bases lines,
// the victory level and the result music.
#pragma once

#include <cstdint>

struct Control;
struct InputEvent;

void RevEnter();
void RevUpdate();
void RevLeave();
void RevKey(uint16_t key, const InputEvent* event);
void RevMouse(const InputEvent* event);

// Bytes of one row of the ship list.
inline constexpr int32_t kRevRowBytes = 100;

extern int32_t gRevTotals[2];   // victory points of side 0 (AXIS) and side 1 (ALLIES)
// 1 once RevComputePoints has filled gRevTotals: until then the totals and
// the victory level show nothing (a total of -1 is a number like any other).
extern int32_t gRevTotalsComputed;
extern int32_t gRevShownSide;   // the side whose ships are listed
extern int32_t gRevHideOthers;  // -1 while the game runs, 0 after game over
extern int32_t gRevRedraw;      // -1: copy the flags and the dialog on the next update
// The list rows (gShipCount + 2 of kRevRowBytes) while the review is open,
// and the number of rows filled.
extern char* gRevRows;
extern int32_t gRevRowCount;

void RevComputePoints();
int32_t RevShipDamagePoints(int16_t ship);
// Fills gRevRows (which must hold gShipCount + 2 rows) for gRevShownSide.
void RevBuildShipList();
// Pads the text (a buffer of `capacity` bytes) with filler glyphs to `width`
// pixels in the small GUI font; returns the width reached.
int32_t RevPadText(char* text, int32_t width, int32_t capacity);
// The victory level line; asks for the result music while music is on.
const char* RevVictoryText(Control* control);
const char* RevAlliesPoints(Control* control);
const char* RevAxisPoints(Control* control);
// Ends the review as CONTINUE does.
void RevEnd();
