// The global hot keys: one table of key codes, each with its action and
// whether the station still sees the key afterwards; and the opening of the
// menu bar.
#include <algorithm>

#include "core/cmd.h"
#include "core/cust_pages.h"
#include "core/keys.h"
#include "core/save.h"
#include "core/session.h"
#include "core/snd.h"
#include "core/unitsel.h"
#include "platform/gui.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "stations/brief.h"
#include "stations/rpt.h"
#include "stations/sub.h"

namespace {

void ToggleVoice() { gVoiceOn = gVoiceOn != 0 ? 0 : 1; }
void Nothing() {}
void NextUnit() { KeyNextUnit(1); }
void PreviousUnit() { KeyNextUnit(-1); }
void VolumeUpSmall() { KeyVolumeStep(5); }
void VolumeUpLarge() { KeyVolumeStep(20); }
void VolumeDownSmall() { KeyVolumeStep(-5); }
void VolumeDownLarge() { KeyVolumeStep(-20); }

constexpr bool kPass = true;
constexpr bool kConsume = false;

}  // namespace

const HotKey gHotKeys[kHotKeyCount] = {
    {0x1B, KeyMenuBar, kPass},            // Esc
    {0x20, Nothing, kPass},               // Space: the message pause went before
    {0x110, CmdQuit, kConsume},           // Alt+Q
    {0x114, CmdTime, kPass},              // Alt+T
    {0x116, CustMenuItem, kConsume},      // Alt+U
    {0x117, CmdViewControl, kConsume},    // Alt+I
    {0x118, CmdOptions, kConsume},        // Alt+O
    {0x119, CmdPause, kConsume},          // Alt+P
    {0x11E, ToggleVoice, kPass},          // Alt+A
    {0x11F, SaveGameDialog, kConsume},    // Alt+S
    {0x12C, CmdMemoryUse, kConsume},      // Alt+Z
    {0x12D, CmdExitToDos, kConsume},      // Alt+X
    {0x12E, CmdCredits, kPass},           // Alt+C
    {0x12F, CmdSound, kConsume},          // Alt+V
    {0x132, CmdMessages, kConsume},       // Alt+M
    {0x13B, CmdFlagBridge, kConsume},     // F1
    {0x13C, CmdShipBridge, kConsume},     // F2
    {0x13D, CmdMainGuns, kConsume},       // F3
    {0x13E, CmdSecGuns, kConsume},        // F4
    {0x13F, CmdTorpedo, kConsume},        // F5
    {0x140, CmdAirOps, kConsume},         // F6
    {0x141, CmdDamage, kConsume},         // F7
    {0x142, CmdLookout, kConsume},        // F8
    {0x143, SubOpsMenuItem, kConsume},    // F9
    {0x149, NextUnit, kPass},             // PgUp
    {0x151, PreviousUnit, kPass},         // PgDn
    {0x15E, BriefShipsMenuItem, kPass},   // Ctrl+F1
    {0x15F, BriefAircraftMenuItem, kPass},  // Ctrl+F2
    {0x160, BriefGunsMenuItem, kPass},    // Ctrl+F3
    {0x161, BriefTorpsMenuItem, kPass},   // Ctrl+F4
    {0x168, RptShowStatistics, kConsume},  // Alt+F1
    {0x169, CmdVictory, kConsume},        // Alt+F2
    {0x16A, CmdVisibility, kConsume},     // Alt+F3
    {0x16B, RptShowReinforcements, kConsume},  // Alt+F4
    {0x170, KeyTimeSlower, kPass},        // Alt+F9
    {0x171, KeyTimeFaster, kPass},        // Alt+F10
    {0x178, VolumeUpSmall, kPass},        // Alt+1
    {0x179, VolumeUpLarge, kPass},        // Alt+2
    {0x17A, VolumeDownSmall, kPass},      // Alt+3
    {0x17B, VolumeDownLarge, kPass},      // Alt+4
};

uint16_t KeyHotKeys(uint16_t key) {
  if (gMapEntryActive == 1) return key;
  for (const HotKey& hot : gHotKeys) {
    if (hot.code != key) continue;
    hot.action();
    return hot.passOn ? key : 0;
  }
  return key;
}

void KeyMenuBar() { MenuBarOpen(&gMenuBar); }

void KeyTimeSlower() { gTimeLevel = static_cast<int16_t>(std::max(gTimeLevel - 1, 0)); }
void KeyTimeFaster() { gTimeLevel = static_cast<int16_t>(std::min<int32_t>(gTimeLevel + 1, kTimeLevelMax)); }
void KeyVolumeStep(int32_t step) { gVolume = std::clamp(gVolume + step, 0, 127); }
