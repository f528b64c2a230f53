// The input layer on a scripted host: keys moved two a tick, the ring's
// limits and wrap, mouse callbacks into events and the program's pointer,
// and the small helpers over it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "core/ui_helpers.h"
#include "drivers/headless/headless.h"
#include "tests/support/inp_fake_host.h"

namespace {

using InpQueue = InpFixture;
using InpKeys = InpFixture;
using InpMouse = InpFixture;
using InpHelpers = InpFixture;

// Fields of the packed InputEvent are compared as values (the unary plus):
// the assertions take references, which a packed member cannot give.
InputEvent Key(int16_t key) {
  // The braces zero the other fields, so a posted key carries no leftover shift, buttons or
  // position.
  InputEvent e{};
  e.kind = INP_EV_KEY;
  e.key = key;
  return e;
}

// Three keys need two ticks: the first moves two and leaves one waiting in the host, the second
// moves the last, whose stamp is therefore one higher.
TEST_F(InpKeys, AtMostTwoKeysATickInTypedOrder) {
  host_.keys = {0x1E61, 0x3062, 0x2E63};
  host_.Tick();
  EXPECT_EQ(gEventQueue.count, 2u);
  EXPECT_EQ(host_.keys.size(), 1u);
  host_.Tick();
  const std::vector<InputEvent> events = Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(+events[0].key, 0x1E61);
  EXPECT_EQ(+events[1].key, 0x3062);
  EXPECT_EQ(+events[2].key, 0x2E63);
  // Stamped with the tick that moved them.
  EXPECT_EQ(+events[0].ticks, +events[1].ticks);
  EXPECT_EQ(+events[2].ticks, +events[0].ticks + 1);
}

// The pointer, buttons and shift state are set before the tick because the key event is filled in
// from them when the tick moves the key, not from the key word itself.
TEST_F(InpKeys, KeyEventCarriesShiftPointerAndButtons) {
  InpSetMousePos(123, 45);
  host_.buttons = HOST_MOUSE_BUTTON_LEFT;
  host_.shift = HOST_SHIFT_LEFT;
  host_.keys = {0x0F00};
  host_.Tick();
  InputEvent e{};
  ASSERT_EQ(InpReadEvent(&e), -1);
  EXPECT_EQ(+e.kind, INP_EV_KEY);
  EXPECT_EQ(+e.key, 0x0F00);
  EXPECT_EQ(+e.shift, HOST_SHIFT_LEFT);
  EXPECT_EQ(+e.buttons, 1);
  EXPECT_EQ(+e.spare, 0);
  EXPECT_EQ(+e.x, 123);
  EXPECT_EQ(+e.y, 45);
}

// A grey key's word has 0xE0 in its low byte. Without INP_FLAG_KEEP_E0 that byte is cleared, so
// 0x4BE0 reads as 0x4B00; with the flag the word passes unchanged. 0x1C0D has another low byte and
// is the same either way.
TEST_F(InpKeys, GreyKeysReadLikeTheirKeypadTwinsUnlessKept) {
  struct Case {
    int32_t word, plain, kept;
  };
  const Case cases[] = {
      {0x4BE0, 0x4B00, 0x4BE0}, {0x4DE0, 0x4D00, 0x4DE0}, {0x47E0, 0x4700, 0x47E0},
      {0x4FE0, 0x4F00, 0x4FE0}, {0x53E0, 0x5300, 0x53E0}, {0x1C0D, 0x1C0D, 0x1C0D},
  };
  for (const Case& c : cases) {
    for (const bool keep : {false, true}) {
      InpSetFlags(0x801f | (keep ? INP_FLAG_KEEP_E0 : 0));
      host_.keys = {c.word};
      host_.Tick();
      InputEvent e{};
      ASSERT_EQ(InpReadEvent(&e), -1);
      EXPECT_EQ(static_cast<uint16_t>(e.key), keep ? c.kept : c.plain) << std::hex << c.word;
    }
  }
}

// Of the two settings, 0x001f lacks bit 0x8000 and 0x8017 has it. The tick hook is installed and
// removed with that bit, so a key typed while it is clear stays with the host and arrives on the
// first tick after it is set.
TEST_F(InpKeys, HookRunsOnlyWhileKeyboardFlagIsSet) {
  InpSetFlags(0x001f);
  EXPECT_EQ(host_.tickHook, nullptr);
  host_.keys = {0x011B};
  host_.Tick();
  EXPECT_EQ(gEventQueue.count, 0u);
  EXPECT_EQ(host_.keys.size(), 1u);  // still in the BIOS buffer
  InpSetFlags(0x8017);
  EXPECT_NE(host_.tickHook, nullptr);
  host_.Tick();
  EXPECT_EQ(gEventQueue.count, 1u);
  int32_t flags = 0;
  InpGetFlags(&flags);
  EXPECT_EQ(flags, 0x8017);
  InpSetFlags(0);
  EXPECT_EQ(host_.tickHook, nullptr);
}

// A tick that finds the queue marked busy must not touch the keys at all. Unlike the full ring,
// where the key is taken and lost, nothing is dropped here, and the same key is queued one tick
// later.
TEST_F(InpKeys, BusyQueueLeavesKeysForTheNextTick) {
  host_.keys = {0x011B};
  gEventQueue.busy = -1;
  host_.Tick();
  gEventQueue.busy = 0;
  EXPECT_EQ(host_.keys.size(), 1u);
  host_.Tick();
  EXPECT_EQ(gEventQueue.count, 1u);
}

// A nonzero low byte is the code by itself: 0x011B gives 0x1B. With a low byte of zero the high
// byte counts: 0x3B00 gives 0x3B + 0x100 = 0x13B. The word 0x8500 is negative as int16_t, so its
// high byte has to be taken unsigned to give 0x185 with no sign bits spread into it.
TEST_F(InpQueue, KeyCodeIsTheCharacterElseScanCodePlus0x100) {
  const struct {
    int16_t word;
    uint16_t code;
  } cases[] = {{0x011B, 0x1B}, {0x3920, 0x20}, {0x3B00, 0x13B}, {0x1000, 0x110},
               {0x4900, 0x149}, {0x1E61, 'a'}, {static_cast<int16_t>(0x8500), 0x185}};
  for (const auto& c : cases) {
    EXPECT_EQ(InpKeyCode(Key(c.word)), c.code) << std::hex << c.word;
  }
}

// What the pump's dispatchers took, in order: 'k' and 'm'.
std::string gDispatched;

// The pump picks a dispatcher by the event's kind but leaves the event in the ring for the
// dispatcher to read; one that returned without reading would not consume it. The event of kind
// 0x100 reaches neither dispatcher, so the pump itself has to remove it, or the last key would
// never come up.
TEST_F(InpQueue, PumpDrainsInQueueOrderAndDropsEventsOfNoKind) {
  gDispatched.clear();
  InputEvent events[4] = {Key(0x1E61), {}, {}, Key(0x011B)};
  events[1].kind = INP_EV_LEFT_DOWN;
  events[2].kind = 0x100;  // neither a key nor a mouse condition
  for (InputEvent& e : events) InpPostEvent(&e);
  InpPumpEvents(
      [] {
        InputEvent e{};
        InpReadEvent(&e);
        gDispatched += 'k';
      },
      [] {
        InputEvent e{};
        InpReadEvent(&e);
        gDispatched += 'm';
      });
  EXPECT_EQ(gDispatched, "kmk");
  int32_t count = 0, overflow = 0;
  InpGetQueueStats(&count, &overflow);
  EXPECT_EQ(count, 0);
}

// A full ring keeps its 25 old events and refuses the new one. The overflow count of 2 is the
// refused post plus the lost keystroke, and asking for the statistics resets it, so the second
// call gives 0.
TEST_F(InpQueue, FullRingRefusesAndCountsTheNextEvent) {
  for (int16_t i = 0; i < 25; ++i) {
    InputEvent e = Key(i);
    ASSERT_EQ(InpPostEvent(&e), -1) << i;
  }
  InputEvent extra = Key(99);
  EXPECT_EQ(InpPostEvent(&extra), 0);
  // A keystroke taken from the BIOS buffer while the ring is full is lost.
  host_.keys = {0x011B};
  host_.Tick();
  EXPECT_TRUE(host_.keys.empty());
  int32_t count = 0, overflow = 0;
  InpGetQueueStats(&count, &overflow);
  EXPECT_EQ(count, 25);
  EXPECT_EQ(overflow, 2);
  InpGetQueueStats(&count, &overflow);
  EXPECT_EQ(overflow, 0);
  const std::vector<InputEvent> events = Drain();
  ASSERT_EQ(events.size(), 25u);
  for (int16_t i = 0; i < 25; ++i) EXPECT_EQ(+events[i].key, i);
}

// From an empty ring at slot 0, twenty post and read pairs bring both ends to slot 20. Ten more
// posts fill slots 20 to 24 and then 0 to 4, which leaves write below read, the state this test
// needs.
TEST_F(InpQueue, RingWrapsAndPeeksWithoutRemoving) {
  InputEvent e{};
  // Move read and write past the end of the storage and back to its start.
  for (int16_t i = 0; i < 20; ++i) {
    e = Key(i);
    InpPostEvent(&e);
    InpReadEvent(&e);
  }
  for (int16_t i = 0; i < 10; ++i) {
    e = Key(static_cast<int16_t>(100 + i));
    InpPostEvent(&e);
  }
  ASSERT_LT(gEventQueue.write, gEventQueue.read);
  for (uint32_t n = 0; n < 10; ++n) {
    ASSERT_EQ(InpPeekEvent(&e, n), -1);
    EXPECT_EQ(e.key, 100 + static_cast<int32_t>(n));
  }
  // Ten events have the indexes 0 to 9, so index 10 is the first refused. The key -7 shows that a
  // failed peek leaves the caller's record as it was.
  InputEvent untouched = Key(-7);
  EXPECT_EQ(InpPeekEvent(&untouched, 10), 0);
  EXPECT_EQ(+untouched.key, -7);
  EXPECT_EQ(gEventQueue.count, 10u);
  const std::vector<InputEvent> events = Drain();
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(+events[9].key, 109);
}

TEST_F(InpQueue, PostStampsTheTickIntoTheCallersRecord) {
  host_.ticks = 4242;
  InputEvent e = Key(1);
  InpPostEvent(&e);
  EXPECT_EQ(+e.ticks, 4242u);
  InputEvent out{};
  InpReadEvent(&out);
  EXPECT_EQ(+out.ticks, 4242u);
  EXPECT_EQ(InpReadEvent(&out), 0);
}

// Nothing posts these keys directly: the tick that is due moves them only when a call polls the
// host. The read in the middle also removes the first key, so the wait has to poll for the second.
TEST_F(InpQueue, ReadsAndPeeksRunThePoll) {
  host_.keys = {0x011B};
  host_.ticksDue = 1;
  InputEvent e{};
  EXPECT_EQ(InpPeekEvent(&e, 0), -1);
  EXPECT_EQ(+e.key, 0x011B);
  const int32_t polls = host_.polls;
  InpReadEvent(&e);
  EXPECT_EQ(host_.polls, polls + 1);
  host_.keys = {0x1C0D};
  host_.ticksDue = 1;
  EXPECT_EQ(InpWaitEvent(&e), -1);
  EXPECT_EQ(+e.key, 0x1C0D);
}

TEST_F(InpQueue, FlushEmptiesTheRingAndKeepsTheFlags) {
  for (int16_t i = 0; i < 5; ++i) {
    InputEvent e = Key(i);
    InpPostEvent(&e);
  }
  InpFlushEvents();
  EXPECT_EQ(gEventQueue.count, 0u);
  EXPECT_EQ(gEventQueue.read, gEventQueue.start);
  EXPECT_EQ(gEventQueue.flags, 0x801f);
  InputEvent e{};
  EXPECT_EQ(InpReadEvent(&e), 0);
}

// The first call is refused because the fixture leaves input switched on. The spare 10 bytes are
// too few for another event and are ignored, which gives a capacity of 3.
TEST_F(InpQueue, InstallQueueRefusedWhileInputIsOnAndSizedInWholeEvents) {
  uint8_t buffer[3 * sizeof(InputEvent) + 10];
  EXPECT_EQ(InpInstallQueue(buffer, sizeof buffer), 0);
  InpSetFlags(0);
  EXPECT_EQ(InpInstallQueue(buffer, sizeof(InputEvent) - 1), 0);
  ASSERT_EQ(InpInstallQueue(buffer, sizeof buffer), -1);
  EXPECT_EQ(gEventQueue.capacity, 3u);
  InputEvent e{};
  // Each round fills the ring, has a fourth post refused and empties it again, so the ends return
  // to the start of the buffer at every third event.
  for (int16_t round = 0; round < 3; ++round) {
    for (int16_t i = 0; i < 3; ++i) {
      e = Key(static_cast<int16_t>(round * 10 + i));
      EXPECT_EQ(InpPostEvent(&e), -1);
    }
    EXPECT_EQ(InpPostEvent(&e), 0);
    for (int16_t i = 0; i < 3; ++i) {
      ASSERT_EQ(InpReadEvent(&e), -1);
      EXPECT_EQ(+e.key, round * 10 + i);
    }
  }
  // Going back to the built-in storage must happen before the test returns, since the queue would
  // otherwise keep pointing into this function's stack buffer.
  ASSERT_EQ(InpInstallQueue(nullptr, 0), -1);
  EXPECT_EQ(gEventQueue.capacity, 25u);
  EXPECT_EQ(gEventQueue.start, &gEventQueue.storage[0]);
}

TEST_F(InpMouse, InitCentresAndInstallsTheHandler) {
  int32_t x = 0, y = 0;
  InpGetMousePos(&x, &y);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 240);
  EXPECT_EQ(gMouse.present, -1);
  EXPECT_EQ(host_.mask, 31);
  EXPECT_NE(host_.handler, nullptr);
  int32_t x0, y0, x1, y1;
  InpGetMouseClip(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x1, 639);
  EXPECT_EQ(y1, 479);
}

TEST_F(InpMouse, WithoutADriverTheOwnStateStillWorks) {
  host_.mousePresent = false;
  EXPECT_EQ(InpMouseInit(), 0);
  EXPECT_EQ(host_.handler, nullptr);
  EXPECT_EQ(InpEnableCursor(-1), 0);
  InpSetMousePos(10, 20);
  int32_t x = 0, y = 0;
  InpGetMousePos(&x, &y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
}

// The pointer starts at 320, 240, and the move of 7, -5 puts it at 327, 235. The event carries the
// new place, while the press record holds the one before the move. Reading the press count or the
// motion clears it.
TEST_F(InpMouse, PressWithMoveRecordsOldPlaceAndPostsAtNewOne) {
  host_.shift = HOST_SHIFT_CTRL;
  host_.Mouse(HOST_MOUSE_MOVE | HOST_MOUSE_LEFT_DOWN, 7, -5);
  InputEvent e{};
  ASSERT_EQ(InpReadEvent(&e), -1);
  EXPECT_EQ(+e.kind, INP_EV_MOVE | INP_EV_LEFT_DOWN);
  EXPECT_EQ(+e.key, 0);
  EXPECT_EQ(+e.shift, HOST_SHIFT_CTRL);
  EXPECT_EQ(+e.buttons, 1);
  EXPECT_EQ(+e.x, 327);
  EXPECT_EQ(+e.y, 235);
  int32_t count, x, y;
  InpGetPressInfo(1, &count, &x, &y);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(x, 320);
  EXPECT_EQ(y, 240);
  InpGetPressInfo(1, &count, &x, &y);
  EXPECT_EQ(count, 0);
  int32_t dx, dy;
  InpGetMotion(&dx, &dy);
  EXPECT_EQ(dx, 7);
  EXPECT_EQ(dy, -5);
  InpGetMotion(&dx, &dy);
  EXPECT_EQ(dx, 0);
}

// The button is named by its bit, 1 for left and 2 for right. Releases add up until they are read,
// and a button with no activity reports 0.
TEST_F(InpMouse, ReleasesCountPerButton) {
  host_.Mouse(HOST_MOUSE_RIGHT_DOWN);
  host_.Mouse(HOST_MOUSE_RIGHT_UP);
  host_.Mouse(HOST_MOUSE_RIGHT_DOWN);
  host_.Mouse(HOST_MOUSE_RIGHT_UP);
  int32_t count, x, y;
  InpGetReleaseInfo(2, &count, &x, &y);
  EXPECT_EQ(count, 2);
  InpGetReleaseInfo(1, &count, &x, &y);
  EXPECT_EQ(count, 0);
  InpGetPressInfo(4, &count, &x, &y);
  EXPECT_EQ(count, 0);
}

TEST_F(InpMouse, PointerStopsOnTheClipEdgesInclusive) {
  host_.Mouse(HOST_MOUSE_MOVE, 1000, 1000);
  int32_t x, y;
  InpGetMousePos(&x, &y);
  EXPECT_EQ(x, 639);
  EXPECT_EQ(y, 479);
  // Setting a narrower clip pulls the pointer in at once, with no mouse move needed: 639, 479
  // becomes 200, 150.
  InpSetMouseClip(100, 50, 200, 150);
  InpGetMousePos(&x, &y);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 150);
  host_.Mouse(HOST_MOUSE_MOVE, -500, -500);
  InpGetMousePos(&x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 50);
  InpSetMousePos(0, 999);
  InpGetMousePos(&x, &y);
  EXPECT_EQ(x, 100);
  EXPECT_EQ(y, 150);
  // The OS pointer is told where the program put it.
  EXPECT_EQ(host_.warpX, 100);
  EXPECT_EQ(host_.warpY, 150);
}

// Flags 0x800a select only the two presses. A callback that joins a press with a move is still
// queued, but with the move bit taken out of its kind. Both moves count towards the position: 320
// + 5 + 1 = 326.
TEST_F(InpMouse, TitleFlagsQueueOnlyPresses) {
  InpSetFlags(0x800a);
  host_.Mouse(HOST_MOUSE_MOVE, 5, 5);
  host_.Mouse(HOST_MOUSE_LEFT_DOWN);
  host_.Mouse(HOST_MOUSE_LEFT_UP);
  host_.Mouse(HOST_MOUSE_RIGHT_DOWN | HOST_MOUSE_MOVE, 1, 0);
  host_.Mouse(HOST_MOUSE_RIGHT_UP);
  const std::vector<InputEvent> events = Drain();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(+events[0].kind, INP_EV_LEFT_DOWN);
  EXPECT_EQ(+events[1].kind, INP_EV_RIGHT_DOWN);
  // The position follows every move all the same.
  EXPECT_EQ(+events[1].x, 326);
}

// The callback that arrives while busy is set changes nothing, yet its distance is not lost: the
// next one brings the pointer to 320 + 10 + 3 = 333.
TEST_F(InpMouse, BusyMouseDropsTheCallbackAndMotionComesLater) {
  gMouse.busy = -1;
  host_.Mouse(HOST_MOUSE_MOVE, 10, 0);
  gMouse.busy = 0;
  EXPECT_EQ(gEventQueue.count, 0u);
  host_.Mouse(HOST_MOUSE_MOVE, 3, 0);
  int32_t x, y;
  InpGetMousePos(&x, &y);
  EXPECT_EQ(x, 333);
}

TEST_F(InpHelpers, KeyPostMouseMovePostsAMoveAtThePointer) {
  InpSetMousePos(600, 360);
  KeyPostMouseMove();
  InputEvent e{};
  ASSERT_EQ(InpReadEvent(&e), -1);
  EXPECT_EQ(+e.kind, INP_EV_MOVE);
  EXPECT_EQ(+e.x, 600);
  EXPECT_EQ(+e.y, 360);
  EXPECT_EQ(+e.key, 0);
  EXPECT_EQ(+e.shift, 0);
  EXPECT_EQ(+e.buttons, 0);
}

// The busy shape is chosen first, so GameCursorNormal has to bring the shape back from 8 and
// cannot pass on a value left from before.
TEST_F(InpHelpers, GameCursorsSelectArrowAndHourglassInColour255) {
  int32_t shape, colour;
  GameCursorBusy();
  InpGetCursor(&shape, &colour);
  EXPECT_EQ(shape, 8);
  EXPECT_EQ(colour, 255);
  GameCursorNormal();
  InpGetCursor(&shape, &colour);
  EXPECT_EQ(shape, 0);
  EXPECT_EQ(colour, 255);
}

// A reading below the start means that midnight came between. The result is then a flat 100, not
// the 5 centiseconds that really passed.
TEST_F(InpHelpers, ClockElapsedCountsCentisecondsAndHundredAcrossMidnight) {
  host_.cs = 1000;
  const uint32_t start = InpClockCs();
  host_.cs = 1037;
  EXPECT_EQ(ClockElapsed(start), 37u);
  host_.cs = HOST_CS_PER_DAY - 2;
  const uint32_t late = InpClockCs();
  host_.cs = 3;
  EXPECT_EQ(ClockElapsed(late), 100u);
}

}  // namespace

namespace {

struct ExitCalled {};
// Throwing takes the place of ending the process, so an unexpected exit by the host fails this
// test and lets the others run.
[[noreturn]] void ThrowExit(int32_t) { throw ExitCalled{}; }

// The same layer on the headless host, driven by its script.
TEST(InpHeadless, ScriptedClickAndKeyArriveInOrder) {
  // Binding the headless host replaces both globals, so the host pointer and a copy of the driver
  // table are kept to put back afterwards.
  const HostInterface* savedHost = gHost;
  const VideoDriverTable savedVid = gVidTable;
  char dir[] = "/tmp/inp_script_XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  HeadlessConfig config;
  config.scriptPath = std::string(dir) + "/script.txt";
  config.exitOverride = ThrowExit;
  std::ofstream(config.scriptPath) << "move 100 50\nclick 100 50\nkey Enter\nkey Right\nwait 500\n";
  const HostInterface* host = HeadlessOpen(config);
  ASSERT_NE(host, nullptr);
  HostBind(host);
  VidBindDriver(host->video);
  InpSetFlags(0);
  InpFlushEvents();
  ASSERT_EQ(InpMouseInit(), -1);
  InpSetFlags(0x801f);
  std::vector<InputEvent> events;
  // The inner loop drains what is there, and its last, failing read still polls, so each pass
  // moves the script on. The limit of 300 turns a missing event into a failed count, not an
  // endless loop.
  for (int32_t polls = 0; polls < 300 && events.size() < 5; ++polls) {
    for (InputEvent e{}; InpReadEvent(&e) != 0;) events.push_back(e);
  }
  // The shared state is restored before the event count is asserted, because a failing ASSERT_EQ
  // returns from the test at once.
  InpSetFlags(0);
  UiSetCursorBracket(nullptr, nullptr);
  HeadlessOpen(HeadlessConfig{});
  gVidTable = savedVid;
  HostBind(savedHost);
  std::system((std::string("rm -rf ") + dir).c_str());

  // The click line gives two events, a press and a release, so four script lines make five.
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(+events[0].kind, INP_EV_MOVE);
  EXPECT_EQ(+events[0].x, 100);
  EXPECT_EQ(+events[0].y, 50);
  EXPECT_EQ(+events[1].kind, INP_EV_LEFT_DOWN);
  EXPECT_EQ(+events[1].buttons, 1);
  EXPECT_EQ(+events[2].kind, INP_EV_LEFT_UP);
  EXPECT_EQ(+events[2].buttons, 0);
  EXPECT_EQ(+events[3].kind, INP_EV_KEY);
  EXPECT_EQ(+events[3].key, 0x1C0D);
  EXPECT_EQ(+events[3].x, 100);
  EXPECT_EQ(+events[4].key, 0x4D00) << "the grey Right key reads like the keypad's";
  // The press and the release may fall in the same tick, so only their order is checked.
  EXPECT_GE(+events[2].ticks, +events[1].ticks);
}

}  // namespace
