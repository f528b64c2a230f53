// The session: the state that the pass loop keeps and that the stations,
// hot keys, clock and simulation read and set, and the loop itself. A
// session is one battle: it starts paused, runs pass by pass (one sixth of
// a game second, or ten game seconds in fast mode), paced on the host's
// centisecond clock by the time-compression level, and ends in the review.
#pragma once

#include <cstdint>

// Station shown next (STATION_) and station shown; -1 as the shown station
// makes the next pass enter the requested one afresh.
extern int8_t gStationRequested;
extern int8_t gStationCurrent;
// Non-zero holds the simulation: bit 0 pause, bit 1 message pause, bit 2 a
// map point-entry prompt.
extern int8_t gHoldFlags;

inline constexpr int8_t SESSION_PLAYING = 0;
inline constexpr int8_t SESSION_GAME_OVER = -1;  // the review runs
inline constexpr int8_t SESSION_LEAVE_REVIEW = 2;
extern int8_t gSessionState;

// 1 while fast mode runs (ten game seconds a pass).
extern uint8_t gFastMode;
// Time compression 0..3; level 3 runs passes as fast as the work allows.
extern int16_t gTimeLevel;
inline constexpr int16_t kTimeLevelMax = 3;
// Phase 0..5 of the game second; six normal passes make one game second.
extern int32_t gPassPhase;
inline constexpr int32_t kPassPhases = 6;
// Simulation passes run since the program started, and the centisecond
// clock when the current pass began.
extern int32_t gPassCount;
extern int32_t gPassStartCs;

// The combat jobs of the schedule: shells, torpedoes, gunnery and the air
// war. The passes call them through the table in use: the game's, unless a
// test points it at its own.
struct SessionCombatJobs {
  void (*shellUpdateAll)();        // every normal pass, before the phase work
  void (*envTickEffects)();        // every normal pass, after the phase work
  void (*shipTickWeaponTimers)();  // every normal pass, after the phase count
  void (*torpRunAll)();            // phases 0, 2 and 4
  void (*airFlyAircraft)();        // phases 0, 2 and 4
  void (*gunUpdateDirectors)();    // phase 0
  void (*gunUpdateTurrets)();      // phase 0
  void (*airUpdateBases)();        // phase 0, every fast pass, a new battle
  void (*aiTorpedoFire)();         // phase 1
  void (*airUpdateGroups)();       // phase 1, every fast pass
  void (*airFlakFire)();           // phase 1
};
extern const SessionCombatJobs gSessionGameJobs;
extern const SessionCombatJobs* gSessionJobs;

// The centisecond clock (since midnight; it starts again at 0). Polls.
uint32_t ClockNowCs();

// Centiseconds a pass lasts at least at a time level: 16, 8, 5, and 0 (no
// wait) at level 3.
int32_t SessionPassWaitCs(int16_t level);
// Waits until `cs` centiseconds have passed since `start`, running the
// host's poll; a wrap of the clock at midnight ends the wait.
void SessionWaitSince(uint32_t start, int32_t cs);

// Starts a CD battle track: with chance 1 in 4 track 9..11, else 3..6,
// when music is on.
void SessionBattleMusic();
// Requests the first station of a loaded battle (the ship bridge when a
// ship is current and the current unit is none, a base or a ship; else the
// flag bridge) and enters it afresh.
void SessionEnterFirstStation();
// A new battle's session state: time level, phase and fast mode 0, the
// surprise count by difficulty, 20 quiet passes a side, no activity; the
// message bar and queue emptied, the map centred, the first station
// entered, and one task-force, base-air and sighting pass.
void SessionBeginNew();
// One pass of a running session.
void SessionPass();
// One pass of the review after the game is over.
void SessionReviewPass();
// A whole session, from the loaded world (paused) through its passes, the
// review and the clean-up. The main menu calls it once a scenario, random
// battle or saved game is loaded and its first station entered.
void SessionRun();
