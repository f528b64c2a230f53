// What every full-screen station shares: the focus list over its input
// windows, its buttons registered from templates and redrawn only when their
// state changes, the side's palette, and the end of entering, which shows the
// screen built in the back buffer at once (faded on a real station change).
//
// A station keeps its own instances (one window stack, one button set) as
// static data and resets them in its enter routine; these routines hold no
// state of their own.
#pragma once

#include <cstdint>

struct Dialog;
struct HotArea;
struct InputEvent;

inline constexpr int32_t kStnWindowSlots = 5;

// The focus list of a station with several input windows. Ids are the
// station's own small numbers, 0 a free slot; occupied slots are contiguous
// from slot 0 and `focused` is -1 or an occupied slot.
struct StnWindowStack {
  int32_t ids[kStnWindowSlots];
  int32_t focused;
};

// The dialog a station shows under a window id, null while that window is
// closed.
using StnWindowDialogFn = Dialog* (*)(int32_t id);

// Empties every slot and focuses nothing.
void StnStackReset(StnWindowStack* stack);
// Id 0 focuses nothing and draws nothing. Otherwise the first slot holding
// the id is focused (the focus stays where it was when none holds it) and
// every open window gets its focus frame.
void StnStackFocus(StnWindowStack* stack, int32_t id, StnWindowDialogFn dialogOf);
// Stores the id in the first free slot (nothing when all are taken), then
// focuses it.
void StnStackPush(StnWindowStack* stack, int32_t id, StnWindowDialogFn dialogOf);
// Takes out the first slot holding the id, moving the later ones down. The
// focus steps down from where it was to an occupied slot; with no window
// focused before, none is after.
void StnStackRemove(StnWindowStack* stack, int32_t id, StnWindowDialogFn dialogOf);
// Focuses the next occupied slot after the focused one, wrapping round
// (Alt+Tab); nothing when no window is focused.
void StnStackCycle(StnWindowStack* stack, StnWindowDialogFn dialogOf);
// The focused window's id, 0 none.
int32_t StnStackFocusedId(const StnWindowStack* stack);

// The one-pixel focus outline 2 pixels inside a window's edge, in the GUI's
// focus colour or its normal frame colour; marks the window for redrawing.
void StnDrawFocusFrame(Dialog* window, bool focused);

// The station's mouse convention for its windows: a left press inside a
// window that is not focused focuses it; then every open window's dialog
// sees the event.
void StnStackMouse(StnWindowStack* stack, StnWindowDialogFn dialogOf, const InputEvent* event);
// A key that is not the station's own goes to the focused window's dialog;
// with none focused it goes nowhere. Alt+Tab cycles the focus.
void StnStackKey(StnWindowStack* stack, StnWindowDialogFn dialogOf, uint16_t key, const InputEvent* event);

inline constexpr uint16_t kStnKeyAltTab = 0x1A5;

// Button states.
inline constexpr int32_t kStnButtonUp = 0;
inline constexpr int32_t kStnButtonPressed = 1;   // the button of the open panel
inline constexpr int32_t kStnButtonDisabled = 2;  // greyed, no hot area

// A station's buttons: the templates (rectangle, HOT_ENABLED, action number
// in the sub-index) in button order, their labels, and per button the state
// and the state last drawn (-1 nothing drawn yet).
struct StnButtonSet {
  const HotArea* templates;
  const char* const* labels;
  int32_t count;
  int32_t* state;
  int32_t* drawn;
};

// Empties the global hot-area table and registers every button that is not
// disabled (a later area lies on top in the hit test).
void StnRegisterButtons(const StnButtonSet& buttons);
// Marks every button as never drawn, so that the next draw draws them all.
void StnForgetDrawnButtons(const StnButtonSet& buttons);
// Draws each button whose state differs from the one drawn, into the back
// buffer, and copies it to the screen once the screen is ready.
void StnDrawButtons(const StnButtonSet& buttons, bool screenReady);
// The action number of a station button under a left press, -1 when the
// event is no left press or hits no station button (dialog areas are left to
// the dialog manager, the message bar's to the bar).
int32_t StnButtonHit(const InputEvent* event);

// Loads the palette of the player's side after a station picture: the file
// STEM1.PAL for side 0, STEM0.PAL for side 1, from the art folder.
void StnLoadSidePalette(const char* stem);

// Ends entering a station built in the back buffer: on a real station change
// (`gStationCurrent` not -1) fades the old screen out; applies the day/night
// palette of the minute, shows the whole back buffer, and fades in at the
// given speed on a real change.
void StnShowBuiltScreen(int32_t fadeInSpeed);
