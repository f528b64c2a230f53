// The library's binding to the sound kit (module AILSTUB): the only part of
// the library that starts and drives the kit. The public operations call it
// after their gate.
#pragma once

#include <cstdint>

bool QimAilStartup();
bool QimAilShutdown();

bool QimAilPlaySound(int32_t id, int32_t volume, int32_t pan);
bool QimAilStopSound(int32_t id);
bool QimAilIsSoundPlaying(int32_t id);
bool QimAilSetSoundVolumePan(int32_t id, int32_t volume, int32_t pan);

bool QimAilPlayMusic(int32_t number, uint8_t type);
bool QimAilStopMusic(uint8_t type);
bool QimAilIsMusicPlaying(uint8_t type);
int32_t QimAilSetMusicVolume(int32_t volume);
int32_t QimAilGetMusicVolume();

bool QimAilStreamOpen(const char* name);
bool QimAilStreamService();
bool QimAilStreamClose();
bool QimAilSetStreamVolumePan(int32_t volume, int32_t pan);
int32_t QimAilSetStreamVolume(int32_t volume);
bool QimAilIsStreamPlaying();

bool QimAilReserved0(int32_t value);
bool QimAilReserved1();
bool QimAilReserved2();
bool QimAilReserved3(int32_t value);

// low + a random draw below max(high - low, 1): low .. high - 1 when high
// is above low, else low.
int32_t QimRandomRange(int32_t high, int32_t low);

// The kit's memory hooks, routed to the library's memory callbacks.
void* QimAilAllocHook(uint32_t bytes);
void QimAilFreeHook(void* block);

// The kit volume of an effect or the stream: the requested volume (capped
// at 100) less what the effect master volume lacks of 100, plus an
// adjustment, and never below 10.
int32_t QimAilKitVolume(int32_t volume, int32_t adjustment);
