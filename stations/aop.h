// Air operations (station 6).
#pragma once

#include <cstdint>

struct InputEvent;

void AopEnter();
void AopUpdate();
void AopLeave();
void AopKey(uint16_t key, const InputEvent* event);
void AopMouse(const InputEvent* event);
