// The second half of a random battle: side 1 of a second file replaces side
// 1 of the world just loaded; the first half's clock, weather, bases and
// side 0 stay.
#include <cstring>
#include <memory>

#include "core/scen_build.h"
#include "core/scen_load.h"
#include "core/world/cust.h"
#include "core/world/scen.h"
#include "core/world/shipinit.h"
#include "core/world/theatre.h"
#include "core/world/world.h"

namespace {

// Side 1's task forces, their ship indices moved from the file's side-1
// block to the world's.
void TakeTaskForces(const ScenarioTail& t, int32_t delta) {
  for (int32_t k = 0; k < kTaskForcesPerSide; ++k) {
    TaskForce tf = t.taskForces[1][k];
    if (tf.flagship != -1) tf.flagship = static_cast<int16_t>(tf.flagship + delta);
    if (tf.guide != -1) tf.guide = static_cast<int16_t>(tf.guide + delta);
    gTaskForces[1][k] = tf;
  }
}

void TakeSideOne(const ScenarioTail& t) {
  gScenarioSpare[1] = t.spare[1];
  std::memcpy(gSubPatrols[1], t.subPatrols[1], sizeof gSubPatrols[1]);
  std::memcpy(gWatchPoints[1], t.watchPoints[1], sizeof gWatchPoints[1]);
  std::memcpy(gBaseRoutes, t.routes, sizeof gBaseRoutes);
  if (gUseScenarioSettings != 0) std::memcpy(gCustomizer, t.customizer, sizeof gCustomizer);
  std::memcpy(gSideTexts[1], t.sideTexts[1], sizeof gSideTexts[1]);
}

}  // namespace

int32_t ScenMergeSide() {
  auto image = std::make_unique<ScenarioImage>();
  ScenFault fault = SCENFAULT_NONE;
  const int32_t read = ScenReadFile(*image, fault);
  if (read == -1) return -3;
  if (read != 0) return ScenRefuse(fault);

  const ScenarioHeader& h = image->header;
  // The maps of the first half are loaded; its bases stay. A half of
  // another theatre would put side 1 on a map that is not there.
  if (h.theatre != gTheatre) return ScenRefuse(SCENFAULT_OTHER_THEATRE);
  // Side 1 follows side 0 without a gap, also when the first half had no
  // side-1 ships.
  const int16_t first = gSideShipRange[2] != -1 ? gSideShipRange[2] : static_cast<int16_t>(gSideShipRange[1] + 1);
  const int16_t fileFirst = h.sideRange[2];
  const int32_t ships = fileFirst == -1 ? 0 : h.sideRange[3] - fileFirst + 1;
  if (first + ships > kMaxShips) return ScenRefuse(SCENFAULT_SHIP_COUNT);

  if (gSideShipRange[2] != -1) {
    for (int16_t i = gSideShipRange[2]; i <= gSideShipRange[3]; ++i) ShipFreeArrays(i);
  }
  gScenarioVersion = h.version;
  std::memcpy(gScenarioDescription, h.description, sizeof gScenarioDescription);

  TakeTaskForces(image->tail, first - fileFirst);
  TakeSideOne(image->tail);
  gSideShipRange[2] = static_cast<int16_t>(ships > 0 ? first : -1);
  gSideShipRange[3] = static_cast<int16_t>(ships > 0 ? first + ships - 1 : -1);
  gShipCount = static_cast<int16_t>(first + ships);
  for (int16_t i = first; i < kMaxShips; ++i) {
    gShips[i].status = SHIPSTATUS_NONE;
    gShips[i].taskForce = -1;
  }

  const int16_t homeBase = ScenFirstActiveBase(1);
  for (int32_t k = 0; k < ships; ++k) {
    const int16_t slot = static_cast<int16_t>(first + k);
    if (!ScenBuildShip(slot, image->ships[static_cast<size_t>(fileFirst + k)], first, homeBase)) {
      return ScenRefuse(SCENFAULT_SHIP_CLASS);
    }
  }
  ScenSetPlayerView();
  ScenReplanRoutes(1);
  ScenSetRadar(1, image->tail);
  return 0;
}
