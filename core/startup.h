// The game's start-up: the display and its drawing resources, the mouse and
// the keyboard hook, the GUI resources, the databases, the sound library and
// the random seed, brought up once in a fixed order after the main program
// has taken the arena and loaded the driver module.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/shape.h"

// Fonts, loaded whole at start-up (a missing one ends the game: FONT Fail).
extern const Font* gFontMain;     // .\DATA\font1.dat
extern const Font* gFontDigits;   // .\DATA\DIGITS.FNT
extern const Font* gFontTiny;     // .\DATA\TINY.FNT
extern const Font* gFontHeading;  // .\DATA\HEADING.FNT

// The shape banks (a missing one ends the game: SHAPE Fail): the game's
// sprites, whose shapes 0 and 1 are the message bar's pause lamp, paused and
// running; map markers; nation flags. Null until loaded.
extern const ShapeBank* gSprites;     // .\DATA\SPRITES.SHP
extern const ShapeBank* gMapIcons;    // .\DATA\MAPICON.SHP
extern const ShapeBank* gFlagShapes;  // .\DATA\FLAGS.SHP

// Palettes taken from pictures at start-up (6-bit entries, red, green, blue):
// the base of the day and night shading, and the air-operations screen's.
extern uint8_t gBridgePalette[768];  // .\ART\BRDG0.PCX
extern uint8_t gAirOpsPalette[768];  // .\ART\AIROPS1.PCX

// Colour tables of 256 bytes. gShapeRemap (platform/ui_draw.h) is the shape
// table in force; gViewRemap lights the outside world's colours 16..31 as
// 32..47 (never dimmed at night); gDimRemap turns 16..47 into the eight
// shades 237 down to 230. The four map silhouette tables draw every colour of
// a shape in one colour, 255 being transparent.
extern uint8_t gViewRemap[256];
extern uint8_t gDimRemap[256];
extern uint8_t gMapSilhouette4[256];  // 0 transparent, every other colour 4
extern uint8_t gMapSilhouette7[256];  // 0 transparent, every other colour 7
extern uint8_t gMapSide1Ink[256];     // 0..254 as colour 1
extern uint8_t gMapGreyInk[256];      // 0..254 as colour 7

// The sea's wave marks: per row a block of 80 x positions and one of 80
// countdowns, taken by the stations that draw the sea; null while none is.
inline constexpr int32_t kWaveRowCount = 7;
extern int16_t* gWaveX[kWaveRowCount];
extern int16_t* gWaveTimer[kWaveRowCount];

// Fills the colour tables. `background` is the main font's background colour
// word, whose entry of gShapeRemap becomes transparent (255).
void GameBuildColourTables(int32_t background);

void GameStartup();
void GameInitVideo();
void SndInitAudio();

// Start-up problems while the graphics mode is on: the text on an otherwise
// black back buffer, put on the whole screen.
void GameShowStartupText(const char* text);
