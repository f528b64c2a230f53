/*
 * Models the drive as a few numbers instead of a running process: a play stores its first frame,
 * its end frame and the clock at its start, and the position is worked out from these whenever
 * someone asks. HostCdSetTracks must lay out the disc first, since requests are bounded by its
 * track starts and lead-out. HostCdRequest then changes the play state and writes a status word
 * back into the request, while the query functions leave the device untouched.
 */
#include "platform/host/host_cd.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t kCmdIoctlInput = 0x03;
constexpr uint8_t kCmdPlay = 0x84;
constexpr uint8_t kCmdStop = 0x85;
constexpr uint8_t kCmdResume = 0x88;

constexpr uint8_t kIoctlDeviceStatus = 6;
constexpr uint8_t kIoctlDiskInfo = 10;
constexpr uint8_t kIoctlTrackInfo = 11;
constexpr uint8_t kIoctlQChannel = 12;

// Audio tracks: control byte of a two-channel audio track.
constexpr uint8_t kAudioTrackControl = 0x00;

// Stores frame, second, minute, then a zero byte. Frame 9150 is 122 seconds, so it becomes 0, 2,
// 2, 0.
void PutRedBook(uint8_t* p, uint32_t frames) {
  p[0] = static_cast<uint8_t>(frames % 75);
  p[1] = static_cast<uint8_t>(frames / 75 % 60);
  p[2] = static_cast<uint8_t>(frames / 4500);
  p[3] = 0;
}

// Copied bytewise because the request fields at offsets 14 and 18 are not 4-byte aligned.
int32_t Read32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return static_cast<int32_t>(v);
}

void SetStatus(uint8_t* request, uint16_t status) { std::memcpy(request + 3, &status, 2); }

}  // namespace

uint32_t HostCdPosition(const HostCdDevice& cd, int64_t nowCs) {
  if (!cd.playing) return cd.pausedAt;
  // A clock earlier than the start counts as no time passed. A play from frame 150 that began 200
  // centiseconds ago stands at 150 + 200 * 75 / 100 = 300.
  const int64_t elapsed = std::max<int64_t>(0, nowCs - cd.playStartCs) * HOST_CD_FRAMES_PER_SECOND / 100;
  return static_cast<uint32_t>(std::min<int64_t>(int64_t{cd.playFrom} + elapsed, cd.playTo));
}

void HostCdSetTracks(HostCdDevice& cd, const int32_t* seconds, int32_t count) {
  cd = HostCdDevice{};
  cd.trackCount = std::clamp(count, 0, HOST_CD_MAX_TRACK);
  uint32_t frame = HOST_CD_LEAD_IN_FRAMES;
  for (int32_t t = 1; t <= cd.trackCount; ++t) {
    cd.startFrame[t] = frame;
    // Each track lasts at least one second, so the starts strictly increase, which the backward
    // track searches rely on.
    frame += static_cast<uint32_t>(std::max(seconds[t - 1], 1)) * HOST_CD_FRAMES_PER_SECOND;
  }
  cd.startFrame[cd.trackCount + 1] = frame;
}

bool HostCdBusy(const HostCdDevice& cd, int64_t nowCs) { return cd.playing && HostCdPosition(cd, nowCs) < cd.playTo; }

int32_t HostCdCurrentTrack(const HostCdDevice& cd, int64_t nowCs) {
  if (!HostCdBusy(cd, nowCs)) return 0;
  const uint32_t at = HostCdPosition(cd, nowCs);
  for (int32_t t = cd.trackCount; t >= 1; --t) {
    if (at >= cd.startFrame[t]) return t;
  }
  return 0;
}

int32_t HostCdRequest(HostCdDevice& cd, int32_t drive, uint8_t* request, uint8_t* control, int64_t nowCs) {
  if (request == nullptr || drive != HOST_CD_DRIVE) return -1;
  uint16_t status = HOST_CD_STATUS_DONE;
  switch (request[2]) {
    case kCmdPlay: {
      const int64_t first = std::max(0, Read32(request + 14));
      const int64_t count = std::max(0, Read32(request + 18));
      const int64_t leadOut = cd.startFrame[cd.trackCount + 1];
      // The request counts from sector 0 but startFrame includes the lead-in, hence the added 150.
      // Start 0 with count 9000 plays frames 150 to 9150; anything past the lead-out is cut off.
      cd.playFrom = static_cast<uint32_t>(std::min(first + HOST_CD_LEAD_IN_FRAMES, leadOut));
      cd.playTo = static_cast<uint32_t>(std::min<int64_t>(cd.playFrom + count, leadOut));
      cd.playStartCs = nowCs;
      cd.playing = cd.playTo > cd.playFrom;
      cd.paused = false;
      ++cd.generation;
      break;
    }
    case kCmdStop:
      // Must come before playing is cleared, because HostCdPosition returns the old pausedAt once
      // nothing plays.
      cd.pausedAt = HostCdPosition(cd, nowCs);
      cd.paused = cd.playing;
      cd.playing = false;
      ++cd.generation;
      break;
    case kCmdResume:
      if (cd.paused) {
        // playTo is kept, so the resumed play still ends where the original one would have.
        cd.playFrom = cd.pausedAt;
        cd.playStartCs = nowCs;
        cd.playing = true;
        cd.paused = false;
        ++cd.generation;
      }
      break;
    case kCmdIoctlInput:
      if (control == nullptr) return -1;
      switch (control[0]) {
        case kIoctlDeviceStatus:
          std::memset(control + 1, 0, 4);
          break;
        case kIoctlDiskInfo:
          control[1] = 1;
          control[2] = static_cast<uint8_t>(cd.trackCount);
          PutRedBook(control + 3, cd.startFrame[cd.trackCount + 1]);
          break;
        case kIoctlTrackInfo:
          if (control[1] < 1 || control[1] > cd.trackCount) {
            status = HOST_CD_STATUS_DONE | HOST_CD_STATUS_ERROR | HOST_CD_ERROR_UNKNOWN_COMMAND;
            break;
          }
          PutRedBook(control + 2, cd.startFrame[control[1]]);
          control[6] = kAudioTrackControl;
          break;
        case kIoctlQChannel:
          std::memset(control + 1, 0, 10);
          control[2] = static_cast<uint8_t>(HostCdCurrentTrack(cd, nowCs));
          break;
        default:
          status = HOST_CD_STATUS_DONE | HOST_CD_STATUS_ERROR | HOST_CD_ERROR_UNKNOWN_COMMAND;
          break;
      }
      break;
    default:
      status = HOST_CD_STATUS_DONE | HOST_CD_STATUS_ERROR | HOST_CD_ERROR_UNKNOWN_COMMAND;
      break;
  }
  // Tested after the command has run, so a play that has just started already reports busy.
  if (HostCdBusy(cd, nowCs)) status |= HOST_CD_STATUS_BUSY;
  SetStatus(request, status);
  return 0;
}
