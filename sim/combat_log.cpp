/*
 * Formats battle events as single text lines and passes them to the host log under "combat".
 * Events about ships share Log, while a strike builds its own line because its unit may be a base.
 */
#include "sim/combat_log.h"

#include <cstdio>
#include <cstring>

#include "core/world/world.h"
#include "platform/host/host.h"

namespace {

const char* Name(int16_t ship) {
  // Two buffers take turns so that Log can use two names in one call; a third call overwrites the
  // first.
  static char names[2][sizeof(Ship::name) + 1];
  static int32_t next = 0;
  char* out = names[next++ % 2];
  if (ship < 0 || ship >= kMaxShips) return "?";
  // A name may fill its whole field without a terminator, so its length is bounded by the field.
  std::snprintf(out, sizeof names[0], "%.*s", static_cast<int>(strnlen(gShips[ship].name, sizeof(Ship::name))),
                gShips[ship].name);
  return out;
}

void Log(const char* what, int16_t ship, const char* arrow, int16_t other) {
  char text[96];
  if (arrow == nullptr) std::snprintf(text, sizeof text, "%s %s", what, Name(ship));
  else std::snprintf(text, sizeof text, "%s %s %s %s", what, Name(ship), arrow, Name(other));
  HostLogEvent("combat", text);
}

}  // namespace

void CombatLogSalvo(int16_t firer, int16_t target) { Log("salvo", firer, "->", target); }
void CombatLogHit(int16_t target, int16_t firer) { Log("hit", target, "<-", firer); }
void CombatLogFire(int16_t ship) { Log("fire", ship, nullptr, -1); }
void CombatLogFlood(int16_t ship) { Log("flood", ship, nullptr, -1); }

void CombatLogStrike(int16_t unit, int32_t count, const char* type) {
  char home[sizeof(Base::name) + 1];
  // Unit 205 is base 5; values outside the base range are looked up as ships.
  if (unit >= 200 && unit < 200 + kMaxBases) {
    std::snprintf(home, sizeof home, "%.*s", static_cast<int>(strnlen(gBases[unit - 200].name, sizeof(Base::name))),
                  gBases[unit - 200].name);
  } else {
    std::snprintf(home, sizeof home, "%s", Name(unit));
  }
  char text[96];
  std::snprintf(text, sizeof text, "strike %s %d %s", home, static_cast<int>(count), type != nullptr ? type : "");
  HostLogEvent("combat", text);
}
