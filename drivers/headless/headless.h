// The headless host: the host interface on virtual time, driven by a script
// and observed through a log and screenshots. The module HEADLESS.DLL wraps
// it; unit tests link it directly.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/host.h"

struct HeadlessConfig {
  std::string scriptPath;  // PLEXA_SCRIPT; empty: no script (the run quits at the first poll)
  std::string logPath;     // PLEXA_LOG; empty: no log
  bool noMouse = false;    // PLEXA_NOMOUSE=1: the mouse driver is absent
  int32_t height = 480;    // PLEXA_HEIGHT: the mode's height
  // Called instead of ending the process (tests); must not return.
  void (*exitOverride)(int32_t status) = nullptr;
};

// The configuration the environment gives.
HeadlessConfig HeadlessConfigFromEnv();

// Starts the host afresh (a second call discards the first run's state) and
// returns its table; null when the script cannot be read or holds a step it
// does not know (the error goes to the log).
const HostInterface* HeadlessOpen(const HeadlessConfig& config);

// Virtual time since the host started, in microseconds.
int64_t HeadlessElapsedMicroseconds();

// The screen as the video slots left it.
const std::vector<uint8_t>& HeadlessScreenPixels();
const uint8_t* HeadlessPalette();  // 256 x red, green, blue, 0..63

// Writes the screen as an RGB PNG (palette applied), taking the program's
// cursor off around it, and beside it the exact indexed image (see
// HeadlessWriteIndexed). Returns false when a file cannot be written.
bool HeadlessScreenshot(const std::string& pngPath);

// The indexed image beside a screenshot: "FILE.png" gives "FILE.idx"
// (another name gets ".idx" appended). Its layout, little-endian:
// "PIDX", uint16 width, uint16 height, 768 palette bytes (red, green, blue,
// 0..63 each), then width x height colour indices, row by row.
std::string HeadlessIndexedPath(const std::string& pngPath);
struct HeadlessIndexed {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> palette;  // 768
  std::vector<uint8_t> pixels;
};
bool HeadlessReadIndexed(const std::string& path, HeadlessIndexed& image);

// The sound output since the last `wav` step or take: unsigned 8-bit mono.
std::vector<uint8_t> HeadlessTakeAudio();
