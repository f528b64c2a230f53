// The editor's briefing screens: ship classes (4) and aircraft (5), as the
// game's briefings with the editor's files, rows, sound and profile band;
// guns (6) and torpedoes (7) for the side being edited, drawn on entry.
// The editor has no simulation: nothing is held and no pointer move posted.
#include "editor/ed_brief.h"

#include <cstdio>

#include "core/world/shiparrays.h"
#include "core/world/world.h"
#include "editor/ed_class.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "platform/res.h"
#include "platform/ui_draw.h"
#include "stations/brief_page.h"

namespace {

constexpr int32_t kRowBytes = 22;
// Positions in gEdClass.blocks, which must agree with the order of the parts table in EdClassLoad.
constexpr int32_t kGunMountBlock = 3, kTorpMountBlock = 4;

// The editor's own briefing state; the sky choice survives leaving.
BriefingState gEdBriefing{0, kBriefEntryViewAngle, 100, 0, 0, kBriefEntryOctant, 0, false, false, false, false,
                          {}, {}, -1, 0};

void PlaySound(int32_t id) { EdPlaySound(id, 64, 0); }

void DrawShipData() {
  // The class copy is held only for this one drawing: loaded here, released at the end. If the
  // load fails, the background picture still appears, without title, columns or band.
  const bool loaded = EdClassLoad(gEdBriefing.shipClass);
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\SBRIEF.PCX");
  if (loaded) {
    // Needs the loaded class for its picture number, and must come before EdBriefDrawBand, which
    // copies the picture prepared here.
    EdBriefPrepareProfile();
    char title[48];
    std::snprintf(title, sizeof title, "%s CLASS", EdClassName(gEdBriefing.shipClass));
    // Only the letters a to z are changed; every other byte of the name passes through as it is.
    for (char* c = title; *c != '\0'; ++c) *c = static_cast<char>(*c >= 'a' && *c <= 'z' ? *c - 'a' + 'A' : *c);
    BriefDrawTitle(title);
    // These point into the class blocks, so they end with EdClassRelease below. A class without
    // such mounts gives a null pointer and a count of 0.
    const auto* guns = static_cast<const GunMount*>(gEdClass.blocks[kGunMountBlock]);
    const auto* torps = static_cast<const TorpMount*>(gEdClass.blocks[kTorpMountBlock]);
    // The block was sized as mounts times sizeof(GunMount), so the division gives the mount count
    // back without a remainder.
    const int32_t gunCount = gEdClass.blockBytes[kGunMountBlock] / static_cast<int32_t>(sizeof(GunMount));
    const int32_t torpCount = gEdClass.blockBytes[kTorpMountBlock] / static_cast<int32_t>(sizeof(TorpMount));
    BriefDrawShipColumns(gEdClass.tmpl, guns, gunCount, torps, torpCount);
    EdBriefDrawBand(guns, gunCount, gEdClass.profileLayout, gEdBriefing.show);
  }
  EdClassRelease();
}

void DrawAircraftData() {
  gCurView = &gScreenView;
  ResLoadPicture(".\\ART\\ABRIEF.PCX");
  BriefDrawAircraftPage(gEdBriefing.aircraftRow, "RANGE");
}

// Built anew for each call rather than kept, because the shape banks and button pointer change
// whenever a screen's files are read or released.
BriefScreen Screen(BriefKind kind) {
  const bool ships = kind == BRIEF_SHIPS;
  return BriefScreen{&gEdBriefing,
                     kind,
                     gEdBriefingBuffer,
                     kEdBriefingBytes,
                     ships ? EdBriefShipShapes() : EdBriefAircraftShapes(),
                     gEdBriefFiles.buttons,
                     ships ? DrawShipData : DrawAircraftData,
                     PlaySound,
                     kRowBytes};
}

void ResetButtons() {
  gEdBriefing.pressedButton = -1;
  // Forgetting the shown buttons and invalidating everything makes the next update draw a whole
  // page instead of relying on what the last visit left.
  gEdBriefing.pageDirty = true;
  BriefForgetShownButtons(&gEdBriefing);
  BriefInvalidateAll(&gEdBriefing);
}

void BuildFirstPicture(BriefKind kind) {
  gEdBriefing.zoom = 100;
  // With show off the band is composed without being copied to the screen, so the page does not
  // appear piecemeal; BriefShowFaded then brings up the finished picture. Show goes back on for
  // later updates.
  gEdBriefing.show = false;
  BriefUpdate(Screen(kind));
  gEdBriefing.show = true;
  BriefShowFaded();
}

void Key(BriefKind kind, int32_t key) {
  const int32_t action = BriefKeyAction(key);
  // A negative action means that the key has no use on this page. Mouse treats its events the same
  // way.
  if (action >= 0) BriefApplyAction(Screen(kind), action);
}

void Mouse(BriefKind kind, const InputEvent* event) {
  const int32_t action = BriefMouseAction(&gEdBriefing, event);
  if (action >= 0) BriefApplyAction(Screen(kind), action);
}

// The class of the current ship of the side being edited, -1 none.
int32_t CurrentShipClass() {
  const int32_t side = gEdSide < kSideCount ? gEdSide : 0;
  if (gEdShip < 0 || gEdShip >= kEdShipSlots) return -1;
  // The second range value is the last slot in use, inclusive, so a slot beyond it is unused even
  // though it lies inside the array.
  if (gEdShip > gEdSideRange[side][1]) return -1;
  return gEdShips[side][gEdShip].shipClass;
}

void WeaponsPage(bool torpedoes) {
  // Side 1 has its own page, and any other value shows that of side 0.
  BriefDrawWeaponsPage(gEdSide == 1 ? 1 : 0, torpedoes);
  BriefShowFaded();
}

}  // namespace

void EdBriefShipsEnter() {
  ResetButtons();
  DlgAreaClear();
  // The files must be in memory before BuildFirstPicture, since the page description takes its
  // shapes and buttons from them.
  EdBriefReadShipFiles();
  BriefBuildClassList(kRowBytes);
  BriefRegisterButtons();
  gEdBriefing.viewAngle = kBriefEntryViewAngle;
  const int32_t current = CurrentShipClass();
  // The page opens on the class of the ship being edited, or on class 0 when no ship is current.
  gEdBriefing.shipClass = static_cast<int16_t>(current >= 0 ? current : 0);
  BuildFirstPicture(BRIEF_SHIPS);
}

void EdBriefShipsUpdate() { BriefUpdate(Screen(BRIEF_SHIPS)); }
void EdBriefShipsLeave(int32_t) { EdBriefReleaseShipFiles(); }
void EdBriefShipsKey(int32_t key, const InputEvent*) { Key(BRIEF_SHIPS, key); }
void EdBriefShipsMouse(const InputEvent* event) { Mouse(BRIEF_SHIPS, event); }

void EdBriefAircraftEnter() {
  ResetButtons();
  EdBriefReadAircraftFiles();
  BriefBuildAircraftList(kRowBytes);
  BriefRegisterButtons();
  // The aircraft page opens on the first row each time, whatever was viewed before.
  gEdBriefing.aircraftRow = 0;
  gEdBriefing.aircraftOctant = kBriefEntryOctant;
  BuildFirstPicture(BRIEF_AIRCRAFT);
}

void EdBriefAircraftUpdate() { BriefUpdate(Screen(BRIEF_AIRCRAFT)); }
void EdBriefAircraftLeave(int32_t) { EdBriefReleaseAircraftFiles(); }
void EdBriefAircraftKey(int32_t key, const InputEvent*) { Key(BRIEF_AIRCRAFT, key); }
void EdBriefAircraftMouse(const InputEvent* event) { Mouse(BRIEF_AIRCRAFT, event); }

void EdBriefGunsEnter() { WeaponsPage(false); }
void EdBriefTorpedoesEnter() { WeaponsPage(true); }
