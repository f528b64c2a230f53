// What the air-ops files share among themselves: the unit's flight-deck
// block, the station's state and the panels' routines.
#pragma once

#include <cstdint>

#include "core/world/db.h"
#include "core/world/world.h"
#include "sim/air.h"
#include "stations/stn_frame.h"

struct Dialog;
struct CtlListBox;
struct ShapeBank;
struct View;

// The unit's flight-operations block, copied out of its Ship or Base record
// and written back whole (packed members are never referenced).
struct AopBlock {
  int8_t state;      // DECKSTATE_
  int16_t timer;     // seconds left in the deck cycle
  int16_t hangarCapacity;
  int16_t launchCapacity;
  int16_t spare;
  AircraftSlot slots[kAircraftSlotsPerUnit];
};

enum DeckState : int8_t {
  DECKSTATE_NONE = 0,
  DECKSTATE_FUELING = 1,
  DECKSTATE_UNLOADING = 2,
  DECKSTATE_LAUNCHING = 3,
  DECKSTATE_RECOVERING = 4,
};

// Window ids of the station's stack.
inline constexpr int32_t kAopWindowMap = 1;
inline constexpr int32_t kAopWindowLower = 2;
inline constexpr int32_t kAopWindowRight = 3;

// Right panel numbers.
inline constexpr int32_t kAopPanelSummary = 1;
inline constexpr int32_t kAopPanelSelectBase = 3;
inline constexpr int32_t kAopPanelSetPosition = 4;
inline constexpr int32_t kAopPanelSelectTarget = 5;

inline constexpr int32_t kAopListRows = 200;
inline constexpr int32_t kAopRowBytes = 32;
inline constexpr int32_t kAopMissions = 9;
inline constexpr int32_t kAopNoRow = -2;

// Sound effects of the station.
inline constexpr int32_t kAopSoundOpen = 5;
inline constexpr int32_t kAopSoundRadio = 9;
inline constexpr int32_t kAopSoundClose = 12;
inline constexpr int32_t kAopSoundStep = 20;
inline constexpr int32_t kAopSoundView = 36;
inline constexpr int32_t kAopSoundLaunch = 47;

struct AopDeckSeen {
  int32_t first;  // not 0: the next tracking pass is the first since opening
  int32_t state, timer, selected, hangar, deck;
  int32_t groupByte[kAirGroupsPerSide];
};

struct AopStation {
  Dialog* panel;          // the right panel shown
  int32_t panelShown;     // its number
  int32_t drawn;          // the first full draw is done
  int32_t redrawMap, redrawLower, redrawRight;
  int32_t heldAtMapDraw;  // gHoldFlags at the last map draw
  int32_t capacitySeen[3];
  int32_t readyDisabledSeen;
  AopDeckSeen deck;
  StnWindowStack windows;
};
extern AopStation gAop;

// The list of the SUMMARY panel.
extern char gAopListText[kAopListRows][kAopRowBytes];
extern int16_t gAopListIndex[kAopListRows];
extern CtlListBox gAopList;
extern Dialog gAopSummary;

// The unit of the station (a ship index, or 200 + base index; -1 none) and
// its block.
int32_t AopUnit();
bool AopUnitIsBase();
AopBlock AopReadBlock(int32_t unit);
void AopWriteBlock(int32_t unit, const AopBlock& block);
int8_t AopUnitNation();
// The carrier's flight deck or catapult works, or the base's airfield.
bool AopUnitCanOperate();
// The nation's aircraft type of a used slot, null when the nation has none.
const AircraftType* AopSlotType(const AircraftSlot& slot);
// The type's name upper-cased into out (kAopRowBytes).
void AopUpperName(char* out, const char* name);
// The readying time of the player's side, 2400 down to 1200 seconds.
int32_t AopReadyTime();
// The mission's name, "NONE" for none.
const char* AopMissionName(int32_t mission);
// RADIUS and ORDNANCE of a slot's type on a mission.
void AopRadiusText(char* out, int32_t size, const AircraftType* type, int32_t mission);
void AopOrdnanceText(char* out, int32_t size, const AircraftType* type, int32_t mission);
// A number field's text: the value, clamped to the digits the field holds
// (out holds `size` bytes, 4 for three digits).
void AopFieldText(char* out, int32_t size, int32_t value);
// Two digits of a number: value + 100 without its first digit (out holds 8).
void AopTwoDigits(char* out, int32_t value);

// Station routines shared by the panels.
void AopBuildMissionAllowed();
void AopRequestReentry();
void AopClearPick();
void AopOpenRightPanel();
void AopCopyToScreen(const Dialog* dialog);
void AopResetDeckTracking();

// The picture area of the SUMMARY panel: AIRSPR.SHP (loaded while the
// station is open) and the side view of an aircraft type from the model
// bank (nothing for a type without a model).
extern ShapeBank* gAopSprites;
void AopDrawAircraftSprites(View* view);
void AopDrawAircraftModel(const View* area, int32_t nation, int32_t type);

// The lower-left panel of gAopPanelMode (null for none), its opening,
// closing and per-pass work; the station buttons' states from the mode.
Dialog* AopLowerPanel();
void AopOpenLowerPanel();
void AopCloseLowerPanel();
void AopLowerPanelWork(bool fromUpdate);
void AopSetStationButtons();
