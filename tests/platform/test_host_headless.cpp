// The headless host, linked directly: screenshots hold exactly the screen
// and palette, script steps give the right BIOS words and mouse callbacks,
// and virtual time moves as specified.

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/headless/headless.h"
#include "platform/gfx.h"
#include "platform/host/host_cd.h"
#include "platform/host/host_keys.h"

namespace {

// Carries an exit status out of the host as a C++ exception, so a test can end a run inside poll()
// or exitProcess() and still go on to check the log.
struct ExitCalled {
  int32_t status;
};
// Throwing keeps the noreturn promise, since control never comes back to the caller. Open()
// installs this as the exit override of each run.
[[noreturn]] void ThrowExit(int32_t status) { throw ExitCalled{status}; }

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, so the template must be a writable array and not
    // a string literal.
    char tmpl[] = "/tmp/headless_XXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override {
    HeadlessOpen(HeadlessConfig{});  // closes the log of this run
    std::system(("rm -rf " + dir_).c_str());
  }
  // Writes the script into the test's own directory and opens the host on it. The config is a copy
  // whose script path, log path and exit override are always replaced, so a caller can only vary
  // the other fields. The result is null when the script is refused.
  const HostInterface* Open(const std::string& script, HeadlessConfig config = {}) {
    config.scriptPath = dir_ + "/script.txt";
    config.logPath = dir_ + "/log.txt";
    config.exitOverride = ThrowExit;
    // The stream is a temporary that is flushed and closed at the end of this statement. With a
    // named stream still open here, the host could read an empty or partial script.
    std::ofstream(config.scriptPath) << script;
    return HeadlessOpen(config);
  }
  // Rereads the whole file on each call, so it can be used in the middle of a run and shows the
  // lines written up to then.
  std::vector<std::string> Log() const {
    std::ifstream in(dir_ + "/log.txt");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  std::string dir_;
};

// Takes words until keyRead() answers -1 for an empty buffer. It never polls, so it returns only
// what earlier polls have put there.
std::vector<int32_t> DrainKeys(const HostInterface* host) {
  std::vector<int32_t> words;
  for (int32_t w; (w = host->keyRead()) != -1;) words.push_back(w);
  return words;
}

TEST_F(HeadlessTest, ScreenshotHoldsExactlyTheScreenAndPalette) {
  const HostInterface* host = Open("wait 1000\n");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->video->info()->width, 640);
  EXPECT_EQ(host->video->info()->height, 480);
  for (int i = 0; i < 256; ++i) {
    // The masks keep each component in the palette's range of 0 to 63. Colour 70, for example,
    // becomes red 6, green 490 & 63 = 42 and blue 57.
    const uint8_t rgb[3] = {static_cast<uint8_t>(i & 63), static_cast<uint8_t>((i * 7) & 63),
                            static_cast<uint8_t>(63 - (i & 63))};
    host->video->setColour(i, rgb);
  }
  std::vector<uint8_t> pixels(640 * 480);
  // 31 is odd, so any 256 neighbouring pixels of a row use all 256 colours. Adding the row number
  // makes the rows differ as well: row 0 starts with 0, row 1 with 19841 & 255 = 129, so a shifted
  // or repeated row would show.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>((i * 31 + i / 640) & 0xFF);
  // The bitmap takes its last column and row, not its size: 639 and 479 for 640 by 480. The
  // corners given to putBitmap are inclusive in the same way.
  Bitmap screen{pixels.data(), 639, 479, 0, 0};
  host->video->putBitmap(&screen, 0, 0, 639, 479);

  std::vector<int32_t> cursorCalls;
  host->setCursorHook([](void* user, int32_t visible) { static_cast<std::vector<int32_t>*>(user)->push_back(visible); },
                      &cursorCalls);
  const std::string png = dir_ + "/a.png";
  ASSERT_TRUE(HeadlessScreenshot(png));
  // The screenshot hides the cursor (0) before it reads the screen and shows it again (1), so the
  // pointer does not end up in the picture.
  EXPECT_EQ(cursorCalls, (std::vector<int32_t>{0, 1}));

  int w = 0, h = 0, n = 0;
  unsigned char* rgb = stbi_load(png.c_str(), &w, &h, &n, 3);
  ASSERT_NE(rgb, nullptr);
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  const uint8_t* palette = HeadlessPalette();
  // Mismatches are counted and checked once, because an expectation for each of the 921600
  // components could flood the output.
  size_t wrong = 0;
  for (size_t i = 0; i < pixels.size(); ++i) {
    for (int c = 0; c < 3; ++c) {
      const uint8_t six = palette[pixels[i] * 3 + c];
      // Six bits widen to eight by repeating the top two bits at the bottom, so that full
      // intensity stays full: 63 gives 252 | 3 = 255, and 42 gives 168 | 2 = 170.
      if (rgb[i * 3 + c] != static_cast<uint8_t>((six << 2) | (six >> 4))) ++wrong;
    }
  }
  stbi_image_free(rgb);
  EXPECT_EQ(wrong, 0u);

  HeadlessIndexed indexed;
  // The same screenshot call also leaves an .idx file beside the .png, holding the raw colour
  // indexes and the palette still in six bits.
  ASSERT_TRUE(HeadlessReadIndexed(dir_ + "/a.idx", indexed));
  EXPECT_EQ(indexed.width, 640);
  EXPECT_EQ(indexed.height, 480);
  EXPECT_EQ(indexed.pixels, pixels);
  EXPECT_EQ(indexed.palette, std::vector<uint8_t>(palette, palette + 768));
  // Compares with the value set above and not with HeadlessPalette(), so a palette stored wrongly
  // in the host would not pass unnoticed. The green of colour 70 is 42.
  EXPECT_EQ(indexed.palette[3 * 70 + 1], (70 * 7) & 63);
}

TEST_F(HeadlessTest, ShotStepWritesItsFilesAndLogsTheStep) {
  const std::string png = dir_ + "/s.png";
  const HostInterface* host = Open("shot " + png + "\nwait 5\n");
  ASSERT_NE(host, nullptr);
  // One poll runs the shot and goes straight on to the wait, because a shot takes no virtual time.
  // The wait is logged when it starts, not when it is over.
  host->poll();
  HeadlessIndexed indexed;
  EXPECT_TRUE(HeadlessReadIndexed(dir_ + "/s.idx", indexed));
  EXPECT_EQ(Log(), (std::vector<std::string>{"step shot " + png, "step wait 5"}));
}

TEST_F(HeadlessTest, KeyStepsGiveBiosWords) {
  // The fifteen keys just fill the key buffer, so a single poll can deliver them all. The closing
  // wait keeps the script from reaching its end, which would quit the run before the keys are
  // read.
  const HostInterface* host = Open(
      "key Enter\nkey Esc\nkey Tab\nkey Shift+Tab\nkey Backspace\nkey F1\nkey Alt+S\nkey Alt+F1\n"
      "key Ctrl+F1\nkey Alt+Tab\nkey a\nkey A\nkey Left\nkey Del\nkey KPEnter\nwait 50\n");
  ASSERT_NE(host, nullptr);
  host->poll();
  // The high byte is the scan code and the low byte the character. So a and A share 0x1E and
  // differ only below, Alt+S has no character and ends in 00, and Left and Del end in E0.
  EXPECT_EQ(DrainKeys(host), (std::vector<int32_t>{0x1C0D, 0x011B, 0x0F09, 0x0F00, 0x0E08, 0x3B00, 0x1F00, 0x6800,
                                                   0x5E00, 0xA500, 0x1E61, 0x1E41, 0x4BE0, 0x53E0, 0x1C0D}));
}

TEST_F(HeadlessTest, ModifiersStayDownUntilTheKeyIsRead) {
  const HostInterface* host = Open("key Alt+S\nwait 50\n");
  ASSERT_NE(host, nullptr);
  host->poll();
  EXPECT_EQ(host->keyShift() & HOST_SHIFT_ALT, HOST_SHIFT_ALT);
  EXPECT_EQ(host->keyRead(), 0x1F00);
  // The shift state is expected to be clear only after a further poll, not directly after the
  // read.
  host->poll();
  EXPECT_EQ(host->keyShift(), 0);
}

TEST_F(HeadlessTest, TypedTextWaitsForRoomInTheFifteenKeyBuffer) {
  const HostInterface* host = Open("type Hello, World! 12345678\nkey Enter\nwait 50\n");
  ASSERT_NE(host, nullptr);
  host->poll();
  std::vector<int32_t> first = DrainKeys(host);
  // The text has 22 characters. The first 15, up to the digit 1, fill the buffer; the other 7 and
  // Enter make the 8 words of the second round.
  ASSERT_EQ(first.size(), 15u);
  EXPECT_EQ(first[0], 0x2348);  // 'H' on the h key
  EXPECT_EQ(first[5], 0x332C);  // ','
  EXPECT_EQ(first[12], 0x0221);  // '!'
  host->poll();
  std::vector<int32_t> rest = DrainKeys(host);
  ASSERT_EQ(rest.size(), 8u);  // the rest of the text, then Enter once it is done
  EXPECT_EQ(rest.back(), 0x1C0D);
}

// Holds the handler's arguments in the order they are passed. The defaulted comparison checks all
// four, so a test can compare a whole callback at once.
struct Callback {
  int32_t conditions, buttons, dx, dy;
  bool operator==(const Callback&) const = default;
};

TEST_F(HeadlessTest, MouseStepsGiveDriverCallbacks) {
  const HostInterface* host = Open("move 100 50\nclick 110 60\nwait 20\nrelease 500 400 right\nwait 20\n");
  ASSERT_NE(host, nullptr);
  // -1 reports that a mouse is present; with noMouse set the answer is 0.
  ASSERT_EQ(host->mouseReset(), -1);
  std::vector<Callback> calls;
  host->mouseSetHandler(31,
                        [](void* user, int32_t c, int32_t b, int32_t dx, int32_t dy) {
                          static_cast<std::vector<Callback>*>(user)->push_back({c, b, dx, dy});
                        },
                        &calls);
  host->poll();
  // Start at the centre (320, 240); the counters are never read, so each
  // callback carries the motion summed so far.
  ASSERT_EQ(calls.size(), 3u);
  // Motion is the distance from the centre: 100 - 320 = -220 and 50 - 240 = -190. The click at
  // 110, 60 first moves, giving -210 and -180, and only then presses, so it makes two callbacks.
  EXPECT_EQ(calls[0], (Callback{HOST_MOUSE_MOVE, 0, -220, -190}));
  EXPECT_EQ(calls[1], (Callback{HOST_MOUSE_MOVE, 0, -210, -180}));
  EXPECT_EQ(calls[2], (Callback{HOST_MOUSE_LEFT_DOWN, 1, -210, -180}));
  EXPECT_EQ(host->mouseButtons(), 1);
  int32_t dx = 0, dy = 0;
  // Reading the motion also clears the counters. That is why the release below reports 0, 0, and
  // why the later move to 500, 400 counts from 110, 60 and gives 390, 340.
  host->mouseReadMotion(&dx, &dy);
  EXPECT_EQ(dx, -210);
  EXPECT_EQ(dy, -180);
  // The click holds its button 10 cs, then releases.
  for (int i = 0; i < 9; ++i) host->poll();
  EXPECT_EQ(calls.size(), 3u);
  host->poll();
  host->poll();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[3], (Callback{HOST_MOUSE_LEFT_UP, 0, 0, 0}));
  // The right release moves first; a handler masked to releases only sees it.
  host->mouseSetHandler(HOST_MOUSE_LEFT_UP | HOST_MOUSE_RIGHT_UP,
                        [](void* user, int32_t c, int32_t b, int32_t dx, int32_t dy) {
                          static_cast<std::vector<Callback>*>(user)->push_back({c, b, dx, dy});
                        },
                        &calls);
  // Polls through the second wait until the right release comes. The limit of 30 makes a missing
  // callback fail the next assertion and not hang the test.
  for (int i = 0; i < 30 && calls.size() == 4; ++i) host->poll();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[4], (Callback{HOST_MOUSE_RIGHT_UP, 0, 390, 340}));
}

TEST_F(HeadlessTest, VirtualTimeStartsAtNineAndMovesOnlyWhenWaiting) {
  const HostInterface* host = Open("wait 100\nkey Enter\nwait 1000\n");
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->timeOfDayCs(), 9u * 360000u);
  // The PC timer runs at 1193180 Hz and ticks once in 65536 counts, about 18.2 times a second.
  // Nine hours are 32400 seconds, which gives 589890 ticks since midnight.
  EXPECT_EQ(host->ticks(), static_cast<uint32_t>(int64_t{32400} * 1193180 / 65536));
  // Reading the clock moves nothing.
  host->timeOfDayCs();
  EXPECT_EQ(HeadlessElapsedMicroseconds(), 0);
  int32_t tickRuns = 0;
  host->setTickHook([](void* user) { ++*static_cast<int32_t*>(user); }, &tickRuns);
  // Each poll that takes nothing moves a centisecond; the key comes at 100.
  int polls = 0;
  while (host->keyRead() == -1 && polls < 1000) {
    host->poll();
    ++polls;
  }
  // A hundred polls each move one centisecond. Poll 101 delivers the key and moves nothing, so the
  // clock stands at 100 and not at 101.
  EXPECT_EQ(polls, 101);
  EXPECT_EQ(host->timeOfDayCs(), 9u * 360000u + 100u);
  // The hook runs once for each tick boundary crossed, so the expected number is the difference of
  // two truncated tick counts: 589908 - 589890 = 18 for this second.
  EXPECT_EQ(tickRuns, static_cast<int32_t>((int64_t{32400} * 100 + 100) * 1193180 / 6553600 -
                                           int64_t{32400} * 100 * 1193180 / 6553600));
  // 70 frame waits are one second exactly.
  const int64_t before = HeadlessElapsedMicroseconds();
  // A frame lasts 1000000 / 70 microseconds, which is not a whole number. Dropping the fraction
  // each time would give 70 * 14285 = 999950, so the host has to carry the remainder.
  for (int i = 0; i < 70; ++i) host->video->waitFrame();
  EXPECT_EQ(HeadlessElapsedMicroseconds() - before, 1000000);
}

TEST_F(HeadlessTest, TimeAndSeedStepsSetTheClocks) {
  const HostInterface* host = Open("seed 12345\ntime 23:59:59.50\nwait 100\ntime 08:30:00\nwait 10\n");
  ASSERT_NE(host, nullptr);
  // Leading settings apply before the program's first read.
  EXPECT_EQ(host->calendarSeconds(), 12345);
  EXPECT_EQ(host->timeOfDayCs(), 8639950u);
  // The clock starts 50 centiseconds before midnight, so 60 polls take it past the wrap.
  for (int i = 0; i < 60; ++i) host->poll();
  // The clock wrapped at midnight.
  EXPECT_LT(host->timeOfDayCs(), 100u);
  // The poll that sets the time takes no input, so a centisecond passes.
  for (int i = 0; i < 41; ++i) host->poll();
  // These polls bring the total to 101: the first 100 use up the wait, and the last one sets
  // 08:30:00 and then adds its own centisecond.
  EXPECT_EQ(host->timeOfDayCs(), 8u * 360000u + 30u * 6000u + 1u);
}

TEST_F(HeadlessTest, EndOfScriptQuitsThroughTheProgramsExit) {
  const HostInterface* host = Open("# a comment\n\nkey Esc # the key\n");
  ASSERT_NE(host, nullptr);
  // The handler has no captures, and such a lambda can reach a static but not a local variable. It
  // is set to 0 separately so that a repeated run in one process starts afresh.
  static int quits = 0;
  quits = 0;
  host->setQuitHandler([](void*) { ++quits; }, nullptr);
  // The length is 7 because it counts the tab, both quotes and the newline but not the terminating
  // zero. The log escapes them, which keeps the entry on one line.
  host->consoleWrite("Hi\t\"x\"\n", 7);
  try {
    host->poll();
    FAIL() << "the poll should have ended the run";
  } catch (const ExitCalled& e) {
    EXPECT_EQ(e.status, 0);
  }
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"console \"Hi\\t\\\"x\\\"\\n\"", "step key Esc",
                                             "quit end of script", "exit 0"}));
}

TEST_F(HeadlessTest, QuitStepAndExitStatus) {
  const HostInterface* host = Open("quit\nkey Enter\n");
  ASSERT_NE(host, nullptr);
  // This handler leaves by an exception, so the throw passes through poll() and the Enter step
  // after the quit never runs.
  host->setQuitHandler([](void*) { ThrowExit(0); }, nullptr);
  EXPECT_THROW(host->poll(), ExitCalled);
  EXPECT_EQ(DrainKeys(host), std::vector<int32_t>{});
  try {
    host->exitProcess(3);
  } catch (const ExitCalled& e) {
    EXPECT_EQ(e.status, 3);
  }
  EXPECT_EQ(Log().back(), "exit 3");
}

TEST_F(HeadlessTest, BadScriptsAreRefusedWithTheirLine) {
  for (const char* bad : {"wait\n", "key Hyper+Q\n", "move 1\n", "click 1 2 middle\n", "jump 3\n", "time 25:00:00\n"}) {
    EXPECT_EQ(Open(std::string("wait 1\n") + bad), nullptr) << bad;
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back().rfind("error script line 2: ", 0), 0u) << Log().back();
  }
}

TEST_F(HeadlessTest, NoMouseAndOtherHeight) {
  HeadlessConfig config;
  config.noMouse = true;
  config.height = 400;
  const HostInterface* host = Open("wait 10\n", config);
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->mouseReset(), 0);
  EXPECT_EQ(host->video->info()->height, 400);
}

TEST_F(HeadlessTest, AudioIsPulledForTheVirtualTimePassed) {
  const HostInterface* host = Open("wait 100\n");
  ASSERT_NE(host, nullptr);
  ASSERT_EQ(host->audioOpen(11025, [](void*, uint8_t* s, int32_t n) { std::fill(s, s + n, uint8_t{200}); }, nullptr),
            11025);
  for (int i = 0; i < 50; ++i) host->poll();
  const std::vector<uint8_t> samples = HeadlessTakeAudio();
  // Fifty polls are half a second, 5512.5 samples at this rate, and the half sample is not
  // delivered.
  EXPECT_EQ(samples.size(), 11025u / 2);
  EXPECT_EQ(samples.front(), 200);
}

TEST(HostKeys, NamesAndShiftStates) {
  struct Case {
    const char* name;
    uint16_t word;
  } cases[] = {
      {"Enter", 0x1C0D}, {"esc", 0x011B},      {"Shift+F1", 0x5400}, {"Ctrl+a", 0x1E01}, {"Alt+1", 0x7800},
      {"?", 0x353F},     {"Space", 0x3920},    {"Home", 0x47E0},     {"End", 0x4FE0},   {"Ctrl+Left", 0x73E0},
      {"Alt+Up", 0x9800}, {"KP4", 0x4B00},     {"F10", 0x4400},      {"F12", 0x8600},   {"Alt+F12", 0x8C00},
      {"+", 0x0D2B},     {"Shift++", 0x0D2B},  {"Alt+Shift+s", 0x1F00},
  };
  // Names match in either case, and a final plus sign is the key itself, so "Shift++" parses. Alt
  // decides over Shift: "Alt+Shift+s" gives the plain Alt word.
  for (const Case& c : cases) {
    uint16_t word = 0;
    uint8_t shift = 0;
    ASSERT_TRUE(HostKeyFromName(c.name, &word, &shift)) << c.name;
    EXPECT_EQ(word, c.word) << c.name;
  }
  // Caps Lock shifts letters only; Num Lock turns the keypad into digits.
  EXPECT_EQ(HostKeyWord(0x1E, HOST_KEY_MAIN, HOST_SHIFT_CAPS_LOCK), 0x1E41);
  // Shift and Caps Lock cancel each other for a letter, which gives the small a again.
  EXPECT_EQ(HostKeyWord(0x1E, HOST_KEY_MAIN, HOST_SHIFT_CAPS_LOCK | HOST_SHIFT_LEFT), 0x1E61);
  EXPECT_EQ(HostKeyWord(0x02, HOST_KEY_MAIN, HOST_SHIFT_CAPS_LOCK), 0x0231);
  EXPECT_EQ(HostKeyWord(0x4B, HOST_KEY_KEYPAD, HOST_SHIFT_NUM_LOCK), 0x4B34);
  // The grey Left key shares scan code 0x4B with keypad 4, so only the key kind tells them apart,
  // and Num Lock leaves it alone.
  EXPECT_EQ(HostKeyWord(0x4B, HOST_KEY_GREY, HOST_SHIFT_NUM_LOCK), 0x4BE0);
}

}  // namespace

namespace {

// A device request as the CD-ROM extensions lay it out.
std::vector<uint8_t> Request(uint8_t command, int32_t first = 0, int32_t count = 0) {
  std::vector<uint8_t> r(28, 0);
  r[0] = 13;
  r[2] = command;
  if (command == 0x84) {
    r[0] = 22;
    // The start and the count sit at offsets 14 and 18, which are not multiples of four, so they
    // are copied bytewise and not stored through an int32_t pointer.
    std::memcpy(&r[14], &first, 4);
    std::memcpy(&r[18], &count, 4);
  }
  return r;
}
// The device answers in the request itself, with the status word at offset 3, low byte first.
uint16_t Status(const std::vector<uint8_t>& r) { return static_cast<uint16_t>(r[3] | r[4] << 8); }

TEST(HostCd, TableOfContentsPlayAndBusy) {
  HostCdDevice cd;
  std::vector<int32_t> seconds(11, 60);
  seconds[1] = 123;  // track 2: 2 min 3 s
  HostCdSetTracks(cd, seconds.data(), 11);
  std::vector<uint8_t> ioctl = Request(3);
  uint8_t disk[7] = {10};
  ASSERT_EQ(HostCdRequest(cd, HOST_CD_DRIVE, ioctl.data(), disk, 0), 0);
  EXPECT_EQ(disk[1], 1);
  EXPECT_EQ(disk[2], 11);
  const uint32_t leadOut = disk[5] * 4500u + disk[4] * 75u + disk[3];
  // Positions count 75 frames a second and begin at 150. Ten tracks of 60 seconds and one of 123
  // make 723 seconds, so the lead-out is at 150 + 54225 = 54375, or 12:05.
  EXPECT_EQ(leadOut, 150u + (10 * 60 + 123) * 75u);
  uint8_t track[7] = {11, 3};
  HostCdRequest(cd, HOST_CD_DRIVE, ioctl.data(), track, 0);
  EXPECT_EQ(track[4] * 4500u + track[3] * 75u + track[2], 150u + (60 + 123) * 75u);
  uint8_t missing[7] = {11, 12};
  HostCdRequest(cd, HOST_CD_DRIVE, ioctl.data(), missing, 0);
  EXPECT_NE(Status(ioctl) & HOST_CD_STATUS_ERROR, 0);
  // Another drive letter is no drive.
  EXPECT_EQ(HostCdRequest(cd, HOST_CD_DRIVE + 1, ioctl.data(), disk, 0), -1);

  // Track 2 played whole: sector = frames - 150, for its length.
  std::vector<uint8_t> play = Request(0x84, 60 * 75, 123 * 75);
  HostCdRequest(cd, HOST_CD_DRIVE, play.data(), nullptr, 1000);
  EXPECT_NE(Status(play) & HOST_CD_STATUS_BUSY, 0);
  uint8_t q[11] = {12};
  // The last argument is the time in centiseconds. 122 of the track's 123 seconds have passed
  // here, so it still plays; 100 later it is over, and the track number falls back to 0.
  HostCdRequest(cd, HOST_CD_DRIVE, ioctl.data(), q, 1000 + 12200);
  EXPECT_EQ(q[2], 2);
  EXPECT_NE(Status(ioctl) & HOST_CD_STATUS_BUSY, 0);
  HostCdRequest(cd, HOST_CD_DRIVE, ioctl.data(), q, 1000 + 12300);
  EXPECT_EQ(Status(ioctl) & HOST_CD_STATUS_BUSY, 0);
  EXPECT_EQ(q[2], 0);
  // Stop ends a play at once.
  HostCdRequest(cd, HOST_CD_DRIVE, play.data(), nullptr, 20000);
  std::vector<uint8_t> stop = Request(0x85);
  HostCdRequest(cd, HOST_CD_DRIVE, stop.data(), nullptr, 20100);
  EXPECT_FALSE(HostCdBusy(cd, 20100));
}

}  // namespace
