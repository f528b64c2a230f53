// The operations of the editor's screens, as the screen switch calls them:
// the four editing screens (SHIP, TASK FORCE, BASE, SUB OPS) and the four
// briefings. Each editing screen has enter, update, leave (its argument is
// not used), a key handler (key code, event) and a mouse handler (event).
#pragma once

#include <cstdint>

struct InputEvent;

void EdShipEnter();
void EdShipUpdate();
void EdShipLeave(int32_t unused);
void EdShipKey(int32_t key, const InputEvent* event);
void EdShipMouse(const InputEvent* event);

void EdTfEnter();
void EdTfUpdate();
void EdTfLeave(int32_t unused);
void EdTfKey(int32_t key, const InputEvent* event);
void EdTfMouse(const InputEvent* event);

void EdBaseEnter();
void EdBaseUpdate();
void EdBaseLeave(int32_t unused);
void EdBaseKey(int32_t key, const InputEvent* event);
void EdBaseMouse(const InputEvent* event);

void EdSubEnter();
void EdSubUpdate();
void EdSubLeave(int32_t unused);
void EdSubKey(int32_t key, const InputEvent* event);
void EdSubMouse(const InputEvent* event);

// Ship and aircraft briefings have the full set; guns and torpedoes only an
// enter.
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
