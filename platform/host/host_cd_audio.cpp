// The sound of the CD device: the track under the head, decoded from its
// Ogg Vorbis file and resampled to the host's output.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "platform/file.h"
#include "platform/host/host_cd.h"

namespace {

constexpr size_t kDecodeFrames = 2048;

std::string TrackPath(int32_t track) {
  char name[32];
  std::snprintf(name, sizeof name, "Audio\\CD\\TRACK%02d.OGG", static_cast<int>(track));
  std::string path;
  FileResolveName(name, 0, path);
  return path;
}

void Close(HostCdPlayer& p) {
  if (p.file != nullptr) stb_vorbis_close(p.file);
  p.file = nullptr;
  p.frames.clear();
  p.next = 0;
  p.phase = 0;
}

// Opens the track's file at `offsetFrames` CD frames into the track; a
// missing or broken file leaves the track silent.
void Open(HostCdPlayer& p, int32_t track, uint32_t offsetFrames) {
  Close(p);
  p.track = track;
  int error = 0;
  p.file = stb_vorbis_open_filename(TrackPath(track).c_str(), &error, nullptr);
  if (p.file == nullptr) return;
  const stb_vorbis_info info = stb_vorbis_get_info(p.file);
  p.fileRate = static_cast<int32_t>(info.sample_rate);
  p.channels = info.channels;
  if (p.fileRate <= 0 || p.channels <= 0) return Close(p);
  const uint64_t sample = uint64_t{offsetFrames} * static_cast<uint64_t>(p.fileRate) / HOST_CD_FRAMES_PER_SECOND;
  if (sample > 0) stb_vorbis_seek(p.file, static_cast<unsigned>(sample));
}

// Decodes the next block; false at the end of the file.
bool Refill(HostCdPlayer& p) {
  if (p.file == nullptr) return false;
  std::vector<int16_t> interleaved(kDecodeFrames * static_cast<size_t>(p.channels));
  const int got = stb_vorbis_get_samples_short_interleaved(p.file, p.channels, interleaved.data(),
                                                           static_cast<int>(interleaved.size()));
  if (got <= 0) return false;
  p.frames.resize(static_cast<size_t>(got));
  for (int f = 0; f < got; ++f) {
    int32_t sum = 0;
    for (int c = 0; c < p.channels; ++c) sum += interleaved[static_cast<size_t>(f * p.channels + c)];
    p.frames[static_cast<size_t>(f)] = static_cast<int16_t>(sum / p.channels);
  }
  p.next = 0;
  return true;
}

int32_t TrackAt(const HostCdDevice& cd, uint32_t frame) {
  for (int32_t t = cd.trackCount; t >= 1; --t)
    if (frame >= cd.startFrame[t]) return t;
  return 0;
}

}  // namespace

HostCdPlayer::~HostCdPlayer() { Close(*this); }

void HostCdLoadDisc(HostCdDevice& cd) {
  int32_t seconds[HOST_CD_MAX_TRACK];
  int32_t count = HOST_CD_STANDARD_TRACKS;
  for (int32_t t = 1; t <= HOST_CD_MAX_TRACK; ++t) {
    seconds[t - 1] = HOST_CD_SILENT_TRACK_SECONDS;
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_filename(TrackPath(t).c_str(), &error, nullptr);
    if (v == nullptr) continue;
    const float length = stb_vorbis_stream_length_in_seconds(v);
    stb_vorbis_close(v);
    if (!(length > 0)) continue;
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
  if (p.generation != cd.generation || p.track != track) {
    p.generation = cd.generation;
    Open(p, track, head - cd.startFrame[track]);
  }
  if (p.file == nullptr) return;
  const int64_t left = (int64_t{cd.playTo} - head) * rate / HOST_CD_FRAMES_PER_SECOND;
  const int32_t n = static_cast<int32_t>(std::min<int64_t>(count, left));
  const uint64_t step = (uint64_t{static_cast<uint32_t>(p.fileRate)} << 16) / static_cast<uint32_t>(rate);
  for (int32_t k = 0; k < n; ++k) {
    if (p.next >= p.frames.size() && !Refill(p)) return;
    const int32_t value = p.frames[p.next] >> 8;
    samples[k] = static_cast<uint8_t>(std::clamp(samples[k] - 128 + value, -128, 127) + 128);
    p.phase += step;
    p.next += static_cast<size_t>(p.phase >> 16);
    p.phase &= 0xFFFF;
  }
}
