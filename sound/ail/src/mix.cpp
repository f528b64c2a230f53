// The mixer: voices resampled to the output rate with linear steps between
// frames, scaled by their volumes and summed, clipped once at the end.
#include "sound/ail/src/mix.h"

#include <algorithm>
#include <cstring>

#include "platform/host/host.h"
#include "sound/ail/src/mix_parts.h"

namespace {

// Mixes claimed voices and music into unsigned 8-bit samples, which the host fetches through Pull.
// MixRender clears a sum, lets MixVoiceInto add each playing voice, adds the music and scales the
// total once. A voice plays either one sample block or a stream of two buffers, fed by
// MixVoiceFreeBuffer and MixVoiceQueueBuffer; a queued buffer belongs to the mixer until NextBlock
// or a stop clears its mark. Sample data is held by pointer and not copied, so it must outlive its
// use.
struct StreamBuffer {
  const uint8_t* pcm = nullptr;
  int32_t bytes = 0;
  bool queued = false;
};

}  // namespace

// A slot of the fixed voice table. The defaults double as the released state: unclaimed, done and
// without data. plays is the number of passes wanted, 0 for endless, and played the number
// finished.
struct MixVoice {
  bool claimed = false;
  int32_t state = MIX_STATE_DONE;
  int32_t format = MIX_FORMAT_U8_MONO;
  const uint8_t* pcm = nullptr;
  int32_t bytes = 0;
  int32_t rate = 22050;
  int32_t volume = MIX_VOLUME_FULL;
  int32_t pan = MIX_PAN_CENTRE;
  int32_t plays = 1;
  int32_t played = 0;
  uint64_t position = 0;  // frames, 16.16 fixed point
  bool stream = false;
  StreamBuffer buffers[2];
  int32_t current = 0;    // the stream buffer that plays
};

namespace {

MixVoice gVoices[MIX_MAX_VOICES];
int32_t gOutputRate = 22050;
bool gOutputOpen = false;

int32_t FrameBytes(int32_t format) {
  switch (format) {
    case MIX_FORMAT_S16_MONO: return 2;
    case MIX_FORMAT_U8_STEREO: return 2;
    case MIX_FORMAT_S16_STEREO: return 4;
    default: return 1;
  }
}

// One frame as a signed value of -128..127.
int32_t FrameValue(const uint8_t* p, int32_t format) {
  auto s16 = [](const uint8_t* q) { return static_cast<int32_t>(static_cast<int16_t>(q[0] | q[1] << 8)); };
  switch (format) {
    case MIX_FORMAT_S16_MONO: return s16(p) >> 8;
    // The channels are averaged: 200 and 100 give (300 - 256) / 2 = 22.
    case MIX_FORMAT_U8_STEREO: return (p[0] + p[1] - 256) / 2;
    // One shift halves the sum and drops the low byte: 16000 + 8000 gives 24000 >> 9 = 46.
    case MIX_FORMAT_S16_STEREO: return (s16(p) + s16(p + 2)) >> 9;
    default: return p[0] - 128;
  }
}

void Pull(void*, uint8_t* samples, int32_t count) { MixRender(samples, count); }

// The block a voice reads now: its sample, or its stream's current buffer.
bool CurrentBlock(const MixVoice& v, const uint8_t** pcm, int32_t* frames) {
  // An incomplete last frame is left out: 4098 bytes at 4 a frame are 1024 frames.
  const int32_t fb = FrameBytes(v.format);
  if (v.stream) {
    const StreamBuffer& b = v.buffers[v.current];
    if (!b.queued) return false;
    *pcm = b.pcm;
    *frames = b.bytes / fb;
  } else {
    *pcm = v.pcm;
    *frames = v.pcm != nullptr ? v.bytes / fb : 0;
  }
  return *frames > 0;
}

// The voice reached the end of its block: play it again, turn to the other
// stream buffer, or stop.
bool NextBlock(MixVoice& v, int32_t frames) {
  // The finished buffer is handed back before the turn to the other; if that one is missing or
  // empty, the voice ends.
  if (v.stream) {
    v.buffers[v.current].queued = false;
    v.current ^= 1;
    v.position = 0;
    return v.buffers[v.current].queued && v.buffers[v.current].bytes > 0;
  }
  ++v.played;
  if (v.plays != 0 && v.played >= v.plays) return false;
  // Keeps the overshoot, so a loop stays in time: position 100.5 in a block of 100 frames becomes
  // 0.5.
  v.position -= uint64_t{static_cast<uint32_t>(frames)} << 16;
  return true;
}

void MixVoiceInto(MixVoice& v, int32_t* acc, int32_t count) {
  // Source frames per output sample in 16.16: 11025 Hz at an output of 22050 gives 32768, half a
  // frame.
  const uint64_t step = (uint64_t{static_cast<uint32_t>(v.rate)} << 16) / static_cast<uint32_t>(gOutputRate);
  const int32_t fb = FrameBytes(v.format);
  const uint8_t* pcm = nullptr;
  int32_t frames = 0;
  if (!CurrentBlock(v, &pcm, &frames)) {
    v.state = MIX_STATE_DONE;
    return;
  }
  for (int32_t k = 0; k < count; ++k) {
    uint64_t index = v.position >> 16;
    // A loop, since one step can pass the end of a short block more than once.
    while (index >= static_cast<uint64_t>(frames)) {
      if (!NextBlock(v, frames) || !CurrentBlock(v, &pcm, &frames)) {
        v.state = MIX_STATE_DONE;
        return;
      }
      index = v.position >> 16;
    }
    const int32_t i = static_cast<int32_t>(index);
    const int32_t a = FrameValue(pcm + i * fb, v.format);
    // The last frame has no successor in its block and is held.
    const int32_t b = i + 1 < frames ? FrameValue(pcm + (i + 1) * fb, v.format) : a;
    const int32_t frac = static_cast<int32_t>(v.position & 0xFFFF);
    // Halfway between 10 and 20, frac is 32768, which gives 10 + 5 = 15.
    const int32_t value = a + (((b - a) * frac) >> 16);
    acc[k] += value * v.volume;
    v.position += step;
  }
}

}  // namespace

void MixStartup() {
  for (MixVoice& v : gVoices) v = MixVoice{};
}

void MixShutdown() {
  for (MixVoice& v : gVoices) v = MixVoice{};
  MixMusicClose();
  if (gOutputOpen && gHost != nullptr && gHost->audioClose != nullptr) gHost->audioClose();
  gOutputOpen = false;
}

bool MixOpenOutput(int32_t rate) {
  if (rate <= 0) return false;
  // Kept even when no host output opens, so voices claimed later get the rate asked for.
  gOutputRate = rate;
  if (gHost == nullptr || gHost->audioOpen == nullptr) return false;
  const int32_t granted = gHost->audioOpen(rate, Pull, nullptr);
  if (granted <= 0) return false;
  // The host may grant another rate, and steps are computed against this one.
  gOutputRate = granted;
  gOutputOpen = true;
  return true;
}

int32_t MixOutputRate() { return gOutputRate; }

MixVoice* MixVoiceClaim() {
  for (MixVoice& v : gVoices) {
    if (v.claimed) continue;
    v = MixVoice{};
    v.claimed = true;
    v.rate = gOutputRate;
    return &v;
  }
  return nullptr;
}

void MixVoiceRelease(MixVoice* voice) {
  if (voice != nullptr) *voice = MixVoice{};
}

void MixVoiceReset(MixVoice* voice) {
  if (voice == nullptr) return;
  *voice = MixVoice{};
  // The caller still owns the voice; without the mark another claim could take it, and MixRender
  // would skip it.
  voice->claimed = true;
  voice->rate = gOutputRate;
}

void MixVoiceSetFormat(MixVoice* voice, int32_t format) {
  if (voice != nullptr && format >= MIX_FORMAT_U8_MONO && format <= MIX_FORMAT_S16_STEREO) voice->format = format;
}

void MixVoiceSetData(MixVoice* voice, const uint8_t* pcm, int32_t bytes) {
  if (voice == nullptr) return;
  voice->pcm = pcm;
  voice->bytes = std::max(bytes, 0);
  voice->stream = false;
  voice->position = 0;
}

void MixVoiceSetRate(MixVoice* voice, int32_t hz) {
  if (voice != nullptr) voice->rate = std::clamp(hz, 1000, 96000);
}

void MixVoiceSetVolume(MixVoice* voice, int32_t volume) {
  if (voice != nullptr) voice->volume = std::clamp(volume, 0, MIX_VOLUME_FULL);
}

void MixVoiceSetPan(MixVoice* voice, int32_t pan) {
  if (voice != nullptr) voice->pan = std::clamp(pan, 0, 127);
}

void MixVoiceSetPlays(MixVoice* voice, int32_t plays) {
  if (voice != nullptr) voice->plays = std::max(plays, 0);
}

void MixVoiceStart(MixVoice* voice) {
  if (voice == nullptr) return;
  voice->position = 0;
  voice->played = 0;
  voice->state = MIX_STATE_PLAYING;
}

void MixVoiceStop(MixVoice* voice) {
  if (voice == nullptr) return;
  voice->state = MIX_STATE_DONE;
  voice->buffers[0].queued = voice->buffers[1].queued = false;
}

int32_t MixVoiceState(const MixVoice* voice) { return voice != nullptr ? voice->state : MIX_STATE_DONE; }
int32_t MixVoiceVolume(const MixVoice* voice) { return voice != nullptr ? voice->volume : 0; }
int32_t MixVoicePan(const MixVoice* voice) { return voice != nullptr ? voice->pan : 0; }
int32_t MixVoiceRate(const MixVoice* voice) { return voice != nullptr ? voice->rate : 0; }

int32_t MixVoiceFreeBuffer(const MixVoice* voice) {
  if (voice == nullptr) return -1;
  if (!voice->stream) return 0;
  // The current buffer plays first, so it is offered before the other; -1 means both are queued.
  if (!voice->buffers[voice->current].queued) return voice->current;
  if (!voice->buffers[voice->current ^ 1].queued) return voice->current ^ 1;
  return -1;
}

void MixVoiceQueueBuffer(MixVoice* voice, int32_t index, const uint8_t* pcm, int32_t bytes) {
  if (voice == nullptr || index < 0 || index > 1) return;
  if (!voice->stream) {
    voice->stream = true;
    voice->current = index;
    voice->position = 0;
  }
  voice->buffers[index] = StreamBuffer{pcm, std::max(bytes, 0), true};
  // The first buffer with data starts the voice, and later data restarts it if it ran dry. An
  // empty buffer starts nothing.
  if (voice->state != MIX_STATE_PLAYING && bytes > 0) {
    voice->current = index;
    voice->position = 0;
    voice->state = MIX_STATE_PLAYING;
  }
}

void MixRender(uint8_t* out, int32_t count) {
  constexpr int32_t kChunk = 512;
  int32_t acc[kChunk];
  for (int32_t done = 0; done < count; done += kChunk) {
    const int32_t n = std::min(kChunk, count - done);
    std::memset(acc, 0, sizeof(int32_t) * static_cast<size_t>(n));
    for (MixVoice& v : gVoices)
      if (v.claimed && v.state == MIX_STATE_PLAYING) MixVoiceInto(v, acc, n);
    MixMusicInto(acc, n, gOutputRate);
    // Two voices at 100 and full volume sum to 200, which is clipped to 127 and written as 255;
    // silence is 128.
    for (int32_t k = 0; k < n; ++k)
      out[done + k] = static_cast<uint8_t>(std::clamp(acc[k] / MIX_VOLUME_FULL, -128, 127) + 128);
  }
}
