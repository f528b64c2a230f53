// The briefing screens of the editor: ships and aircraft with their own
// input, guns and torpedoes shown on entry only.
#pragma once

#include <cstdint>

#include "platform/shape.h"

struct InputEvent;
struct GunMount;

void EdBriefShipsEnter();
void EdBriefShipsUpdate();
void EdBriefShipsLeave(int32_t unused);
void EdBriefShipsKey(int32_t key, const InputEvent* event);
void EdBriefShipsMouse(const InputEvent* event);
void EdBriefAircraftEnter();
void EdBriefAircraftUpdate();
void EdBriefAircraftLeave(int32_t unused);
void EdBriefAircraftKey(int32_t key, const InputEvent* event);
void EdBriefAircraftMouse(const InputEvent* event);
void EdBriefGunsEnter();
void EdBriefTorpedoesEnter();

// The files the ship and aircraft screens read whole on entry and give back
// on leaving; null and 0 while not read.
struct EdBriefFile {
  uint8_t* image = nullptr;
  int32_t size = 0;
};
struct EdBriefFiles {
  EdBriefFile shipFrames, shipShapes, effects, profiles, guns, bandSprites, water, aircraftShapes;
  ShapeBank* buttons = nullptr;  // BRFSPR.SHP
};
extern EdBriefFiles gEdBriefFiles;
// Each read ends the editor (reason 1) when a file cannot be read, BRFSPR.SHP
// inside the bank loader (reason 3). The ship screen's files come with the
// profile bitmap.
void EdBriefReadShipFiles();
void EdBriefReleaseShipFiles();
void EdBriefReadAircraftFiles();
void EdBriefReleaseAircraftFiles();
// The ship models and aircraft models as banks, null when not read or not
// sound.
const ShapeBank* EdBriefShipShapes();
const ShapeBank* EdBriefAircraftShapes();
// The loaded class's side picture on the water, into the profile bitmap.
void EdBriefPrepareProfile();
// The profile band (rows 352..459): the prepared picture and the class's
// gun mounts turned to their training by the layout row; with show on, onto
// the screen.
void EdBriefDrawBand(const GunMount* mounts, int32_t mountCount, int32_t layout, bool show);
