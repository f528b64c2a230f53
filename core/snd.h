// The one way the game plays a sound effect.
#pragma once

#include <cstdint>

// The sound and music switches (1 on, 0 off) of the command line and the
// SOUND command, and the effect volume 0..127 that every effect is played with.
extern uint8_t gSoundOn;
extern uint8_t gMusicOn;
// Spoken reports: 1 on, 0 off; 1 when the program starts.
extern int32_t gVoiceOn;
extern int32_t gVolume;

// The id an effect is played under: the spoken reports 50..69 take the voice
// of the current ship's nation, or of the player's side without one.
int32_t SndEffectId(int32_t id);

// Plays effect id at pan -1 or 0..127 with gVolume while the sound switch is
// on. The third argument is not used.
void SndPlayEffect(int32_t id, int32_t pan, int32_t unused);
