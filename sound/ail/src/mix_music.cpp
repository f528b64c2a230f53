// Music: XMIDI pieces played by a General MIDI synthesizer (FluidSynth) with
// the system's General MIDI soundfont. Without a soundfont a piece still
// runs its course in time, silently.
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sound/ail/src/mix.h"
#include "sound/ail/src/mix_parts.h"
#include "sound/ail/src/xmidi.h"

// One piece's playback state: its event list, a cursor into it and a clock counted in output
// samples. Assigning MixPiece{} frees the events and gives up the claim in one step, which is how
// release and close reset a slot.
struct MixPiece {
  bool claimed = false;
  int32_t state = MIX_PIECE_DONE;
  int32_t volume = 127;
  std::vector<XmiEvent> events;
  size_t next = 0;
  uint64_t samples = 0;  // output samples played
};

namespace {

constexpr int32_t kMaxPieces = 2;
// Where Debian's General MIDI soundfonts install.
constexpr const char* kSoundfonts[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/soundfonts/default.sf2",
};

MixPiece gPieces[kMaxPieces];
bool gMusicOpen = false;
fluid_settings_t* gSettings = nullptr;
fluid_synth_t* gSynth = nullptr;
int32_t gSynthRate = 0;

// Deletes the synthesizer before the settings it was created from. It may be called with nothing
// open or after a half-finished OpenSynth, since each pointer is tested and then cleared.
void CloseSynth() {
  if (gSynth != nullptr) delete_fluid_synth(gSynth);
  if (gSettings != nullptr) delete_fluid_settings(gSettings);
  gSynth = nullptr;
  gSettings = nullptr;
  gSynthRate = 0;
}

// The synthesizer runs at the output rate; it is made when music first
// sounds, so that a program that never plays a piece never loads the font.
void OpenSynth(int32_t rate) {
  // A synthesizer already running at this rate is kept, so starting a second piece does not cut
  // off the first.
  if (gSynth != nullptr && gSynthRate == rate) return;
  CloseSynth();
  for (int level = 0; level < LAST_LOG_LEVEL; ++level) fluid_set_log_function(level, nullptr, nullptr);
  gSettings = new_fluid_settings();
  if (gSettings == nullptr) return;
  // The settings get the clamped rate, while gSynthRate below keeps the rate as requested. The
  // early return above therefore still matches when the output rate lies outside 8000..96000.
  fluid_settings_setnum(gSettings, "synth.sample-rate", std::clamp(rate, 8000, 96000));
  fluid_settings_setnum(gSettings, "synth.gain", 1.0);
  fluid_settings_setint(gSettings, "synth.cpu-cores", 1);
  gSynth = new_fluid_synth(gSettings);
  bool loaded = false;
  for (const char* path : kSoundfonts) {
    // Paths that hold no soundfont are passed over and the first that loads wins. If none does,
    // everything is closed again and gSynth stays null, so the next MixPieceStart tries anew.
    if (gSynth != nullptr && fluid_is_soundfont(path) && fluid_synth_sfload(gSynth, path, 1) != FLUID_FAILED) {
      loaded = true;
      break;
    }
  }
  if (!loaded) {
    CloseSynth();
    return;
  }
  gSynthRate = rate;
}

// Splits the status byte into kind and channel: 93h is a note-on (90h) for channel 3. With no
// synthesizer the event is dropped, yet the caller's cursor still moves on.
void Send(const XmiEvent& e) {
  if (gSynth == nullptr) return;
  const int ch = e.status & 0x0F;
  switch (e.status & 0xF0) {
    case 0x80: fluid_synth_noteoff(gSynth, ch, e.data1); break;
    case 0x90:
      // In MIDI a note-on with velocity 0 means note-off.
      if (e.data2 == 0) fluid_synth_noteoff(gSynth, ch, e.data1);
      else fluid_synth_noteon(gSynth, ch, e.data1, e.data2);
      break;
    case 0xA0: fluid_synth_key_pressure(gSynth, ch, e.data1, e.data2); break;
    case 0xB0:
      // XMIDI keeps its own controllers (loops, patch banks) at 6Eh..78h.
      if (e.data1 < 0x6E || e.data1 > 0x78) fluid_synth_cc(gSynth, ch, e.data1, e.data2);
      break;
    case 0xC0: fluid_synth_program_change(gSynth, ch, e.data1); break;
    case 0xD0: fluid_synth_channel_pressure(gSynth, ch, e.data1); break;
    // The bend is a 14-bit value, low seven bits first: data 00h, 40h gives 64 << 7 = 8192, the
    // centre.
    case 0xE0: fluid_synth_pitch_bend(gSynth, ch, e.data1 | e.data2 << 7); break;
    default: break;
  }
}

// Releases the notes of all channels (-1). The pieces share one synthesizer, so callers do this
// only when no piece is left playing.
void Silence() {
  if (gSynth != nullptr) fluid_synth_all_notes_off(gSynth, -1);
}

bool AnyPlaying() {
  for (const MixPiece& p : gPieces)
    if (p.claimed && p.state == MIX_PIECE_PLAYING) return true;
  return false;
}

// Runs the events due by the end of `count` more samples.
void Advance(MixPiece& p, int32_t count, int32_t rate) {
  p.samples += static_cast<uint64_t>(count);
  // The tick is worked out from the total sample count, so rounding never accumulates from block
  // to block. At 22050 Hz with blocks of 64, the total of 128 gives tick 0 and 192 gives tick 1,
  // so events of tick 1 go out with the third block. The rate must be above 0, which MixMusicInto
  // checks.
  const uint64_t tick = p.samples * XMI_TICKS_PER_SECOND / static_cast<uint64_t>(rate);
  while (p.next < p.events.size() && p.events[p.next].tick <= tick) Send(p.events[p.next++]);
  if (p.next >= p.events.size()) p.state = MIX_PIECE_DONE;
}

}  // namespace

bool MixMusicOpen() {
  gMusicOpen = true;
  return true;
}

// Resets the slots as well as the synthesizer, so piece pointers handed out earlier no longer hold
// a claim.
void MixMusicClose() {
  for (MixPiece& p : gPieces) p = MixPiece{};
  CloseSynth();
  gMusicOpen = false;
}

MixPiece* MixPieceClaim() {
  if (!gMusicOpen) return nullptr;
  for (MixPiece& p : gPieces) {
    if (p.claimed) continue;
    p = MixPiece{};
    p.claimed = true;
    return &p;
  }
  return nullptr;
}

void MixPieceRelease(MixPiece* piece) {
  if (piece == nullptr) return;
  *piece = MixPiece{};
  if (!AnyPlaying()) Silence();
}

// Rewinds the piece and replaces its events. When reading fails the list is left empty, and
// MixPieceStart then does nothing.
int32_t MixPiecePrepare(MixPiece* piece, const uint8_t* image, int32_t bytes, int32_t sequence) {
  if (piece == nullptr) return 0;
  piece->state = MIX_PIECE_DONE;
  piece->next = 0;
  piece->samples = 0;
  return XmiReadSequence(image, bytes, sequence, piece->events) ? 1 : 0;
}

// Plays from the beginning, also when the piece was stopped midway. The state becomes playing even
// if OpenSynth found no soundfont, because time is kept by MixMusicInto and not by the
// synthesizer.
void MixPieceStart(MixPiece* piece) {
  if (piece == nullptr || piece->events.empty()) return;
  OpenSynth(MixOutputRate());
  piece->next = 0;
  piece->samples = 0;
  piece->state = MIX_PIECE_PLAYING;
}

void MixPieceStop(MixPiece* piece) {
  if (piece == nullptr || piece->state != MIX_PIECE_PLAYING) return;
  piece->state = MIX_PIECE_STOPPED;
  // The other piece may have notes sounding on the same channels, so they are cut only when
  // nothing else plays.
  if (!AnyPlaying()) Silence();
}

int32_t MixPieceState(const MixPiece* piece) { return piece != nullptr ? piece->state : MIX_PIECE_DONE; }

// The new volume counts from the next block that MixMusicInto renders.
void MixPieceSetVolume(MixPiece* piece, int32_t volume, int32_t) {
  if (piece != nullptr) piece->volume = std::clamp(volume, 0, 127);
}

int32_t MixPieceVolume(const MixPiece* piece) { return piece != nullptr ? piece->volume : 0; }

int32_t MixPiecesPlaying() {
  int32_t n = 0;
  for (const MixPiece& p : gPieces)
    if (p.claimed && p.state == MIX_PIECE_PLAYING) ++n;
  return n;
}

void MixMusicInto(int32_t* acc, int32_t count, int32_t rate) {
  if (!AnyPlaying() || rate <= 0) return;
  // Events are run between blocks of a few milliseconds.
  constexpr int32_t kBlock = 64;
  float left[kBlock];
  float right[kBlock];
  // The last block may be shorter: a count of 100 is done as 64 and then 36.
  for (int32_t done = 0; done < count; done += kBlock) {
    const int32_t n = std::min(kBlock, count - done);
    int32_t volume = 0;
    for (MixPiece& p : gPieces) {
      if (!p.claimed || p.state != MIX_PIECE_PLAYING) continue;
      // The synthesizer gives one mix for all pieces, so the loudest playing piece sets the volume
      // of the whole. It is read before Advance, which may end the piece, so the final block is
      // still heard.
      volume = std::max(volume, p.volume);
      Advance(p, n, rate);
    }
    // Skipped only after the pieces have advanced, so they reach their end without a synthesizer
    // too.
    if (gSynth == nullptr) continue;
    fluid_synth_write_float(gSynth, n, left, 0, 1, right, 0, 1);
    for (int32_t k = 0; k < n; ++k) {
      const float mono = (left[k] + right[k]) * 0.5f;
      // Clamping keeps one sample within 127 * 127 = 16129 either way before it is added. A mono
      // value of 0.5 at volume 100 adds 0.5 * 127 * 100 = 6350.
      acc[done + k] += static_cast<int32_t>(std::lround(std::clamp(mono, -1.0f, 1.0f) * 127.0f * volume));
    }
  }
}
