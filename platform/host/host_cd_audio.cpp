// The sound of the CD device: the track under the head, decoded from its
// Ogg Vorbis file once and resampled to the host's output.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "platform/file.h"
#include "platform/host/host_cd.h"

namespace {

// Pads the number to two digits, so track 3 gives TRACK03.OGG. The disc layout and the decoder
// both open the resolved path, so they agree on the file.
std::string TrackPath(int32_t track) {
  char name[32];
  std::snprintf(name, sizeof name, "Audio\\CD\\TRACK%02d.OGG", static_cast<int>(track));
  std::string path;
  FileResolveName(name, 0, path);
  return path;
}

// The track's sound, decoded from its file the first time it is asked for;
// a missing or broken file leaves the track silent.
const HostCdTrackSound& Sound(HostCdPlayer& p, int32_t track) {
  HostCdTrackSound& t = p.tracks[track];
  if (t.decoded) return t;
  // Set before decoding, so a file that fails is not tried again at every mix; its rate stays 0
  // and its frames empty.
  t.decoded = true;
  int channels = 0, rate = 0;
  short* interleaved = nullptr;
  const int count = stb_vorbis_decode_filename(TrackPath(track).c_str(), &channels, &rate, &interleaved);
  if (count > 0 && channels > 0 && rate > 0 && interleaved != nullptr) {
    t.rate = rate;
    t.frames.resize(static_cast<size_t>(count));
    for (int f = 0; f < count; ++f) {
      int32_t sum = 0;
      // Channels are averaged in 32 bits, so loud stereo cannot overflow: 30000 and 20000 give
      // 25000.
      for (int c = 0; c < channels; ++c) sum += interleaved[static_cast<size_t>(f) * channels + c];
      t.frames[static_cast<size_t>(f)] = static_cast<int16_t>(sum / channels);
    }
  }
  std::free(interleaved);
  return t;
}

// Works on a given frame instead of the clock, because the mixer needs the track at the start of
// its block.
int32_t TrackAt(const HostCdDevice& cd, uint32_t frame) {
  for (int32_t t = cd.trackCount; t >= 1; --t)
    if (frame >= cd.startFrame[t]) return t;
  return 0;
}

}  // namespace

void HostCdLoadDisc(HostCdDevice& cd) {
  int32_t seconds[HOST_CD_MAX_TRACK];
  int32_t count = HOST_CD_STANDARD_TRACKS;
  // Every number is probed, since files may have gaps; the highest one found sets the count, and
  // gaps below it keep the silent length.
  for (int32_t t = 1; t <= HOST_CD_MAX_TRACK; ++t) {
    seconds[t - 1] = HOST_CD_SILENT_TRACK_SECONDS;
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(TrackPath(t).c_str(), &error, nullptr);
    if (v == nullptr) continue;
    const float length = stb_vorbis_stream_length_in_seconds(v);
    stb_vorbis_close(v);
    if (!(length > 0)) continue;
    // Rounded up so that the track is not shorter than its sound: 200.2 seconds becomes 201. The
    // cap of an hour bounds the conversion.
    seconds[t - 1] = static_cast<int32_t>(std::ceil(std::min(length, 3600.0f)));
    count = std::max(count, t);
  }
  HostCdSetTracks(cd, seconds, count);
}

void HostCdMixInto(const HostCdDevice& cd, HostCdPlayer& p, uint8_t* samples, int32_t count, int32_t rate,
                   int64_t nowCs) {
  if (!cd.playing || rate <= 0 || count <= 0) return;
  // The output's samples end at nowCs: the head was here when they began.
  const uint32_t head = HostCdPosition(cd, nowCs - int64_t{count} * 100 / rate);
  if (head >= cd.playTo) return;
  const int32_t track = TrackAt(cd, head);
  if (track == 0) return;
  const HostCdTrackSound& sound = Sound(p, track);
  // Seeks only on a new play, stop, resume or track. Otherwise the player continues from its own
  // position, so blocks join without jumps from the coarse centisecond clock. One second into a
  // track at 44100 Hz, 75 frames give sound frame 44100.
  if (p.generation != cd.generation || p.track != track) {
    p.generation = cd.generation;
    p.track = track;
    p.next = static_cast<size_t>(uint64_t{head - cd.startFrame[track]} * static_cast<uint32_t>(sound.rate) /
                                 HOST_CD_FRAMES_PER_SECOND);
    p.phase = 0;
  }
  if (sound.frames.empty()) return;
  // Output samples left before the play ends, so the block stops there: 15 frames at 22050 Hz
  // leave 4410 samples.
  const int64_t left = (int64_t{cd.playTo} - head) * rate / HOST_CD_FRAMES_PER_SECOND;
  const int32_t n = static_cast<int32_t>(std::min<int64_t>(count, left));
  // Sound frames per output sample in 16.16 fixed point: 44100 Hz into 22050 Hz gives 131072, two
  // frames a step. The fraction stays in phase for the next sample.
  const uint64_t step = (uint64_t{static_cast<uint32_t>(sound.rate)} << 16) / static_cast<uint32_t>(rate);
  for (int32_t k = 0; k < n; ++k) {
    if (p.next >= sound.frames.size()) return;
    const int32_t value = sound.frames[p.next] >> 8;
    // Summed around zero, then clipped: 200 plus a value of 100 is 72 + 100, held at 127 and
    // stored as 255.
    samples[k] = static_cast<uint8_t>(std::clamp(samples[k] - 128 + value, -128, 127) + 128);
    p.phase += step;
    p.next += static_cast<size_t>(p.phase >> 16);
    p.phase &= 0xFFFF;
  }
}
