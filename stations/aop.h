// Air operations (station 6).
#pragma once

#include <cstdint>

struct InputEvent;

void AopEnter();
void AopUpdate();
void AopLeave();
void AopKey(uint16_t key, const InputEvent* event);
void AopMouse(const InputEvent* event);

// The list of the air ops station and of the ship bridge's AIR OPS panel:
// 0 AIRCRAFT (the unit's stocks), 1 FORMATIONS (its air groups aloft).
extern int32_t gAopListMode;
