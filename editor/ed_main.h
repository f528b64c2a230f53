// The scenario editor's shell: its option words, start-up, the title
// slideshow, the frame loop that pumps input, switches screens and paces
// itself, the music behind it, the one way it plays sound effects, and the
// exit routine every end of the program goes through.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/gfx.h"
#include "platform/shape.h"

// Program switches: CD music and sound effects on (1) or off (0); the
// map pane's diagnostic overlay, on while not 0.
extern uint8_t gEdMusicOn;
extern uint8_t gEdSoundOn;
extern int32_t gEdOverlay;
// The volume every effect is played with (the library takes 127 as its
// loudest).
extern int32_t gEdVolume;
// How far start-up came (1 display, 2 input and sound, 5 databases and
// buffers), printed by a failing exit; -1 once the exit has run.
extern int16_t gEdStartupCount;
// Printed by a failing exit; nothing in the editor changes it.
extern int16_t gEdGlobalError;
// The centisecond clock at the start of the frame (of the program, until
// the first frame).
extern uint32_t gEdFrameStart;

// Resources start-up loads.
extern const Font* gEdFontMain;
extern const Font* gEdFontDigits;
extern const Font* gEdFontTiny;
extern const Font* gEdFontHeading;
extern const ShapeBank* gEdSprites;
extern const ShapeBank* gEdMapIcons;
extern const ShapeBank* gEdFlags;
// The second view of the back buffer, x 0..399, y 20..319.
extern View gEdClipView;
// The briefing screens' work buffer.
inline constexpr int32_t kEdBriefingBytes = 36000;
extern uint8_t* gEdBriefingBuffer;
// Colour tables: 16..47 dimmed to 237 and down; the four one-colour tables
// (colours 4, 1, 7 and 7; 255 stays 255 in the first two and becomes 0 in
// the last two).
extern uint8_t gEdDimRemap[256];
extern uint8_t gEdInkTables[4][256];

// Reads the option words (the program path included), upper-casing each in
// place: "NOMUSIC", "NOSOUND" and "XOV", compared whole.
void EdParseOptions(int32_t count, char** words);

// The program's entry: the option words, the arena, the host module from
// DRV/, start-up, title, a new scenario on the first theatre, the BASE
// screen and the frame loop, which only the exit routine ends.
[[noreturn]] void EdMain(int32_t count, char** words);
void EdStartup();
// Fills the colour tables; `ink` is the main font's colour word, whose
// entry of the shape table becomes transparent.
void EdBuildColourTables(int32_t ink);

// The title: logo, then the slideshow until any key or button.
void EdTitle();
// One picture of the slideshow (index 0..5) and the seconds it stays; the
// time of index 3 keeps the one before.
const char* EdSlidePicture(int32_t index);
int32_t EdSlideSeconds(int32_t index, int32_t previous);

// One pass of the frame loop.
void EdFrame();
// A random CD track: 9 + RandBelow(3) when RandBelow(4) is 1, else
// 3 + RandBelow(4).
void EdStartRandomMusic();

// Plays effect `id` through the sound library at the program's volume when
// effects are on. The third argument is not used.
void EdPlaySound(int32_t id, int32_t pan, int32_t unused);

// Shuts the program down and exits with status 0 (reason codes 0..8).
[[noreturn]] void EdFatalExit(int32_t code);
// The program's title on the console's credit lines.
inline constexpr const char* kEdTitle = "Tessmark";
