// A scripted host for the input and cursor tests: the test decides what the
// BIOS keyboard buffer holds, which mouse callbacks are pending and how many
// timer ticks the next poll runs, and sees the screen as an array.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <deque>
#include <vector>

#include "platform/cursor.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"

// Whole screens live in static storage, not on the heap: the arena tests
// that follow in this executable limit the address space to what the process
// already holds, and large freed heap blocks would let their allocation pass.
using FakeScreen = std::array<uint8_t, 640 * 480>;
inline FakeScreen& FakeScreenBuffer(int32_t which) {
  static FakeScreen screens[3];
  return screens[which];
}

struct FakeHost {
  struct Callback {
    int32_t conditions, buttons, dx, dy;
  };

  HostInterface table{};
  VideoDriverTable video{};
  ScreenInfo info{640, 480};
  FakeScreen& screen = FakeScreenBuffer(0);
  int32_t puts = 0;  // slot 6 calls

  bool mousePresent = true;
  int32_t mask = 0;
  HostMouseHandler handler = nullptr;
  int32_t buttons = 0;
  int32_t motionX = 0, motionY = 0;
  int32_t warpX = -1, warpY = -1;
  std::deque<Callback> pending;

  std::deque<int32_t> keys;
  uint8_t shift = 0;

  HostTickHook tickHook = nullptr;
  HostCursorHook cursorHook = nullptr;
  uint32_t ticks = 0;
  uint32_t cs = 9 * 360000;
  int32_t ticksDue = 0;  // the next poll runs this many ticks
  int32_t polls = 0;
  int32_t idles = 0;  // idle calls of the loops that wait

  static FakeHost*& Current() {
    static FakeHost* current = nullptr;
    return current;
  }
  static FakeHost& F() { return *Current(); }

  FakeHost() {
    Current() = this;
    screen.fill(0);
    video.info = [] { return static_cast<const ScreenInfo*>(&F().info); };
    video.putBitmap = [](const Bitmap* b, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
      ++F().puts;
      for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x)
          F().screen[y * 640 + x] = b->pixels[(y - y0) * (b->widthMinus1 + 1) + (x - x0)];
      return int32_t{0};
    };
    video.getScreen = [](Bitmap* b, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
      for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x)
          b->pixels[(y - y0) * (b->widthMinus1 + 1) + (x - x0)] = F().screen[y * 640 + x];
      return int32_t{0};
    };
    table.version = HOST_INTERFACE_VERSION;
    table.size = sizeof(HostInterface);
    table.video = &video;
    table.setCursorHook = [](HostCursorHook hook, void*) { F().cursorHook = hook; };
    table.poll = [] { F().Poll(); };
    table.mouseReset = [] {
      F().handler = nullptr;
      return F().mousePresent ? int32_t{-1} : int32_t{0};
    };
    table.mouseEnable = [] {};
    table.mouseSetHandler = [](int32_t mask, HostMouseHandler handler, void*) {
      F().mask = mask;
      F().handler = handler;
    };
    table.mouseButtons = [] { return F().buttons; };
    table.mouseReadMotion = [](int32_t* dx, int32_t* dy) {
      *dx = F().motionX;
      *dy = F().motionY;
      F().motionX = F().motionY = 0;
    };
    table.mouseSetPosition = [](int32_t x, int32_t y) {
      F().warpX = x;
      F().warpY = y;
    };
    table.keyRead = [] {
      if (F().keys.empty()) return int32_t{-1};
      const int32_t w = F().keys.front();
      F().keys.pop_front();
      return w;
    };
    table.keyShift = [] { return F().shift; };
    table.setTickHook = [](HostTickHook hook, void*) { F().tickHook = hook; };
    table.ticks = [] { return F().ticks; };
    table.timeOfDayCs = [] { return F().cs; };
    table.idle = [] { ++F().idles; };
  }
  ~FakeHost() { Current() = nullptr; }

  void Poll() {
    ++polls;
    for (; ticksDue > 0; --ticksDue) {
      ++ticks;
      cs += 5;
      if (tickHook != nullptr) tickHook(nullptr);
    }
    while (!pending.empty()) {
      const Callback c = pending.front();
      pending.pop_front();
      motionX += c.dx;
      motionY += c.dy;
      if (handler != nullptr && (c.conditions & mask) != 0)
        handler(nullptr, c.conditions & mask, c.buttons, motionX, motionY);
    }
  }

  // Script helpers: each queues driver input and runs one poll.
  void Tick(int32_t n = 1) {
    ticksDue = n;
    table.poll();
  }
  void Mouse(int32_t conditions, int32_t dx = 0, int32_t dy = 0) {
    if ((conditions & HOST_MOUSE_LEFT_DOWN) != 0) buttons |= HOST_MOUSE_BUTTON_LEFT;
    if ((conditions & HOST_MOUSE_LEFT_UP) != 0) buttons &= ~HOST_MOUSE_BUTTON_LEFT;
    if ((conditions & HOST_MOUSE_RIGHT_DOWN) != 0) buttons |= HOST_MOUSE_BUTTON_RIGHT;
    if ((conditions & HOST_MOUSE_RIGHT_UP) != 0) buttons &= ~HOST_MOUSE_BUTTON_RIGHT;
    pending.push_back({conditions, buttons, dx, dy});
    table.poll();
  }
};

// Binds a fresh fake host and video driver, starts the mouse and the queue
// as the start-up sequence does (flags 0x801f), and puts back what the other
// tests of this executable found on the way out.
class InpFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHost_ = gHost;
    savedVid_ = gVidTable;
    Start();
  }
  void TearDown() override {
    InpSetFlags(0);
    InpInstallQueue(nullptr, 0);
    UiSetCursorBracket(nullptr, nullptr);
    gVidTable = savedVid_;
    HostBind(savedHost_);
  }
  void Start() {
    HostBind(&host_.table);
    VidBindDriver(&host_.video);
    InpSetFlags(0);
    InpInstallQueue(nullptr, 0);
    InpMouseInit();
    InpSetFlags(0x801f);
  }
  std::vector<InputEvent> Drain() {
    std::vector<InputEvent> events;
    for (InputEvent e{}; InpReadEvent(&e) != 0;) events.push_back(e);
    return events;
  }

  FakeHost host_;
  const HostInterface* savedHost_ = nullptr;
  VideoDriverTable savedVid_{};
};
