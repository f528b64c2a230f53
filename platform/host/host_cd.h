// The CD-ROM device both hosts answer with: one drive whose disc has the
// tracks of a table, answering the device requests of the CD-ROM
// extensions (PLAY AUDIO, STOP, RESUME, IOCTL INPUT disk info, track info,
// Q-channel and device status). It keeps the play position against the
// host's clock; what sounds while a track plays is the host's affair.
#pragma once

#include <cstdint>

inline constexpr int32_t HOST_CD_DRIVE = 3;      // D:
inline constexpr int32_t HOST_CD_MAX_TRACK = 99;
inline constexpr int32_t HOST_CD_FRAMES_PER_SECOND = 75;
// Red Book addresses start 2 seconds (150 frames) before sector 0.
inline constexpr int32_t HOST_CD_LEAD_IN_FRAMES = 150;

// Request status bits.
inline constexpr uint16_t HOST_CD_STATUS_ERROR = 0x8000;
inline constexpr uint16_t HOST_CD_STATUS_BUSY = 0x0200;
inline constexpr uint16_t HOST_CD_STATUS_DONE = 0x0100;
inline constexpr uint16_t HOST_CD_ERROR_UNKNOWN_COMMAND = 0x0003;

struct HostCdDevice {
  int32_t trackCount = 0;  // tracks 1..trackCount
  // Start of each track in frames (Red Book, lead-in included), and at
  // index trackCount + 1 the lead-out.
  uint32_t startFrame[HOST_CD_MAX_TRACK + 2]{};
  bool playing = false;
  bool paused = false;
  uint32_t playFrom = 0;     // frame where the play began
  uint32_t playTo = 0;       // frame one past its end
  int64_t playStartCs = 0;   // host clock when it began (or resumed)
  uint32_t pausedAt = 0;     // frame where a stop left it
};

// Lays out a disc of tracks of the given lengths (seconds, at most 99
// tracks) from the first frame after the lead-in.
void HostCdSetTracks(HostCdDevice& cd, const int32_t* seconds, int32_t count);

// Whether a play is still in progress at the host's monotonic clock nowCs
// (centiseconds).
bool HostCdBusy(const HostCdDevice& cd, int64_t nowCs);
// The track holding the frame now under the head; 0 when none plays.
int32_t HostCdCurrentTrack(const HostCdDevice& cd, int64_t nowCs);

// One device request (see HostInterface::cdRequest): 0 delivered, -1 not.
int32_t HostCdRequest(HostCdDevice& cd, int32_t drive, uint8_t* request, uint8_t* control, int64_t nowCs);
