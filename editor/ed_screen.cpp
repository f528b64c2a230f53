/*
 * Routes the editor's enter, update, leave, key and mouse calls to one of eight screens through a
 * table of function pointers. EdScreenSwitch compares the requested screen with the entered one,
 * leaves and enters when they differ, records the new one and then runs its update. A screen
 * number outside the table, or an empty entry for an optional operation, does nothing.
 */
#include "editor/ed_screen.h"

#include "editor/ed_base.h"
#include "editor/ed_brief.h"
#include "editor/ed_main.h"
#include "editor/ed_ship.h"
#include "editor/ed_sub.h"
#include "editor/ed_tf.h"

int32_t gEdScreenRequest = EDSCREEN_BASE;
int32_t gEdScreen = -1;

namespace {

constexpr int32_t kSfxStationChange = 35;
constexpr int32_t kSfxOk = 6;
constexpr int32_t kCentre = 64;

struct ScreenOps {
  void (*enter)();
  void (*update)();
  void (*leave)(int32_t);
  void (*key)(int32_t, const InputEvent*);
  void (*mouse)(const InputEvent*);
};

// Rows are indexed by EdScreenId, so their order must follow that enum. Each row needs an enter
// function, because EdScreenEnter calls it without a null test.
constexpr ScreenOps kScreens[kEdScreenCount] = {
    {EdShipEnter, EdShipUpdate, EdShipLeave, EdShipKey, EdShipMouse},
    {EdTfEnter, EdTfUpdate, EdTfLeave, EdTfKey, EdTfMouse},
    {EdBaseEnter, EdBaseUpdate, EdBaseLeave, EdBaseKey, EdBaseMouse},
    {EdSubEnter, EdSubUpdate, EdSubLeave, EdSubKey, EdSubMouse},
    {EdBriefShipsEnter, EdBriefShipsUpdate, EdBriefShipsLeave, EdBriefShipsKey, EdBriefShipsMouse},
    {EdBriefAircraftEnter, EdBriefAircraftUpdate, EdBriefAircraftLeave, EdBriefAircraftKey,
     EdBriefAircraftMouse},
    {EdBriefGunsEnter, nullptr, nullptr, nullptr, nullptr},
    {EdBriefTorpedoesEnter, nullptr, nullptr, nullptr, nullptr},
};

const ScreenOps* Ops(int32_t screen) {
  return screen >= 0 && screen < kEdScreenCount ? &kScreens[screen] : nullptr;
}

}  // namespace

void EdScreenEnter() {
  EdPlaySound(kSfxStationChange, kCentre, 0);
  if (const ScreenOps* ops = Ops(gEdScreenRequest)) ops->enter();
  EdPlaySound(kSfxOk, kCentre, 0);
}

void EdScreenUpdate() {
  if (gEdScreenRequest != gEdScreen) return;
  const ScreenOps* ops = Ops(gEdScreenRequest);
  if (ops != nullptr && ops->update != nullptr) ops->update();
}

void EdScreenLeave(int32_t screen) {
  const ScreenOps* ops = Ops(screen == -1 ? gEdScreenRequest : screen);
  if (ops != nullptr && ops->leave != nullptr) ops->leave(0);
}

void EdScreenSwitch() {
  if (gEdScreenRequest != gEdScreen) {
    // After a forced re-entry gEdScreen is -1, which EdScreenLeave takes as the requested screen,
    // so that screen is left before it is entered again.
    EdScreenLeave(gEdScreen);
    EdScreenEnter();
    // Set only after the entry, so a -1 written into gEdScreen while entering is overwritten here.
    gEdScreen = gEdScreenRequest;
  }
  EdScreenUpdate();
}

void EdScreenKey(int32_t key, const InputEvent* event) {
  const ScreenOps* ops = Ops(gEdScreenRequest);
  if (ops != nullptr && ops->key != nullptr) ops->key(key, event);
}

void EdScreenMouse(const InputEvent* event) {
  const ScreenOps* ops = Ops(gEdScreenRequest);
  if (ops != nullptr && ops->mouse != nullptr) ops->mouse(event);
}
