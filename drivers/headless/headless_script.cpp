// The headless host's script: one step a line, `#` starts a comment.

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "drivers/headless/headless_state.h"
#include "platform/host/host_keys.h"

namespace {

// Reads the script into a list of steps and plays it against virtual time. HeadlessParseScript
// checks each line up front, so a bad script fails before its steps run. HeadlessRunScript then
// goes on from nextStep at each poll until a held click, a full key buffer or a wait stops it.
// That progress lives in gHeadless, because a step may need several polls to finish.
HeadlessState& H() { return gHeadless; }

std::string Trim(const std::string& s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Takes a whole decimal word within lo and hi. The empty word needs its own test, since strtoll
// would give 0 for it with nothing left over; an overflowing number comes back as the largest or
// smallest long long and fails the range test.
bool ParseInt(const std::string& word, int64_t lo, int64_t hi, int64_t& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  const long long v = std::strtoll(word.c_str(), &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  out = v;
  return true;
}

// "HH:MM:SS" or "HH:MM:SS.CC" as centiseconds of the day.
bool ParseTime(const std::string& word, int64_t& cs) {
  int h = 0, m = 0, s = 0, c = 0;
  char tail = 0;
  const int n = std::sscanf(word.c_str(), "%d:%d:%d.%d%c", &h, &m, &s, &c, &tail);
  // A fifth match means there is text after the centiseconds, so that count is refused.
  if (n != 3 && n != 4) return false;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || c < 0 || c > 99) return false;
  // 01:02:03.04 gives ((1 * 60 + 2) * 60 + 3) * 100 + 4 = 372304.
  cs = ((int64_t{h} * 60 + m) * 60 + s) * 100 + c;
  return true;
}

bool ParseStep(const std::string& line, HeadlessStep& step) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  std::vector<std::string> args;
  for (std::string w; in >> w;) args.push_back(w);
  step.line = line;
  int64_t a = 0, b = 0;
  if (verb == "wait") {
    step.kind = STEP_WAIT;
    return args.size() == 1 && ParseInt(args[0], 0, int64_t{1} << 40, step.value);
  }
  if (verb == "key") {
    step.kind = STEP_KEY;
    return args.size() == 1 && HostKeyFromName(args[0].c_str(), &step.word, &step.shift);
  }
  if (verb == "type") {
    step.kind = STEP_TYPE;
    const size_t at = line.find("type") + 4;
    // Only one separator is skipped, so in a line with two spaces after the verb the second one is
    // typed.
    step.text = at < line.size() ? line.substr(at + 1) : "";
    // Every character is tried here, which lets TypeMore ignore the result of HostKeyForChar.
    for (char c : step.text) {
      uint8_t scan = 0;
      bool shifted = false;
      if (!HostKeyForChar(c, &scan, &shifted)) return false;
    }
    return !step.text.empty();
  }
  if (verb == "move" || verb == "click" || verb == "press" || verb == "release") {
    step.kind = verb == "move" ? STEP_MOVE : verb == "click" ? STEP_CLICK : verb == "press" ? STEP_PRESS : STEP_RELEASE;
    // A move takes just x and y; the button steps may add the word "right".
    const size_t most = step.kind == STEP_MOVE ? 2 : 3;
    if (args.size() < 2 || args.size() > most) return false;
    if (!ParseInt(args[0], -100000, 100000, a) || !ParseInt(args[1], -100000, 100000, b)) return false;
    step.x = static_cast<int32_t>(a);
    step.y = static_cast<int32_t>(b);
    if (args.size() == 3) {
      if (args[2] != "right") return false;
      step.right = true;
    }
    return true;
  }
  if (verb == "shot" || verb == "wav") {
    step.kind = verb == "shot" ? STEP_SHOT : STEP_WAV;
    if (args.size() != 1) return false;
    step.text = args[0];
    return true;
  }
  if (verb == "seed") {
    step.kind = STEP_SEED;
    return args.size() == 1 && ParseInt(args[0], 0, INT64_C(0xFFFFFFFF), step.value);
  }
  if (verb == "time") {
    step.kind = STEP_TIME;
    return args.size() == 1 && ParseTime(args[0], step.value);
  }
  if (verb == "quit") {
    step.kind = STEP_QUIT;
    return args.empty();
  }
  if (verb == "react") {
    step.kind = STEP_REACT;
    if (args.size() < 2 || !HostKeyFromName(args[0].c_str(), &step.word, &step.shift)) return false;
    // The search starts behind the verb, or a key name such as "a" would be found inside "react".
    // The prefix is cut from the line, not joined from args, to keep its inner spacing.
    const size_t at = line.find(args[0], line.find("react") + 5) + args[0].size();
    step.text = Trim(line.substr(at));
    return !step.text.empty();
  }
  return false;
}

void Quit(const char* why) {
  HeadlessState& h = H();
  if (h.quitting) return;
  // Set before the handler is called: if that polls, HeadlessRunScript returns at once and no
  // further step runs.
  h.quitting = true;
  HeadlessLog(std::string("quit ") + why);
  if (h.quitHandler != nullptr) h.quitHandler(h.quitUser);
  HeadlessExit(0);
}

void SetTimeOfDay(int64_t cs) {
  HeadlessState& h = H();
  // Chosen so that elapsed time plus dayStartUs gives the wanted time. The remainder of a negative
  // number is negative, hence the added day: 00:00:02 set at 5 s elapsed gives -3 s, stored as
  // 86397 s in microseconds.
  h.dayStartUs = ((cs * 10000 - h.elapsedUs) % HEADLESS_US_PER_DAY + HEADLESS_US_PER_DAY) % HEADLESS_US_PER_DAY;
}

// Types what fits in the keyboard buffer; true when the text is done.
bool TypeMore() {
  HeadlessState& h = H();
  while (h.typed < h.typing.size()) {
    uint8_t scan = 0;
    bool shifted = false;
    HostKeyForChar(h.typing[h.typed], &scan, &shifted);
    const uint16_t word = HostKeyWord(scan, HOST_KEY_MAIN, shifted ? HOST_SHIFT_LEFT : 0);
    // With the buffer full, typed still points at this character, and the next poll tries it
    // again.
    if (!HeadlessPushKey(word)) return false;
    ++h.typed;
  }
  h.typing.clear();
  h.typed = 0;
  return true;
}

// Runs one step; true when it gave input.
bool Run(const HeadlessStep& s) {
  HeadlessState& h = H();
  HeadlessLog("step " + s.line);
  switch (s.kind) {
    case STEP_WAIT:
      h.waitUntilUs = h.elapsedUs + s.value * 10000;
      return false;
    case STEP_KEY:
      HeadlessPressKey(s);
      return true;
    case STEP_TYPE:
      h.typing = s.text;
      h.typed = 0;
      TypeMore();
      return true;
    case STEP_MOVE:
      HeadlessMouseTo(s.x, s.y);
      return true;
    case STEP_CLICK:
      HeadlessMouseTo(s.x, s.y);
      HeadlessMouseButton(s.right, true);
      // The release is left to HeadlessRunScript, which holds back all later steps until it is
      // done.
      h.releasePending = true;
      h.releaseRight = s.right;
      h.releaseAtUs = h.elapsedUs + HEADLESS_CLICK_HOLD_US;
      return true;
    case STEP_PRESS:
    case STEP_RELEASE:
      HeadlessMouseTo(s.x, s.y);
      HeadlessMouseButton(s.right, s.kind == STEP_PRESS);
      return true;
    case STEP_SHOT:
      if (!HeadlessScreenshot(s.text)) HeadlessLog("error shot " + s.text);
      return false;
    case STEP_WAV:
      if (!HeadlessWriteWav(s.text)) HeadlessLog("error wav " + s.text);
      return false;
    case STEP_SEED:
      // The base belongs to elapsed 0, so the seconds already gone are taken off: seed 1000 at 5 s
      // stores 995.
      h.calendarBase = s.value - h.elapsedUs / 1000000;
      return false;
    case STEP_TIME:
      SetTimeOfDay(s.value);
      return false;
    case STEP_QUIT:
      Quit("script");
      return false;
    case STEP_REACT: {
      HeadlessStep key = s;
      key.kind = STEP_KEY;
      h.reactions.push_back({s.text, key});
      return false;
    }
  }
  return false;
}

}  // namespace

void HeadlessPressKey(const HeadlessStep& key) {
  HeadlessState& h = H();
  if (key.shift != 0) {
    // Replaces the low four bits and keeps the high four. A key without modifiers leaves the shift
    // byte alone.
    h.shift = static_cast<uint8_t>((h.shift & 0xF0) | key.shift);
    h.shiftHeld = true;
  }
  HeadlessPushKey(key.word);
}

bool HeadlessParseScript(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    HeadlessLog("error script " + path + " cannot be read");
    return false;
  }
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Blank and comment lines count too, so the number in the error matches the file.
    ++number;
    const size_t hash = raw.find('#');
    // A `type` text may hold '#': only a comment that starts the line goes.
    const std::string line = Trim(Trim(raw).rfind("type ", 0) == 0 ? raw : raw.substr(0, hash));
    if (line.empty() || line[0] == '#') continue;
    HeadlessStep step;
    if (!ParseStep(line, step)) {
      HeadlessLog("error script line " + std::to_string(number) + ": " + line);
      return false;
    }
    H().steps.push_back(step);
  }
  return true;
}

// Runs the unbroken row of seed and time steps at the front and moves nextStep past them, so
// HeadlessRunScript does not repeat them.
void HeadlessRunLeadingSettings() {
  HeadlessState& h = H();
  while (h.nextStep < h.steps.size() &&
         (h.steps[h.nextStep].kind == STEP_SEED || h.steps[h.nextStep].kind == STEP_TIME)) {
    Run(h.steps[h.nextStep++]);
  }
}

bool HeadlessRunScript() {
  HeadlessState& h = H();
  if (h.quitting) return false;
  bool input = false;
  for (;;) {
    if (h.releasePending) {
      if (h.elapsedUs < h.releaseAtUs) return input;
      h.releasePending = false;
      HeadlessMouseButton(h.releaseRight, false);
      input = true;
    }
    if (!h.typing.empty()) {
      if (!TypeMore()) return input;
      input = true;
    }
    // Tested before the end of the script, so a wait as the last step still passes in full before
    // the host quits.
    if (h.elapsedUs < h.waitUntilUs) return input;
    if (h.nextStep >= h.steps.size()) {
      Quit("end of script");
      return input;
    }
    // Run stands left of the ||, or the step would be skipped once input is true.
    input = Run(h.steps[h.nextStep++]) || input;
  }
}
