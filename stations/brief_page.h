// What the game's briefing stations and the editor's briefing screens share:
// the briefing state, the eight buttons and their keys and mouse handling,
// the sky strip with the turning ship or aircraft picture, the list
// dialogs, and the data pages of ship classes, aircraft, guns and torpedoes.
// It reads only the databases and draws only through the platform, so the
// editor links it without the game's session; each program passes in its
// own banks, buffers, sound routine and data page.
#pragma once

#include <cstdint>

#include "platform/hot.h"
#include "platform/shape.h"

struct InputEvent;
struct Ship;
struct GunMount;
struct TorpMount;

inline constexpr int32_t kBriefButtonCount = 8;
enum BriefButton : int32_t {
  BRIEFBTN_NEXT = 0,
  BRIEFBTN_PREVIOUS = 1,
  BRIEFBTN_LIST = 2,
  BRIEFBTN_TURN_LEFT = 3,
  BRIEFBTN_TURN_RIGHT = 4,
  BRIEFBTN_ZOOM_IN = 5,
  BRIEFBTN_ZOOM_OUT = 6,
  BRIEFBTN_BACKGROUND = 7,
};
extern const HotArea gBriefButtonAreas[kBriefButtonCount];

// The state of the ship and aircraft briefings (one record for both).
struct BriefingState {
  int16_t shipClass;      // the class shown; kept between visits
  int16_t viewAngle;      // 0..11, 9 on entry
  int16_t zoom;           // 10..300 percent in steps of 10, 100 on entry
  int16_t background;     // 0..6: SKY-(n + 1).PCX; kept between visits
  int32_t aircraftRow;    // 0..44
  int32_t aircraftOctant; // 0..7
  int32_t savedHoldFlags; // the game's hold flags on entry
  bool pageDirty, skyDirty, silhouetteDirty;
  bool show;              // screen updates allowed
  int32_t buttonState[15];  // 0 up, 1 pressed; only 0..7 used
  int32_t buttonShown[kBriefButtonCount];  // -1 never drawn
  int32_t pressedButton;  // under a held left button; -1 none
  int32_t skyBytes;       // the size of the sky picture in the buffer, 0 none
};

inline constexpr int16_t kBriefZoomMin = 10, kBriefZoomMax = 300, kBriefZoomStep = 10;
inline constexpr int16_t kBriefViewAngles = 12, kBriefEntryViewAngle = 9;
inline constexpr int32_t kBriefSkies = 7;
inline constexpr int32_t kBriefOctants = 8, kBriefEntryOctant = 6;
inline constexpr int32_t kBriefAircraftRows = 45;
inline constexpr int32_t kBriefListRowsMax = 200;
inline constexpr int32_t kBriefSkyRows = 100;
// Button n of the sprite bank: shape 2n + 1 up, 2n pressed.
inline constexpr int32_t kBriefButtonShapes = 16;

enum BriefKind : int32_t { BRIEF_SHIPS = 0, BRIEF_AIRCRAFT = 1 };

// One briefing screen as a program runs it.
struct BriefScreen {
  BriefingState* state;
  BriefKind kind;
  uint8_t* skyBuffer;
  int32_t skyCapacity;
  const ShapeBank* models;   // 3dships.shp or 3dair_4.shp; null draws no picture
  const ShapeBank* buttons;  // BRFSPR.SHP; null draws no buttons
  void (*drawPage)();        // the data page into the back buffer
  void (*playSound)(int32_t id);
  int32_t rowBytes;          // the list rows' width: 32 in the game, 22 in the editor
};

// Every button up (BriefInvalidateAll), and every button never drawn.
void BriefInvalidateAll(BriefingState* state);
void BriefForgetShownButtons(BriefingState* state);
// Empties the hot-area table and registers the eight buttons.
void BriefRegisterButtons();

// The list rows (at most 200, rowBytes apart), upper-cased: the class names
// in database order, or the 45 aircraft rows. Returns the number of rows.
int32_t BriefBuildClassList(int32_t rowBytes);
int32_t BriefBuildAircraftList(int32_t rowBytes);
const char* BriefListRow(int32_t row, int32_t rowBytes);
// The SELECT SHIP or SELECT AIRCRAFT dialog over the rows, with the current
// row selected and in view: the picked row, or -1 when cancelled.
int32_t BriefRunList(const char* title, int32_t count, int32_t rowBytes, int32_t current);

// The aircraft row's nation and type index, and its model number in the
// aircraft bank; false for a row outside 0..44.
bool BriefAircraftOfRow(int32_t row, int32_t* nation, int32_t* index);
int32_t BriefAircraftModel(int32_t row);
// The ship aspect frame of a view angle, and whether it is drawn mirrored;
// the same for an aircraft octant.
int32_t BriefShipFrame(int32_t viewAngle, bool* mirrored);
int32_t BriefAircraftFrame(int32_t octant, bool* mirrored);

// The action of a key (a BRIEFBTN_), -1 for a key the briefing ignores.
int32_t BriefKeyAction(int32_t key);
// The mouse rules of the buttons; returns the button whose action the event
// completes, -1 none.
int32_t BriefMouseAction(BriefingState* state, const InputEvent* event);
// Carries out a button's action with its sound (the list dialog included).
void BriefApplyAction(const BriefScreen& screen, int32_t action);

// Reads SKY-(background + 1).PCX into the sky buffer and its colours 16..63
// into the working palette, onto the display when shown. A picture that
// cannot be read or does not fit leaves no sky.
void BriefLoadBackground(const BriefScreen& screen);
// The sky strip (rows 0..99) with the class's silhouette or the aircraft.
void BriefDrawShipSilhouette(const ShapeBank* bank, int32_t shipClass, int32_t viewAngle, int32_t zoom);
void BriefDrawAircraftPicture(const ShapeBank* bank, int32_t row, int32_t octant, int32_t zoom);
// The pass of a ship or aircraft briefing: the dirty flags cascade from the
// page to the sky to the picture, then the buttons whose state changed.
void BriefUpdate(const BriefScreen& screen);
// Shows the back buffer faded in (the end of entering).
void BriefShowFaded();

// Data pages, drawn into the back buffer in the GUI_1 font.
// Text centred in 152 pixels from x 246 (never left of it) at y 127.
void BriefDrawTitle(const char* text);
// The three columns of a class's figures: its Ship record and its mounts.
void BriefDrawShipColumns(const Ship& ship, const GunMount* guns, int32_t gunCount, const TorpMount* torps,
                          int32_t torpCount);
// The aircraft row's page; `rangeHeading` is "Range" in the game, "RANGE" in
// the editor.
void BriefDrawAircraftPage(int32_t row, const char* rangeHeading);
// The gunnery or torpedo page of a side (0 Axis, 1 Allies) over WBRIEF.PCX.
void BriefDrawWeaponsPage(int32_t side, bool torpedoes);
// Two significant digits in the general format ("%.2g").
void BriefFormatGeneral2(double value, char* out, int32_t size);
