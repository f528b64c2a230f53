// CD audio: the one CD-ROM drive, its disc's table of contents read once,
// and tracks played, stopped and polled through device requests to the
// host's CD device (the CD-ROM extensions' requests: PLAY AUDIO 84h, STOP
// 85h, RESUME 88h, IOCTL INPUT 3 with the disk-info, track-info,
// Q-channel and device-status control blocks).
//
// Red Book addresses are frame, second, minute, spare; frames = minute x
// 4500 + second x 75 + frame; a play addresses HSG sectors, frames - 150.
// Trust: the drive's track numbers are taken only within 1..99.
#pragma once

#include <cstdint>

constexpr int32_t CDA_MAX_TRACK = 99;

// The module's state.
struct CdAudio {
  int32_t driveLetter = 0;  // 0 = A:
  int32_t driveCount = 0;
  int32_t currentTrack = -1;
  int32_t ready = 0;
  int32_t diskInfoRead = 0;
  uint32_t leadOut = 0;  // Red Book
  int32_t lowestTrack = 0;
  int32_t highestTrack = 0;
  int32_t trackCount = 0;
  int32_t startAdjust = 150;
  int32_t lengthAdjust = 150;
};
extern CdAudio gCdAudio;

// Started by the sound library's binding; 0 leaves the CD device off.
int32_t CdaInit();
void CdaShutdown();
// Plays a whole track of the disc: 1 when the track is on the disc (also
// when the drive failed the request), else 0 and nothing is sent.
int32_t CdaPlayTrack(int32_t track);
int32_t CdaStop();
// 1 while audio plays; a failed request reads as busy.
int32_t CdaIsBusy();

int32_t CdaPause();
int32_t CdaResume();
int32_t CdaReadQChannel();
// The device parameters of the device-status request, 0 when not ready.
uint32_t CdaDeviceStatus();
// When the drive has moved on to the track after the current one, plays the
// current one again and returns that result; else the current track + 1.
int32_t CdaLoopTrack();
int32_t CdaReadDiscLayout();
int32_t CdaPlayToEnd(int32_t track);
void CdaSetPlayAdjust(int32_t startAdjust, int32_t lengthAdjust);
int32_t CdaStopAfterDelay();

// The steps, for tests.
int32_t CdaMsfToFrames(uint32_t address);
// Start of the track (Red Book) from the table of contents; the entry
// after the highest track holds the lead-out. 0 when not in the table.
uint32_t CdaTrackStart(int32_t track);
