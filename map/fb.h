// The flag bridge (station 0): the strategic map window with its panels.
#pragma once

#include <cstdint>

struct InputEvent;

// Draws the whole station and registers its areas; redraws once a pass what
// changed; releases what the enter took.
void FbEnter();
void FbUpdate();
void FbLeave();
// Key handler (the key code: character, or 0x100 + scan code) and mouse
// handler; their results are not used.
void FbHandleKey(uint16_t key, const InputEvent* event);
void FbHandleMouse(const InputEvent* event);

// Takes a ship out of its task force; the player picks a new flagship when
// the flagship leaves.
void TfRemoveShip(int16_t side, int16_t tf, int16_t ship);
