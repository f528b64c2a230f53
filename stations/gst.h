// The gun stations: main-battery director (2), secondary-battery director (3)
// and single turret (4); the station number tells which. No key handler.
//
// The controls only write the current ship's director and mount records;
// the gunnery carries them out in its next pass. Every drawn value keeps the
// value last drawn (-1, targets -2: nothing drawn yet) and is drawn again
// only when its source differs.
#pragma once

#include <cstdint>

#include "platform/font.h"
#include "platform/shape.h"

struct InputEvent;
struct View;

void GstEnter();
void GstUpdate();
void GstLeave();
void GstMouse(const InputEvent* event);

// The stations' bank (.\DATA\GUNSPR.SHP) and turret icon font
// (.\DATA\ICONS.FNT); null while no gun station is open.
extern ShapeBank* gGunSprShapes;
extern Font* gIconsFont;
// The GUI text colours 152, 153 and 155 as the open screen shows them, 255
// transparent, everything else 0.
extern uint8_t gGstTextRemap[256];
// -1 while each drawing goes to the screen at once, 0 while a screen is built.
extern int32_t gGstScreenUpdate;
// The director station (2 or 3) opened last: the battery it shows, also the
// one the turret station lists.
extern int32_t gGstBatteryStation;
// The mount (index in the current ship's list) that the turret station shows.
extern int32_t gGstTurretMount;

inline constexpr int32_t kGstTurretPanels = 16;
// One turret panel of a director screen.
struct GstTurretPanel {
  int32_t shownDamage;
  int32_t shownTraining;
  int32_t shownCounter;
  int32_t shownTarget;  // -2: draw again
  int32_t shownHighlight;
  int32_t x, y;
  int32_t glyph;  // the mount's icon in the icon font
  int32_t mountIndex;
  int32_t used;       // 0 for a slot the ship's plan leaves empty
  int32_t highlight;  // -1 while the pointer is over the icon
};
extern GstTurretPanel gGstTurretPanels[kGstTurretPanels];

// The turret station's view: turned freely or along the mount's line, its
// bearing, and the repeat of a held turn area.
extern int32_t gTurretFreeView;
extern float gTurretViewBearing;
extern int32_t gTurretRepeat;      // -1 while a turn area is held
extern int32_t gTurretRepeatStep;  // degrees a step, 1..5
extern int32_t gTurretRepeatTime;  // clock of the last repeated step, centiseconds

// The battery's directors, magazines or mounts (main on station 2 and on
// the turret station, secondary on 3), in list order; returns the count.
int32_t GstListDirectors(int16_t* out, int32_t max);
int32_t GstListMagazines(int16_t* out, int32_t max);
int32_t GstListTurrets(int16_t* out, int32_t max);
// The gun type of the open station's battery, -1 none.
int32_t GstBatteryGunType();
// Fire and flooding of the last compartment cell that holds magazine n; both
// 0 when none does.
void GstFindMagazineCell(int32_t n, int32_t* fire, int32_t* flooding);
// The two-digit counter of a mount: reload seconds, or seconds of training
// left to the target's bearing; 0 out of action or without a target.
int32_t GstTurretCounter(int16_t ship, int32_t mount);
// Fire-control solution quality 0..9: better near the target and with more
// salvoes on it.
int32_t GunDirectorSolutionLevel(int16_t ship, int32_t director);
int32_t GunTurretSolutionLevel(int16_t ship, int32_t mount);
// The ship's gunnery automation: 1 when none of its directors is manual.
void GstUpdateGunneryAuto(int16_t ship);

// Instruments of the gun stations' bank, drawn into the back buffer and put
// on the screen while gGstScreenUpdate is set.
void GstDrawKnob(int32_t x, int32_t y, int32_t position);
void GstDrawBearingDial(int32_t x, int32_t y, int32_t position);
void GstDrawSolutionGauge(int32_t level, int32_t cx, int32_t cy);
void GstDrawTargetNeedle(const View* view, int32_t x, int32_t y, float bearing, int32_t refresh);
// A target box filled with colour 149 and the target's label (or NO TARGET)
// centred in `width` pixels; with inAction 0 the box stays empty.
void GstDrawTargetBox(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width, int16_t target,
                      int32_t inAction);
// Sets the pointer's shape when it differs, keeping its colour.
void GstSetCursorShape(int32_t shape);
// Sends the station switch on to another station now, entering it in place
// of the one asked for.
void GstSendOn(int32_t station);

// The director screen (stations 2 and 3).
void GstSetupDirectorScreen();
void GstDrawDirectorScreen();
void GstDirectorAction(const InputEvent* event);

// The turret station (4).
void GstEnterTurret();
void GstSetupTurretScreen();
void GstDrawTurretView();
void GstTurretAction(const InputEvent* event);
// "TURRET      " with its last character the mount's number in its battery.
const char* GstTurretTitle(int16_t ship, int32_t mount);
