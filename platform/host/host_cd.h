// The CD-ROM device both hosts answer with: one drive whose disc has the
// tracks of a table, answering the device requests of the CD-ROM
// extensions (PLAY AUDIO, STOP, RESUME, IOCTL INPUT disk info, track info,
// Q-channel and device status). It keeps the play position against the
// host's clock; what sounds while a track plays is the host's affair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
  uint32_t generation = 0;   // counts the plays, stops and resumes
};

// Lays out a disc of tracks of the given lengths (seconds, at most 99
// tracks) from the first frame after the lead-in.
void HostCdSetTracks(HostCdDevice& cd, const int32_t* seconds, int32_t count);

// The frame under the head at the host's clock nowCs.
uint32_t HostCdPosition(const HostCdDevice& cd, int64_t nowCs);

// Whether a play is still in progress at the host's monotonic clock nowCs
// (centiseconds).
bool HostCdBusy(const HostCdDevice& cd, int64_t nowCs);
// The track holding the frame now under the head; 0 when none plays.
int32_t HostCdCurrentTrack(const HostCdDevice& cd, int64_t nowCs);

// One device request (see HostInterface::cdRequest): 0 delivered, -1 not.
int32_t HostCdRequest(HostCdDevice& cd, int32_t drive, uint8_t* request, uint8_t* control, int64_t nowCs);

// ---- The disc's sound: the tracks are the files Audio/CD/TRACKnn.OGG of
// the game folder (Ogg Vorbis, any rate, mono or stereo).

// The disc has at least HOST_CD_STANDARD_TRACKS tracks, more when a file of
// a higher number is there; a track without its file lasts
// HOST_CD_SILENT_TRACK_SECONDS of silence.
inline constexpr int32_t HOST_CD_STANDARD_TRACKS = 11;
inline constexpr int32_t HOST_CD_SILENT_TRACK_SECONDS = 120;

// The decoder that follows the head; each host keeps one beside its device.
// What the host's output plays of the disc: each track is decoded once, the
// first time it is played, and kept (mono, at its file's rate), since the
// music starts again and again while the battle runs.
struct HostCdTrackSound {
  bool decoded = false;         // the file was read (a missing one stays silent)
  int32_t rate = 0;
  std::vector<int16_t> frames;  // mono
};
struct HostCdPlayer {
  int32_t track = 0;            // the track under the head when last mixed
  uint32_t generation = 0;      // the device's play it follows
  size_t next = 0;              // the next frame of that track's sound to play
  uint64_t phase = 0;           // 16.16 position between output samples
  HostCdTrackSound tracks[HOST_CD_MAX_TRACK + 1];
};

// Lays out the disc from the track files in the working directory.
void HostCdLoadDisc(HostCdDevice& cd);

// Adds the sound of the track being played to `count` unsigned 8-bit mono
// samples at `rate`, which the host's output holds for the time up to
// nowCs; each sum is clipped. Nothing while no track plays.
void HostCdMixInto(const HostCdDevice& cd, HostCdPlayer& player, uint8_t* samples, int32_t count, int32_t rate,
                   int64_t nowCs);
