// The briefing screens of the editor: ships and aircraft with their own
// input, guns and torpedoes shown on entry only.
#pragma once

#include <cstdint>

struct InputEvent;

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
