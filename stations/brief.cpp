// The game's briefing stations: every ship class with its silhouette,
// profile and figures (10), every aircraft type (11), and the gun (12) and
// torpedo (13) pages of the player's side. The ship and aircraft briefings
// hold the game while they are shown; the two pages let it run.
#include "core/ui_helpers.h"
#include "stations/brief.h"


#include "core/session.h"
#include "core/snd.h"
#include "core/stn.h"
#include "core/world/db.h"
#include "core/world/shipinit.h"
#include "core/world/world.h"
#include "platform/cursor.h"
#include "platform/inp.h"
#include "platform/kit.h"
#include "platform/mem.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "stations/brief_page.h"
#include "stations/ins.h"

namespace {

constexpr int32_t kScratchSlot = 200;
constexpr int32_t kShipSkyBytes = 36000, kAircraftSkyBytes = 34500;
constexpr int32_t kRowBytes = 32;

BriefingState gBriefing{0, kBriefEntryViewAngle, 100, 0, 0, kBriefEntryOctant, 0, false, false, false, false,
                        {}, {}, -1, 0};
ShapeBank* gBriefSprites = nullptr;
uint8_t* gSkyBuffer = nullptr;

void PlaySound(int32_t id) { SndPlayEffect(id, 64, 64); }


// The arena gives a block back only once every block above it is given
// back, so the page takes the side picture first (letting the previous
// page's go) and builds the scratch ship above it, which goes again at the
// end of the page.
void BriefDrawShipData() {
  const int32_t cls = gBriefing.shipClass;
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\SBRIEF.PCX");
  if (cls < 0 || cls >= gShipClassCount) return;
  gShipProfileNo[kScratchSlot] = gShipClassIndex[cls].profilePicture;
  gShips[kScratchSlot].orderedSpeed = 0;  // a class at rest: no bow wave
  InsPrepareShipProfile(static_cast<int16_t>(kScratchSlot));
  ShipClearArrays(kScratchSlot);
  if (!ShipInitFromClass(kScratchSlot, cls)) return;
  BriefDrawTitle(BriefListRow(cls, kRowBytes));  // the class's name, upper-cased
  BriefDrawShipColumns(gShips[kScratchSlot], gShipGunMounts[kScratchSlot], gShipGunMountCount[kScratchSlot],
                       gShipTorpMounts[kScratchSlot], gShipTorpMountCount[kScratchSlot]);
  InsDrawShipProfile(static_cast<int16_t>(kScratchSlot), gBriefing.show ? 1 : 0);
  ShipFreeArrays(kScratchSlot);
}

void BriefDrawAircraftData() { BriefDrawAircraftPage(gBriefing.aircraftRow, "Range"); }

BriefScreen Screen(BriefKind kind) {
  const bool ships = kind == BRIEF_SHIPS;
  return BriefScreen{&gBriefing,
                     kind,
                     gSkyBuffer,
                     ships ? kShipSkyBytes : kAircraftSkyBytes,
                     reinterpret_cast<const ShapeBank*>(ships ? g3dShipShapes : g3dAirShapes),
                     gBriefSprites,
                     ships ? BriefDrawShipData : BriefDrawAircraftData,
                     PlaySound,
                     kRowBytes};
}

// What both briefings do first on entry: hold the game, forget the buttons,
// take the sprite bank and the sky buffer and register the buttons.
void EnterCommon(int32_t skyBytes) {
  KeyPostMouseMove();
  gBriefing.savedHoldFlags = gHoldFlags;
  gHoldFlags = 1;
  gBriefing.pressedButton = -1;
  gBriefing.pageDirty = true;
  gCurView = &gScreenView;
  BriefForgetShownButtons(&gBriefing);
  BriefInvalidateAll(&gBriefing);
  if (gBriefSprites == nullptr) gBriefSprites = ResLoadShapeBank(".\\DATA\\BRFSPR.SHP");
  BriefRegisterButtons();
  if (gSkyBuffer == nullptr) gSkyBuffer = static_cast<uint8_t*>(MemAlloc(skyBytes));
  gBriefing.zoom = 100;
}

void BuildFirstPicture(void (*update)()) {
  gBriefing.show = false;
  update();
  gBriefing.show = true;
  BriefShowFaded();
}

void LeaveCommon() {
  if (gBriefSprites != nullptr) KitFree(gBriefSprites);
  gBriefSprites = nullptr;
  if (gSkyBuffer != nullptr) MemFree(gSkyBuffer);
  gSkyBuffer = nullptr;
  gHoldFlags = static_cast<int8_t>(gBriefing.savedHoldFlags);
}

void Key(BriefKind kind, uint16_t key) {
  const int32_t action = BriefKeyAction(key);
  if (action >= 0) BriefApplyAction(Screen(kind), action);
}

void Mouse(BriefKind kind, const InputEvent* event) {
  const int32_t action = BriefMouseAction(&gBriefing, event);
  if (action >= 0) BriefApplyAction(Screen(kind), action);
}

}  // namespace

void BriefShipsEnter() {
  InpSetCursor(0, 255);
  EnterCommon(kShipSkyBytes);
  BriefBuildClassList(kRowBytes);
  gBriefing.viewAngle = kBriefEntryViewAngle;
  if (gStationCurrent != -1) {
    gBriefing.shipClass = 0;
    if (gCurrentShip >= 0 && gCurrentShip < kMaxShips) gBriefing.shipClass = gShipClassId[gCurrentShip];
  }
  BuildFirstPicture(BriefShipsUpdate);
}

void BriefShipsUpdate() { BriefUpdate(Screen(BRIEF_SHIPS)); }

void BriefShipsLeave() {
  InsReleaseShipProfile();
  LeaveCommon();
}

void BriefShipsKey(uint16_t key, const InputEvent*) { Key(BRIEF_SHIPS, key); }
void BriefShipsMouse(const InputEvent* event) { Mouse(BRIEF_SHIPS, event); }

void BriefAircraftEnter() {
  EnterCommon(kAircraftSkyBytes);
  BriefBuildAircraftList(kRowBytes);
  if (gStationCurrent != -1) {
    gBriefing.aircraftRow = 0;
    gBriefing.aircraftOctant = kBriefEntryOctant;
  }
  BuildFirstPicture(BriefAircraftUpdate);
}

void BriefAircraftUpdate() {
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\ABRIEF.PCX");
  BriefUpdate(Screen(BRIEF_AIRCRAFT));
}

void BriefAircraftLeave() { LeaveCommon(); }
void BriefAircraftKey(uint16_t key, const InputEvent*) { Key(BRIEF_AIRCRAFT, key); }
void BriefAircraftMouse(const InputEvent* event) { Mouse(BRIEF_AIRCRAFT, event); }

void BriefGunsEnter() {
  KeyPostMouseMove();
  BriefDrawWeaponsPage(gPlayerSide, false);
  BriefShowFaded();
}

void BriefTorpsEnter() {
  KeyPostMouseMove();
  BriefDrawWeaponsPage(gPlayerSide, true);
  BriefShowFaded();
}

void BriefShipsMenuItem() { gStationRequested = STATION_BRIEF_SHIPS; }
void BriefAircraftMenuItem() { gStationRequested = STATION_BRIEF_AIRCRAFT; }
void BriefGunsMenuItem() { gStationRequested = STATION_BRIEF_GUNS; }
void BriefTorpsMenuItem() { gStationRequested = STATION_BRIEF_TORPS; }
