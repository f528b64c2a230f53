/*
 * Plays and polls CD audio by filling small byte blocks as device requests and handing them to the
 * host's callbacks. CdaInit comes first: it allocates the blocks, finds the drive, stores each
 * track's start address and sets the ready flag that the requests depend on. Plays convert those
 * addresses to frames and pass through PlayFrames and CdaPlaySectors, while queries go through
 * CdaIoctlInput; both end in Send. The blocks are shared and overwritten by the next request of
 * their kind, so a reply must be read before that.
 */
#include "sound/cd/cda.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/host/host.h"

CdAudio gCdAudio;

namespace {

constexpr uint8_t kCmdIoctlInput = 0x03;
constexpr uint8_t kCmdPlay = 0x84;
constexpr uint8_t kCmdStop = 0x85;
constexpr uint8_t kCmdResume = 0x88;
constexpr uint8_t kInfoDeviceStatus = 6;
constexpr uint8_t kInfoDisk = 10;
constexpr uint8_t kInfoTrack = 11;
constexpr uint8_t kInfoQChannel = 12;
constexpr uint16_t kStatusBusy = 1u << 9;

enum Command { kPlay = 1, kStopAudio = 2, kPauseAudio = 3, kResumeAudio = 4 };

// Blocks that the drive reads and fills: what the CD-ROM extensions take
// in conventional memory, here ordinary memory passed to the host.
struct Blocks {
  uint8_t* stopResume = nullptr;  // 13 bytes
  uint8_t* play = nullptr;        // 22
  uint8_t* diskInfo = nullptr;    // 7
  uint8_t* ioctl = nullptr;       // 28
  uint8_t* qChannel = nullptr;    // 11
  uint8_t* deviceStatus = nullptr;  // 5
  // The index is the track number itself; index 100 is there for the lead-out of a disc whose
  // highest track is 99.
  uint8_t* tracks[CDA_MAX_TRACK + 2] = {};  // 7 each, 0..100
  // The disc layout's own blocks and flag.
  uint8_t* layoutDisk = nullptr;
  uint8_t* layoutTrack = nullptr;
  int32_t layoutReady = 0;
  uint32_t layoutLeadOut = 0;
  int32_t layoutTrackCount = 0;
};
Blocks gBlocks;

uint8_t* CdaDosAlloc(int32_t bytes) { return static_cast<uint8_t*>(std::calloc(1, static_cast<size_t>(bytes))); }
// Nulls the caller's pointer, so FreeAll can run repeatedly, as it does when CdaInit follows
// CdaShutdown.
void CdaDosFree(uint8_t*& block) {
  std::free(block);
  block = nullptr;
}

// Reads the low byte first, one byte at a time, because the fields lie at odd offsets such as 3.
// The bytes 00 02 00 00 give 0x200, which is second 2, frame 0.
uint32_t Get32(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24; }
void Put32(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void Put16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
uint16_t Status(const uint8_t* request) { return static_cast<uint16_t>(request[3] | request[4] << 8); }

bool HaveDevice() { return gHost != nullptr && gHost->cdInstallCheck != nullptr && gHost->cdRequest != nullptr; }

// Sends one request to the drive: its status word, or -1 when the request
// could not be delivered.
int32_t Send(uint8_t* request, uint8_t* control) {
  // The status word is 0 to 65535, so -1 cannot be mistaken for one.
  if (!HaveDevice() || gHost->cdRequest(gCdAudio.driveLetter, request, control) != 0) return -1;
  return Status(request);
}

bool CdaAllocRequests() {
  // Only nulls the pointers; CdaInit has already freed the blocks through FreeAll.
  for (uint8_t*& t : gBlocks.tracks) t = nullptr;
  gBlocks.stopResume = CdaDosAlloc(13);
  gBlocks.play = CdaDosAlloc(22);
  gBlocks.diskInfo = CdaDosAlloc(7);
  gBlocks.ioctl = CdaDosAlloc(28);
  gBlocks.qChannel = CdaDosAlloc(11);
  gBlocks.deviceStatus = CdaDosAlloc(5);
  // After a partial failure the blocks that were obtained stay in gBlocks, where Refuse frees
  // them.
  return gBlocks.stopResume && gBlocks.play && gBlocks.diskInfo && gBlocks.ioctl && gBlocks.qChannel &&
         gBlocks.deviceStatus;
}

bool CdaInstallCheck() {
  int32_t count = 0, first = 0;
  if (HaveDevice()) gHost->cdInstallCheck(&count, &first);
  gCdAudio.driveCount = count;
  gCdAudio.driveLetter = first;
  // Exactly one drive is accepted; with none or with several, CdaInit refuses to start.
  return count == 1;
}

int32_t CdaIoctlInput(uint8_t* control, int32_t length) {
  if (!gCdAudio.ready) return -1;
  uint8_t* r = gBlocks.ioctl;
  std::memset(r, 0, 28);
  r[0] = 13;
  r[2] = kCmdIoctlInput;
  // Only the control block's length goes into the request; the block itself is passed to the host
  // as a separate pointer.
  Put16(r + 18, static_cast<uint16_t>(length));
  return Send(r, control);
}

int32_t CdaSendCommand(int32_t kind, int32_t first, int32_t count) {
  if (!gCdAudio.ready) return -1;
  if (kind == kPlay) {
    uint8_t* r = gBlocks.play;
    std::memset(r, 0, 22);
    r[0] = 22;
    r[2] = kCmdPlay;
    r[13] = 0;  // HSG addressing
    Put32(r + 14, static_cast<uint32_t>(first));
    Put32(r + 18, static_cast<uint32_t>(count));
    return Send(r, nullptr);
  }
  if (kind < kStopAudio || kind > kResumeAudio) return -1;
  uint8_t* r = gBlocks.stopResume;
  std::memset(r, 0, 13);
  r[0] = 13;
  // Stop and pause send the same request. They differ in CdaStop, which also forgets the current
  // track.
  r[2] = kind == kResumeAudio ? kCmdResume : kCmdStop;
  return Send(r, nullptr);
}

// Fails on an undelivered request or on bit 15, the error bit: 0x8100 fails, while 0x0300 passes.
bool Failed(int32_t status) { return status < 0 || (status & 0x8000) != 0; }

int32_t CdaPlaySectors(int32_t first, int32_t count) {
  if (!gCdAudio.ready) return 0;
  if (first < 0) first = 0;
  return Failed(CdaSendCommand(kPlay, first, count)) ? 0 : 1;
}

bool CdaReadDiskInfo() {
  uint8_t* c = gBlocks.diskInfo;
  std::memset(c, 0, 7);
  c[0] = kInfoDisk;
  if (Failed(CdaIoctlInput(c, 7))) return false;
  const int32_t low = c[1], high = c[2];
  // The numbers later index the tracks table, including highest + 1, so they are checked before
  // anything is stored.
  if (low < 1 || high < low || high > CDA_MAX_TRACK) return false;
  gCdAudio.diskInfoRead = 1;
  gCdAudio.lowestTrack = low;
  gCdAudio.highestTrack = high;
  gCdAudio.leadOut = Get32(c + 3);
  gCdAudio.trackCount = high - low + 1;
  return true;
}

bool CdaReadTrackInfo(int32_t track) {
  uint8_t* c = gBlocks.tracks[track];
  if (c == nullptr) return false;
  // The reply stays in this block after the call, and CdaTrackStart reads the start address from
  // offset 2.
  std::memset(c, 0, 7);
  c[0] = kInfoTrack;
  c[1] = static_cast<uint8_t>(track);
  return !Failed(CdaIoctlInput(c, 7));
}

void FreeAll() {
  for (uint8_t*& t : gBlocks.tracks) CdaDosFree(t);
  for (uint8_t** b : {&gBlocks.stopResume, &gBlocks.play, &gBlocks.diskInfo, &gBlocks.ioctl, &gBlocks.qChannel,
                      &gBlocks.deviceStatus, &gBlocks.layoutDisk, &gBlocks.layoutTrack})
    CdaDosFree(*b);
  gBlocks.layoutReady = 0;
}

// A start that failed gives back what it took and leaves the module not ready.
int32_t Refuse() {
  FreeAll();
  gCdAudio.ready = 0;
  return 0;
}

// Plays from the frame `start` for `length` frames with the adjustments.
int32_t PlayFrames(int32_t start, int32_t length) {
  // The end sector is start + length - lengthAdjust, whatever startAdjust is, because startAdjust
  // moves the start and lengthens the play by the same amount. With both at 150, frame 10000 and
  // length 20000 play 20000 sectors from 9850.
  return CdaPlaySectors(start - gCdAudio.startAdjust, length + gCdAudio.startAdjust - gCdAudio.lengthAdjust);
}

}  // namespace

int32_t CdaMsfToFrames(uint32_t address) {
  const int32_t frame = address & 0xFF, second = address >> 8 & 0xFF, minute = address >> 16 & 0xFF;
  // A minute is 60 x 75 = 4500 frames. The address 0x032805 is minute 3, second 40, frame 5: 13500
  // + 3000 + 5 = 16505.
  return minute * 4500 + second * 75 + frame;
}

uint32_t CdaTrackStart(int32_t track) {
  if (track < 0 || track > CDA_MAX_TRACK + 1 || gBlocks.tracks[track] == nullptr) return 0;
  return Get32(gBlocks.tracks[track] + 2);
}

int32_t CdaInit() {
  FreeAll();
  // This also puts both play adjustments back to 150, so CdaSetPlayAdjust has to be called after
  // CdaInit.
  gCdAudio = CdAudio{};
  if (!CdaAllocRequests() || !CdaInstallCheck()) return Refuse();
  // Set early because CdaIoctlInput refuses to send while it is 0; Refuse clears it again if a
  // later step fails.
  gCdAudio.ready = 1;
  if (!CdaReadDiskInfo()) return Refuse();
  for (int32_t t = gCdAudio.lowestTrack; t <= gCdAudio.highestTrack + 1; ++t) {
    gBlocks.tracks[t] = CdaDosAlloc(7);
    if (gBlocks.tracks[t] == nullptr) return Refuse();
  }
  for (int32_t t = gCdAudio.lowestTrack; t <= gCdAudio.highestTrack; ++t)
    if (!CdaReadTrackInfo(t)) return Refuse();
  // The lead-out stands in as the start of a track after the last, so CdaPlayTrack finds the last
  // track's length by the same subtraction as the others.
  Put32(gBlocks.tracks[gCdAudio.highestTrack + 1] + 2, gCdAudio.leadOut);
  gCdAudio.ready = 1;
  return 1;
}

void CdaShutdown() {
  FreeAll();
  gCdAudio.ready = 0;
}

int32_t CdaPlayTrack(int32_t track) {
  if (!gCdAudio.ready || track < gCdAudio.lowestTrack || track > gCdAudio.highestTrack) return 0;
  const int32_t start = CdaMsfToFrames(CdaTrackStart(track));
  // With this track at 0:02:00 (150 frames) and the next at 4:02:00 (18150), the length is 18000.
  const int32_t length = CdaMsfToFrames(CdaTrackStart(track + 1)) - start;
  PlayFrames(start, length);
  gCdAudio.currentTrack = track;
  HostLogEvent("music", std::to_string(track).c_str());
  return 1;
}

int32_t CdaStop() {
  if (!gCdAudio.ready || Failed(CdaSendCommand(kStopAudio, 0, 0))) return 0;
  // Reached only when the drive accepted the stop; after a failure the current track is kept.
  gCdAudio.currentTrack = -1;
  return 1;
}

int32_t CdaIsBusy() {
  if (!gCdAudio.ready) return 0;
  uint8_t* c = gBlocks.qChannel;
  std::memset(c, 0, 11);
  c[0] = kInfoQChannel;
  const int32_t status = CdaIoctlInput(c, 11);
  // Only an undelivered request is treated as busy by itself; otherwise bit 9 decides, so 0x8100
  // gives 0 and 0x0300 gives 1.
  return status < 0 || (status & kStatusBusy) != 0 ? 1 : 0;
}

int32_t CdaPause() { return gCdAudio.ready && !Failed(CdaSendCommand(kPauseAudio, 0, 0)) ? 1 : 0; }
int32_t CdaResume() { return gCdAudio.ready && !Failed(CdaSendCommand(kResumeAudio, 0, 0)) ? 1 : 0; }

int32_t CdaReadQChannel() {
  if (!gCdAudio.ready) return 0;
  uint8_t* c = gBlocks.qChannel;
  std::memset(c, 0, 11);
  c[0] = kInfoQChannel;
  return Failed(CdaIoctlInput(c, 11)) ? 0 : 1;
}

uint32_t CdaDeviceStatus() {
  if (!gCdAudio.ready) return 0;
  uint8_t* c = gBlocks.deviceStatus;
  std::memset(c, 0, 5);
  c[0] = kInfoDeviceStatus;
  if (Failed(CdaIoctlInput(c, 5))) return 0;
  return Get32(c + 1);
}

int32_t CdaLoopTrack() {
  CdaReadQChannel();
  // Compares byte 2 of the block that CdaReadQChannel fills. With track 4 current, a 5 there
  // starts track 4 again, and another value makes the result 5.
  if (gBlocks.qChannel != nullptr && gBlocks.qChannel[2] == gCdAudio.currentTrack + 1)
    return CdaPlayTrack(gCdAudio.currentTrack);
  return gCdAudio.currentTrack + 1;
}

int32_t CdaReadDiscLayout() {
  if (!gCdAudio.ready) return 0;
  // Both layout blocks are taken on the first call and reused later, until FreeAll gives them
  // back.
  if (gBlocks.layoutDisk == nullptr) gBlocks.layoutDisk = CdaDosAlloc(7);
  if (gBlocks.layoutTrack == nullptr) gBlocks.layoutTrack = CdaDosAlloc(7);
  if (gBlocks.layoutDisk == nullptr || gBlocks.layoutTrack == nullptr) return 0;
  uint8_t* c = gBlocks.layoutDisk;
  std::memset(c, 0, 7);
  c[0] = kInfoDisk;
  if (Failed(CdaIoctlInput(c, 7))) return 0;
  gBlocks.layoutLeadOut = Get32(c + 3);
  // Tracks 2 to 12 count as 11; a reply whose last track is below its first counts as 0 and leaves
  // the layout not ready.
  gBlocks.layoutTrackCount = c[2] >= c[1] ? c[2] - c[1] + 1 : 0;
  gBlocks.layoutReady = gBlocks.layoutTrackCount > 0 ? 1 : 0;
  return gBlocks.layoutReady;
}

int32_t CdaPlayToEnd(int32_t track) {
  // CdaReadDiscLayout must have succeeded first, since the end of the play comes from its
  // lead-out.
  if (!gCdAudio.ready || !gBlocks.layoutReady || track < 1 || track > gCdAudio.highestTrack) return 0;
  uint8_t* c = gBlocks.layoutTrack;
  std::memset(c, 0, 7);
  c[0] = kInfoTrack;
  c[1] = static_cast<uint8_t>(track);
  if (Failed(CdaIoctlInput(c, 7))) return 0;
  const int32_t start = CdaMsfToFrames(Get32(c + 2));
  // Plays from the track through to the lead-out. Unlike CdaPlayTrack, it returns 0 when the drive
  // fails the request, and it leaves currentTrack unchanged.
  return PlayFrames(start, CdaMsfToFrames(gBlocks.layoutLeadOut) - start);
}

void CdaSetPlayAdjust(int32_t startAdjust, int32_t lengthAdjust) {
  gCdAudio.startAdjust = startAdjust;
  gCdAudio.lengthAdjust = lengthAdjust;
}

// The delay is a count of an empty loop: it takes no time worth the name.
int32_t CdaStopAfterDelay() {
  // Volatile makes the compiler carry out each count; without it the empty loop could be removed.
  volatile int32_t counter = 0;
  while (counter < 5000) {
    const int32_t next = counter + 1;
    counter = next;
  }
  return CdaStop();
}
