// A host with nothing but a virtual clock: it moves one centisecond at every
// poll and wraps at midnight, as the headless host's clock does when nothing
// happens, and counts the idle calls of the loops that wait. Bind its table
// to run the session's passes without a display.
#pragma once

#include <cstdint>

#include "platform/host/host.h"

struct ClockHost {
  HostInterface table{};
  uint32_t cs = 9 * 360000;
  int32_t idles = 0;
  static ClockHost*& Current() {
    static ClockHost* current = nullptr;
    return current;
  }
  ClockHost() {
    Current() = this;
    table.version = HOST_INTERFACE_VERSION;
    table.size = sizeof(HostInterface);
    table.poll = [] {
      ClockHost& h = *Current();
      h.cs = (h.cs + 1) % HOST_CS_PER_DAY;
    };
    table.timeOfDayCs = [] { return Current()->cs; };
    table.idle = [] { ++Current()->idles; };
    table.ticks = [] { return uint32_t{0}; };
  }
};
