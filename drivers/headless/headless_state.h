// The headless host's state, shared by its files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "drivers/headless/headless.h"
#include "platform/host/host.h"
#include "platform/host/host_cd.h"
#include "platform/host/host_screen.h"

enum HeadlessStepKind : int32_t {
  STEP_WAIT,
  STEP_KEY,
  STEP_TYPE,
  STEP_MOVE,
  STEP_CLICK,
  STEP_PRESS,
  STEP_RELEASE,
  STEP_SHOT,
  STEP_WAV,
  STEP_SEED,
  STEP_TIME,
  STEP_QUIT,
  STEP_REACT,
};

struct HeadlessStep {
  HeadlessStepKind kind;
  std::string line;  // as written, for the log
  std::string text;  // type: the text; shot, wav: the file
  int64_t value = 0; // wait: centiseconds; seed: seconds; time: centiseconds of the day
  int32_t x = 0, y = 0;
  bool right = false;
  uint16_t word = 0;  // key
  uint8_t shift = 0;  // key: the shift byte held while it is pressed
};

// From a `react` step on: each log line that starts with `prefix` presses
// the key of `key` (a STEP_KEY).
struct HeadlessReaction {
  std::string prefix;
  HeadlessStep key;
};

struct HeadlessMouseCallback {
  int32_t conditions;
  int32_t buttons;
  int32_t dx, dy;  // motion this callback adds to the driver's counters
};

inline constexpr int64_t HEADLESS_US_PER_DAY = int64_t{86400} * 1000000;
inline constexpr int32_t HEADLESS_KEY_SLOTS = 16;  // one slot stays empty: 15 keys
inline constexpr int64_t HEADLESS_CLICK_HOLD_US = 100000;  // a click holds its button 10 cs

struct HeadlessState {
  HeadlessConfig config;
  std::FILE* log = nullptr;
  HostScreen screen;

  // Virtual time. elapsedUs only grows; the time of day is elapsed plus
  // dayStartUs, which a `time` step moves; the tick hook follows elapsed.
  int64_t elapsedUs = 0;
  int64_t dayStartUs = 0;
  int64_t tickPhaseUs = 0;  // time of day at the start, fixes the tick phase
  int64_t calendarBase = 0; // calendar seconds at elapsed 0
  int64_t frameRemainder = 0;
  int64_t ticksRun = 0;
  HostTickHook tickHook = nullptr;
  void* tickUser = nullptr;

  uint16_t keys[HEADLESS_KEY_SLOTS]{};
  int32_t keyHead = 0, keyTail = 0;
  uint8_t shift = 0;
  bool shiftHeld = false;  // a key step's modifiers, released when the buffer empties

  bool mousePresent = true;
  int32_t mouseMask = 0;
  HostMouseHandler mouseHandler = nullptr;
  void* mouseUser = nullptr;
  int32_t mouseX = 0, mouseY = 0;
  int32_t buttons = 0;
  int32_t motionX = 0, motionY = 0;
  std::deque<HeadlessMouseCallback> pending;

  std::vector<HeadlessStep> steps;
  std::vector<HeadlessReaction> reactions;
  size_t nextStep = 0;
  int64_t waitUntilUs = 0;
  std::string typing;
  size_t typed = 0;
  bool releasePending = false;
  bool releaseRight = false;
  int64_t releaseAtUs = 0;
  bool quitting = false;

  HostQuitHandler quitHandler = nullptr;
  void* quitUser = nullptr;
  HostCursorHook cursorHook = nullptr;
  void* cursorUser = nullptr;

  int32_t audioRate = 0;
  HostAudioPull audioPull = nullptr;
  void* audioUser = nullptr;
  int64_t audioStartUs = 0;
  int64_t samplesPulled = 0;
  std::vector<uint8_t> audio;

  HostCdDevice cd;
  HostCdPlayer cdPlayer;
};

extern HeadlessState gHeadless;

// The log: one line each; text written as given.
void HeadlessLog(const std::string& line);
// A C string as a double-quoted literal with \t, \n, \r, \", \\ and \xNN.
std::string HeadlessQuote(const char* text, size_t length);

// Moves virtual time on.
void HeadlessAdvance(int64_t microseconds);
int64_t HeadlessTimeOfDayUs();

// The poll; idle lets a centisecond pass when it took no input.
void HeadlessPoll(bool idle);
[[noreturn]] void HeadlessExit(int32_t status);

// Keyboard and mouse, as the script drives them.
bool HeadlessPushKey(uint16_t word);
// A key step's keystroke with its modifiers.
void HeadlessPressKey(const HeadlessStep& key);
void HeadlessMouseTo(int32_t x, int32_t y);
void HeadlessMouseButton(bool right, bool down);

// The script: parsing (false and a log line on an error) and running the
// steps that are due; true when a step gave input.
bool HeadlessParseScript(const std::string& path);
void HeadlessRunLeadingSettings();
bool HeadlessRunScript();

bool HeadlessWriteWav(const std::string& path);
void HeadlessPullAudio();
