// The session's pass loop: the six-phase schedule of the simulation, fast
// mode, held passes that only redraw, time compression and pacing, and the
// review that follows the end of the game.
#include "core/clock.h"
#include "core/keys.h"
#include "core/msgbar.h"
#include "core/msgbar_parts.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/stn.h"
#include "core/ui_helpers.h"
#include "core/world/activity.h"
#include "core/world/calendar.h"
#include "core/world/rand.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/weather.h"
#include "core/world/world.h"
#include "platform/host/host.h"
#include "platform/hot.h"
#include "platform/mem.h"
#include "sim/ship.h"
#include "sim/tf.h"
#include "sound/qim.h"
#include "stations/dcs.h"

namespace {

constexpr int32_t kHeldPassCs = 16;
constexpr int32_t kSfxTimeCompression = 48;
constexpr int32_t kCentrePan = 64;

// Redraw of a fast pass, by time level: every pass, or when the game second
// is 0 and the minute is any, even, or a multiple of 5.
bool FastRedrawDue() {
  switch (gTimeLevel) {
    case 0: return true;
    case 1: return gClock.second == 0;
    case 2: return gClock.second == 0 && gClock.minute % 2 == 0;
    default: return gClock.second == 0 && gClock.minute % 5 == 0;
  }
}

// Redraw of a normal pass, by time level, with the phase as it stands after
// the pass: every pass, or once a game second (phase 0, right after the
// clock tick) when the second is any, a multiple of 5, or of 10.
bool NormalRedrawDue() {
  if (gTimeLevel == 0) return true;
  if (gPassPhase != 0) return false;
  switch (gTimeLevel) {
    case 1: return true;
    case 2: return gClock.second % 5 == 0;
    default: return gClock.second % 10 == 0;
  }
}

void ShipsMoveStep() {
  gSessionJobs->torpRunAll();
  ShipMoveAll();
  gSessionJobs->airFlyAircraft();
}

void RunPhase(int32_t phase) {
  switch (phase) {
    case 0:
      ShipsMoveStep();
      gSessionJobs->gunUpdateDirectors();
      gSessionJobs->gunUpdateTurrets();
      TfUpdateAll();
      gSessionJobs->airUpdateBases();
      break;
    case 1:
      gSessionJobs->aiTorpedoFire();
      gSessionJobs->airUpdateGroups();
      gSessionJobs->airFlakFire();
      if (gClock.second % 15 == 2) EnvDriftSmoke();
      break;
    case 2:
    case 4: ShipsMoveStep(); break;
    case 5: ClockTick(); break;
    default: break;  // phase 3 leaves the second's last movement step room
  }
}

void FastPass() {
  gPassPhase = 0;
  TfUpdateAll();
  gSessionJobs->airUpdateBases();
  ShipMoveAll();
  gSessionJobs->airUpdateGroups();
  ClockTick();
  if (FastRedrawDue()) StnUpdate();
}

void NormalPass() {
  gSessionJobs->shellUpdateAll();
  RunPhase(gPassPhase);
  gSessionJobs->envTickEffects();
  EnvTickSmoke();
  gPassPhase = (gPassPhase + 1) % kPassPhases;
  ++gPassCount;
  gSessionJobs->shipTickWeaponTimers();
  if (NormalRedrawDue()) StnUpdate();

  if (gActivityFlags[ACTIVITY_SHELLS] != 0 && gTimeLevel > 1 &&
      !QimIsSoundPlaying(kSfxTimeCompression)) {
    SndPlayEffect(kSfxTimeCompression, kCentrePan, kCentrePan);
  }
  SessionWaitSince(static_cast<uint32_t>(gPassStartCs), SessionPassWaitCs(gTimeLevel));
}

void SwitchStation() {
  StnLeave(gStationCurrent);
  StnEnter();
  gStationCurrent = gStationRequested;
}

// Every SINKING ship goes down for good; the review starts on its own
// screen.
void SessionEnd() {
  for (int16_t i = 0; i < gShipCount; ++i) {
    if (gShips[i].status == SHIPSTATUS_SINKING) gShips[i].status = SHIPSTATUS_SUNK;
  }
  QimStopMusic(QIM_MUSIC_CD);
  DlgAreaClear();
  // The station on the screen, before the request names the review: -1 as
  // the shown station stands for the requested one.
  const int8_t shown = gStationCurrent != -1 ? gStationCurrent : gStationRequested;
  gSessionState = SESSION_GAME_OVER;
  gStationRequested = STATION_REVIEW;
  StnLeave(shown);
  StnEnter();
  gStationCurrent = STATION_REVIEW;
}

// The per-ship arrays and the theatre's map data go, so that the arena top
// returns to where it stood before the scenario was read.
void SessionCleanUp() {
  StnBlackPalette();
  StnLeave(gStationCurrent);
  DlgAreaClear();
  ShipFreeAllArrays();
  if (gLandMapRuns != nullptr) {
    MemFree(gLandMapRuns);
    gLandMapRuns = nullptr;
  }
  if (gDisplayMapRuns != nullptr) {
    MemFree(gDisplayMapRuns);
    gDisplayMapRuns = nullptr;
  }
}

}  // namespace

int32_t SessionPassWaitCs(int16_t level) {
  if (level >= kTimeLevelMax) return 0;
  return 100 / ((level + 1) * kPassPhases);
}

void SessionWaitSince(uint32_t start, int32_t cs) {
  // Without a host the clock stands still and the wait would never end.
  if (gHost == nullptr) return;
  while (ClockElapsed(start) < static_cast<uint32_t>(cs)) HostIdle();
}

void SessionBattleMusic() {
  if (gMusicOn == 0) return;
  const int32_t track = RandBelow(4) == 1 ? 9 + RandBelow(3) : 3 + RandBelow(4);
  QimPlayMusic(track, QIM_MUSIC_CD);
}

void SessionPass() {
  if (gMusicOn != 0 && !QimIsMusicPlaying(QIM_MUSIC_CD)) SessionBattleMusic();
  gPassStartCs = static_cast<int32_t>(ClockNowCs());
  KeyPumpEvents();
  MsgBarUpdate();
  if (gStationRequested != gStationCurrent) SwitchStation();

  if (gHoldFlags != 0 || gStationRequested == STATION_REVIEW) {
    StnUpdate();
    if (gTimeLevel != kTimeLevelMax) SessionWaitSince(static_cast<uint32_t>(gPassStartCs), kHeldPassCs);
    return;
  }
  gStnTable->passStart();
  if (gFastMode != 0) {
    FastPass();
  } else {
    NormalPass();
  }
}

void SessionReviewPass() {
  gPassStartCs = static_cast<int32_t>(ClockNowCs());
  KeyPumpEvents();
  MsgBarUpdate();
  if (gSessionState != SESSION_LEAVE_REVIEW) {
    if (gStationRequested != gStationCurrent) {
      SwitchStation();
    } else {
      StnUpdate();
    }
  }
  SessionWaitSince(static_cast<uint32_t>(gPassStartCs), kHeldPassCs);
}

void SessionRun() {
  QimStopMusic(QIM_MUSIC_CD);
  // No unit the bar could still show: its unit name is drawn afresh.
  gMsgBarCache.unit = -2;
  // Every session starts paused, with no compartment picked on any ship.
  gHoldFlags = 1;
  DcsSessionStart();
  SessionBattleMusic();

  while (gSessionState == SESSION_PLAYING) SessionPass();
  SessionEnd();
  while (gSessionState == SESSION_GAME_OVER) SessionReviewPass();
  SessionCleanUp();
}
