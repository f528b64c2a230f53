// The headless host's table: console, exit, log, clock, memory, sound
// output and CD device on virtual time.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "drivers/headless/headless_state.h"
#include "platform/mem.h"

// Implements a host interface over one global state in which time is a counter that moves only
// when code advances it. HeadlessOpen rebuilds that state and hands out a constant table of
// functions, so it has to run before the table is used. The tick count, time of day, calendar and
// CD time are derived from the same elapsed microseconds, which keeps them in step with each
// other. Events go out through HeadlessLog, which also turns matching lines into key presses, so
// logging can feed input back to the program.
HeadlessState gHeadless;

namespace {

// 09:00:00.00, and the calendar second of 2000-01-01 09:00:00 UTC.
constexpr int64_t kStartOfDayUs = int64_t{9} * 3600 * 1000000;
constexpr int64_t kDefaultCalendar = 946717200;

HeadlessState& H() { return gHeadless; }

// ---- video
const ScreenInfo* Info() { return &H().screen.info; }
// The mode's size is fixed in HeadlessOpen, so entering and leaving only leave a trace in the log.
int32_t EnterMode() {
  HeadlessLog("mode enter " + std::to_string(H().screen.info.width) + "x" + std::to_string(H().screen.info.height));
  return 0;
}
int32_t LeaveMode() {
  HeadlessLog("mode leave");
  return 0;
}
int32_t Unused() { return 0; }
int32_t WaitFrame() {
  // 70 frames a second, kept exact over many frames.
  H().frameRemainder += 1000000;
  // Whole microseconds are spent and the rest is carried over: the first frame advances 14285 and
  // keeps 50, the second advances 14286 and keeps 30, and seven frames make exactly 100000.
  HeadlessAdvance(H().frameRemainder / 70);
  H().frameRemainder %= 70;
  HeadlessPoll(false);
  return 0;
}
int32_t PutBitmap(const Bitmap* b, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return HostScreenPutBitmap(H().screen, b, x0, y0, x1, y1);
}
int32_t GetScreen(Bitmap* b, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return HostScreenGetScreen(H().screen, b, x0, y0, x1, y1);
}
int32_t GetColour(int32_t i, uint8_t* rgb) { return HostScreenGetColour(H().screen, i, rgb); }
int32_t SetColour(int32_t i, const uint8_t* rgb) { return HostScreenSetColour(H().screen, i, rgb); }
int32_t PutViewRect(const View* v, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return HostScreenPutViewRect(H().screen, v, x0, y0, x1, y1);
}

// Filled by position, so the order must follow VideoDriverTable; slots without work here share
// Unused, which reports 0.
constexpr VideoDriverTable kVideo = {Info,      EnterMode, LeaveMode, Unused,    Unused,      WaitFrame, PutBitmap,
                                     GetScreen, GetColour, SetColour, Unused,    PutViewRect, Unused};

// ---- console, exit, log
void ConsoleWrite(const char* text, int32_t length) {
  if (text == nullptr || length <= 0) return;
  std::fwrite(text, 1, static_cast<size_t>(length), stdout);
  // The text is quoted so that line breaks and control bytes in it cannot split the log entry.
  HeadlessLog("console " + HeadlessQuote(text, static_cast<size_t>(length)));
}
void ExitProcess(int32_t status) { HeadlessExit(status); }
// Both strings must be non-null, since they are joined as std::string.
void LogEvent(const char* kind, const char* text) { HeadlessLog(std::string(kind) + " " + text); }
void SetQuitHandler(HostQuitHandler handler, void* user) {
  H().quitHandler = handler;
  H().quitUser = user;
}
void SetCursorHook(HostCursorHook hook, void* user) {
  H().cursorHook = hook;
  H().cursorUser = user;
}
void Poll() { HeadlessPoll(true); }
// Virtual time moves in the polls; there is no processor to give back.
void Idle() {}

// ---- mouse driver
int32_t MouseReset() {
  // 0 reports an absent driver and leaves the state alone; -1 reports a present one. A reset drops
  // the handler, the unread motion and the pending entries, but keeps position and buttons.
  if (!H().mousePresent) return 0;
  H().mouseHandler = nullptr;
  H().mouseMask = 0;
  H().motionX = H().motionY = 0;
  H().pending.clear();
  return -1;
}
void MouseEnable() {}
void MouseSetHandler(int32_t mask, HostMouseHandler handler, void* user) {
  H().mouseMask = mask;
  H().mouseHandler = handler;
  H().mouseUser = user;
}
int32_t MouseButtons() { return H().mousePresent ? H().buttons : 0; }
// Reading consumes the motion: both counters return to zero even when a pointer is null and its
// value was not delivered.
void MouseReadMotion(int32_t* dx, int32_t* dy) {
  if (dx != nullptr) *dx = H().motionX;
  if (dy != nullptr) *dy = H().motionY;
  H().motionX = H().motionY = 0;
}
void MouseSetPosition(int32_t x, int32_t y) {
  H().mouseX = std::clamp(x, 0, H().screen.info.width - 1);
  H().mouseY = std::clamp(y, 0, H().screen.info.height - 1);
}

// ---- keyboard
int32_t KeyRead() {
  HeadlessState& h = H();
  // Equal head and tail mean an empty ring. Key words are 16-bit unsigned, so -1 can never be
  // mistaken for one.
  if (h.keyHead == h.keyTail) return -1;
  const uint16_t word = h.keys[h.keyHead];
  h.keyHead = (h.keyHead + 1) % HEADLESS_KEY_SLOTS;
  return word;
}
uint8_t KeyShift() { return H().shift; }

// ---- timer and clock
void SetTickHook(HostTickHook hook, void* user) {
  H().tickHook = hook;
  H().tickUser = user;
}
uint32_t Ticks() {
  // The timer runs at 1193180 / 65536, about 18.2 ticks a second; 09:00:00 gives tick 589890.
  // Multiplying first keeps the precision, and a full day of microseconds still fits in 64 bits.
  return static_cast<uint32_t>(HeadlessTimeOfDayUs() * 1193180 / (int64_t{65536} * 1000000)) % HOST_TICKS_PER_DAY;
}
uint32_t TimeOfDayCs() { return static_cast<uint32_t>(HeadlessTimeOfDayUs() / 10000); }
// Counts on from the base without wrapping at midnight, unlike the time of day.
int64_t CalendarSeconds() { return H().calendarBase + H().elapsedUs / 1000000; }
uint32_t FreeMemory() { return MEM_DEFAULT_FREE_BYTES; }

// ---- sound output
int32_t AudioOpen(int32_t rate, HostAudioPull pull, void* user) {
  // Returns the accepted rate, or 0 when refused, in which case a stream already open stays as it
  // was.
  if (rate <= 0 || pull == nullptr) return 0;
  HeadlessState& h = H();
  h.audioRate = rate;
  h.audioPull = pull;
  h.audioUser = user;
  // Start time and sample count are reset together, so a reopened stream is measured from its own
  // opening.
  h.audioStartUs = h.elapsedUs;
  h.samplesPulled = 0;
  return rate;
}
void AudioClose() {
  H().audioPull = nullptr;
  H().audioRate = 0;
}

// ---- CD device
void CdInstallCheck(int32_t* count, int32_t* first) {
  if (count != nullptr) *count = 1;
  if (first != nullptr) *first = HOST_CD_DRIVE;
}
int32_t CdRequest(int32_t drive, uint8_t* request, uint8_t* control) {
  // The device gets virtual time in hundredths of a second.
  return HostCdRequest(H().cd, drive, request, control, H().elapsedUs / 10000);
}

// Also filled by position: a new entry must go in the same place as in HostInterface.
constexpr HostInterface kHost = {
    HOST_INTERFACE_VERSION, sizeof(HostInterface), &kVideo, ConsoleWrite, ExitProcess, LogEvent, SetQuitHandler,
    SetCursorHook, Poll, MouseReset, MouseEnable, MouseSetHandler, MouseButtons, MouseReadMotion, MouseSetPosition,
    KeyRead, KeyShift, SetTickHook, Ticks, TimeOfDayCs, CalendarSeconds, FreeMemory, AudioOpen, AudioClose,
    CdInstallCheck, CdRequest, Idle,
};

}  // namespace

void HeadlessLog(const std::string& line) {
  // Reactions come before the check for a log file, so they work without one. A prefix matches
  // only at the start of the line.
  for (const HeadlessReaction& r : H().reactions)
    if (line.rfind(r.prefix, 0) == 0) HeadlessPressKey(r.key);
  if (H().log == nullptr) return;
  std::fputs(line.c_str(), H().log);
  std::fputc('\n', H().log);
  // Flushed line by line, so that the log is complete up to the last event if the run ends
  // abruptly.
  std::fflush(H().log);
}

std::string HeadlessQuote(const char* text, size_t length) {
  std::string out = "\"";
  for (size_t i = 0; i < length; ++i) {
    // Made unsigned first, because a negative char would give a bad index into the hex digits;
    // byte 0xE9 becomes \xE9.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          static constexpr char kHex[] = "0123456789ABCDEF";
          out += "\\x";
          out += kHex[c >> 4];
          out += kHex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

void HeadlessAdvance(int64_t microseconds) {
  // Zero and negative steps are ignored, so virtual time never runs backwards.
  if (microseconds > 0) H().elapsedUs += microseconds;
}

int64_t HeadlessTimeOfDayUs() {
  const int64_t t = (H().dayStartUs + H().elapsedUs) % HEADLESS_US_PER_DAY;
  // The remainder of a negative sum is negative in C++; adding a day brings it back into range, so
  // -1 becomes the day's last microsecond.
  return t < 0 ? t + HEADLESS_US_PER_DAY : t;
}

void HeadlessExit(int32_t status) {
  HeadlessLog("exit " + std::to_string(status));
  if (H().log != nullptr) {
    std::fclose(H().log);
    H().log = nullptr;
  }
  std::fflush(stdout);
  // Log and console output are finished first, because the override must not return and nothing
  // after it would run.
  if (H().config.exitOverride != nullptr) H().config.exitOverride(status);
  std::exit(status);
}

HeadlessConfig HeadlessConfigFromEnv() {
  HeadlessConfig config;
  if (const char* v = std::getenv("PLEXA_SCRIPT")) config.scriptPath = v;
  if (const char* v = std::getenv("PLEXA_LOG")) config.logPath = v;
  if (const char* v = std::getenv("PLEXA_NOMOUSE")) config.noMouse = std::strcmp(v, "1") == 0;
  if (const char* v = std::getenv("PLEXA_HEIGHT")) {
    const int32_t height = std::atoi(v);
    // Text that is not a number reads as 0 and is ignored, as are heights above 4096; the default
    // then stands.
    if (height > 0 && height <= 4096) config.height = height;
  }
  return config;
}

const HostInterface* HeadlessOpen(const HeadlessConfig& config) {
  if (gHeadless.log != nullptr) std::fclose(gHeadless.log);
  // Destroyed and rebuilt in place, so gHeadless keeps its address. The log is closed beforehand
  // because its handle would be lost, and config must not refer into gHeadless, as it is copied
  // only afterwards.
  gHeadless.~HeadlessState();
  new (&gHeadless) HeadlessState();
  HeadlessState& h = gHeadless;
  h.config = config;
  // Opened before the script is parsed, so that script errors can be logged.
  if (!config.logPath.empty()) h.log = std::fopen(config.logPath.c_str(), "w");
  HostScreenInit(h.screen, 640, config.height > 0 ? config.height : 480);
  h.dayStartUs = kStartOfDayUs;
  h.tickPhaseUs = kStartOfDayUs;
  h.calendarBase = kDefaultCalendar;
  h.mousePresent = !config.noMouse;
  h.mouseX = h.screen.info.width / 2;
  h.mouseY = h.screen.info.height / 2;
  HostCdLoadDisc(h.cd);
  if (!config.scriptPath.empty() && !HeadlessParseScript(config.scriptPath)) return nullptr;
  // Runs after the defaults above are in place, so they cannot overwrite what it sets.
  HeadlessRunLeadingSettings();
  return &kHost;
}

int64_t HeadlessElapsedMicroseconds() { return gHeadless.elapsedUs; }
// Refers to the live screen, not a copy: later drawing or another HeadlessOpen changes what the
// caller sees.
const std::vector<uint8_t>& HeadlessScreenPixels() { return gHeadless.screen.pixels; }
const uint8_t* HeadlessPalette() { return gHeadless.screen.palette; }
