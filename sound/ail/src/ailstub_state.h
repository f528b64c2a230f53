// The binding's state, shared by its files.
#pragma once

#include <cstdint>

#include "sound/ail/src/mix.h"
#include "sound/api/src/qim_internal.h"

struct QimAilState {
  bool digitalDriver = false;
  bool musicDriver = false;
  MixPiece* sequence = nullptr;
  uint8_t* musicBuffer = nullptr;
  int32_t streamBufferSize = 0;
  uint8_t* streamBuffers[2] = {nullptr, nullptr};
  int streamFile = -1;
  int32_t lastEffectSlot = -1;
  MixVoice* effectHandles[QIM_MAX_EFFECT_HANDLES] = {};
  int32_t effectHandleCount = 0;
  MixVoice* streamHandle = nullptr;
  int32_t effectIds[QIM_MAX_EFFECT_HANDLES] = {};
};

extern QimAilState gQimAilState;

// The stream voice's format from the format flags; -1 for a combination
// that names none.
int32_t QimAilStreamFormat();
void QimAilStreamShutdown();
void QimAilMusicShutdown();
