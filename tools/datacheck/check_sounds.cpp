// The sounds of a game folder: bank 100 lists only sample files that are
// there and whole, it holds every effect the programs play, every spoken
// report is there in its four voices, and the disc has its eleven tracks.
// The programs play on without any of these, silently; the data set must
// not leave them silent.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "sound/qim.h"
#include "tools/datacheck/check.h"

namespace datacheck {
namespace {

constexpr int32_t kEffects[] = {SFX_POPUP,        SFX_MENU_BAR,       SFX_PULLDOWN,     SFX_PANEL_OPEN,
                                SFX_OK,           SFX_CANCEL,         SFX_CLICK,        SFX_SWITCH,
                                SFX_PANEL_CLOSE,  SFX_WEAPON_SETTING, SFX_DAMAGE_ORDER, SFX_LIST_PICK,
                                SFX_STEP,         SFX_STEP_ALT,       SFX_MAP_FILTER,   SFX_TIME_DIALOG,
                                SFX_NEAR_SPLASH,  SFX_GUNFIRE,        SFX_MESSAGE,      SFX_SCUTTLE,
                                SFX_STATION_CHANGE, SFX_VIEW_STEP,    SFX_TURRET_TRAIN, SFX_TORP_TARGET,
                                SFX_TORP_LAUNCH,  SFX_SHIP_HIT,       SFX_AIR_LAUNCH,   SFX_SHELLS_IN_FLIGHT,
                                SFX_GROUND_COMBAT, SFX_GUNFIRE_ALT,   SFX_ALERT_RESUME};
constexpr int32_t kVoices[] = {1000, 2000, 3000, 4000};

Bytes Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A sample file the mixer can play as it is meant to: a header, some PCM, a
// rate it plays (or random bounds in order) and at least one play.
void CheckSample(const std::filesystem::path& audio, int32_t id, Report& report) {
  const std::string name = std::to_string(id) + ".qim";
  const Bytes file = Read(audio / name);
  if (file.size() <= sizeof(SampleHeader)) return report.Error(name, "missing, or no samples after its header");
  SampleHeader h;
  std::memcpy(&h, file.data(), sizeof h);
  const bool rateOk = h.rate == -1 ? h.rateLow >= 1000 && h.rateHigh > h.rateLow && h.rateHigh <= 96000
                                   : h.rate >= 1000 && h.rate <= 96000;
  if (!rateOk) report.Error(name, "a playback rate outside 1000..96000 Hz");
  if (h.loopCount < 1) report.Error(name, "plays without end");
}

}  // namespace

void CheckSounds(const std::string& gameDir, Report& report) {
  const std::filesystem::path audio = std::filesystem::path(gameDir) / "Audio";
  const Bytes bank = Read(audio / "100.bnk");
  if (bank.empty() || bank.size() % QIM_BANK_RECORD_BYTES != 0) {
    report.Error("100.bnk", "missing, or not whole records");
  } else {
    std::vector<int32_t> listed;
    for (size_t at = 0; at < bank.size(); at += QIM_BANK_RECORD_BYTES) {
      int32_t id;
      std::memcpy(&id, &bank[at], sizeof id);
      if (id == -1) break;
      listed.push_back(id);
      CheckSample(audio, id, report);
    }
    for (int32_t id : kEffects) {
      if (std::find(listed.begin(), listed.end(), id) == listed.end())
        report.Error("100.bnk", "does not list effect " + std::to_string(id));
    }
  }
  for (int32_t voice : kVoices)
    for (int32_t id = SFX_VOICE_AIRCRAFT_SPOTTED; id <= 69; ++id) CheckSample(audio, voice + id, report);
  for (int32_t track = 1; track <= 11; ++track) {
    const std::string name = "TRACK" + std::string(track < 10 ? "0" : "") + std::to_string(track) + ".OGG";
    if (!std::filesystem::is_regular_file(audio / "CD" / name)) report.Error("CD/" + name, "missing");
  }
}

}  // namespace datacheck
