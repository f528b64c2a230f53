// What the session's passes need to run without a display: a host with a
// virtual clock bound, a screen whose drawing calls do nothing, music and
// sound off and an empty input queue; all put back as they were when the
// fixture goes.
#pragma once

#include <cstdint>

#include "core/snd.h"
#include "platform/gfx.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/vid.h"
#include "tests/support/clock_host.h"

namespace support {

class HeadlessSession {
 public:
  HeadlessSession()
      : savedHost_(gHost), savedVid_(gVidTable), savedMusic_(gMusicOn), savedSound_(gSoundOn) {
    HostBind(&host.table);
    gVidTable.putBitmap = [](const Bitmap*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
    gVidTable.putViewRect = [](const View*, int32_t, int32_t, int32_t, int32_t) { return int32_t{0}; };
    gVidTable.setColour = [](int32_t, const uint8_t*) { return int32_t{0}; };
    gMusicOn = 0;
    gSoundOn = 0;
    InpFlushEvents();
  }
  ~HeadlessSession() {
    InpFlushEvents();
    gVidTable = savedVid_;
    gMusicOn = savedMusic_;
    gSoundOn = savedSound_;
    HostBind(savedHost_);
  }
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  ClockHost host;

 private:
  const HostInterface* savedHost_;
  VideoDriverTable savedVid_;
  uint8_t savedMusic_;
  uint8_t savedSound_;
};

}  // namespace support
