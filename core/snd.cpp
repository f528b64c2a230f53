/*
 * Turns effect ids into sample ids and plays them through the QIM library while the sound switch
 * is on. Only the spoken reports are shifted, by an offset for the voice set; other ids pass
 * through unchanged.
 */
#include "core/snd.h"

#include "core/world/world.h"
#include "sound/qim.h"

uint8_t gSoundOn = 1;
uint8_t gMusicOn = 1;
int32_t gVoiceOn = 1;
int32_t gVolume = 100;

namespace {

constexpr int32_t kVoiceFirst = 50;
constexpr int32_t kVoiceLast = 69;

// Each voice is a set of sample files: 1050.., 2050.., 3050.., 4050...
int32_t NationVoiceOffset(int8_t nation) {
  switch (nation) {
    case NATION_GERMAN: return 3000;
    case NATION_ITALIAN: return 4000;
    case NATION_BRITISH: return 1000;
    case NATION_FRENCH: return 2000;
    case NATION_RUSSIAN: return 1000;
    default: return 0;
  }
}

}  // namespace

int32_t SndEffectId(int32_t id) {
  if (id < kVoiceFirst || id > kVoiceLast) return id;
  // With no current ship, id 51 becomes 1051 for player side 1 and 3051 otherwise.
  if (gCurrentShip == -1) return id + (gPlayerSide == 1 ? 1000 : 3000);
  if (gCurrentShip < 0 || gCurrentShip >= kShipSlots) return id;
  return id + NationVoiceOffset(gShips[gCurrentShip].nation);
}

void SndPlayEffect(int32_t id, int32_t pan, int32_t unused) {
  (void)unused;
  if (gSoundOn == 0) return;
  QimPlaySound(SndEffectId(id), gVolume, pan);
}
