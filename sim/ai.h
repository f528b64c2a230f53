// The computer side's decisions for ships and task forces.
#pragma once

#include <cstdint>

#include "core/world/world.h"

// Decisions of an automatic ship at the start of its order step.
void AiShipDecide(int16_t ship);
// Turns a ship away from a spotted torpedo running at it (every call of
// AiShipDecide), and ends the evasion once no torpedo is near.
void AiEvadeTorpedoes(int16_t ship);
// 1 when the ship has no gun mount in action (0 for carriers, transports
// and supply ships), else 0.
int32_t AiAllGunsOut(int16_t ship);
// 1 when the ship has torpedo mounts and none in action, else 0.
int32_t AiAllTorpMountsOut(int16_t ship);
// 1 when no magazine in action holds a round of the first two kinds (0 for
// carriers, transports, supply ships and ships without magazines), else 0.
int32_t AiMagazinesEmpty(int16_t ship);
// With t = -1 the torpedoes loaded in the mounts in action of ship a (0 in a
// task force); else those of task force t of side a, 0 when its guide has no
// torpedo mount.
int32_t TfCountLoadedTorpedoes(int16_t a, int16_t t);

// A task force's reaction to what its side sees.
void AiTfReact(int16_t side, int16_t tf);
// Air operations of a task force's carriers.
void AiTfAirOperations(int16_t side, int16_t tf);
// The patrol over the base of a DEFEND BASE task force.
void AiDefendBase(int16_t side, int16_t tf);
// Sends a CARRIER OPS task force to an operation area picked by `roll`.
void AiPickOperationArea(int16_t side, int16_t tf, int32_t roll);

// The computer's port services at one of its bases (hourly): loading of
// empty transports, refuelling and repairs of the ships docked there.
void AiPortLoad(int16_t base);
void AiPortRefuel(int16_t base);
void AiPortRepair(int16_t base);
// At most one new task force from the ships ready in the port of a base of
// the computer's side: transport, bombardment, base defence, surface attack
// or carriers, the first whose test passes.
void AiFormTaskForces(int16_t base);
// The bases the computer sends its task forces to; -1 none. A transport
// target is an own key base short of troops and supplies, else an enemy
// key base by chance; a bombardment target an enemy objective by chance;
// an undefended base the first own key base no DEFEND BASE task force
// covers; an enemy base a key base of the enemy by chance.
int16_t AiPickTransportTarget(int16_t side, int16_t from);
int16_t AiPickBaseByTest(int16_t side);
int16_t AiPickUndefendedBase(int16_t side);
int16_t AiPickEnemyBase(int16_t side);

// Holds a computer task force back until its arrival falls in the mission's
// time window.
void AiTimeApproach(int16_t side, int16_t tf);
// Every 20 game seconds: mission abandonment and the choice of engagement.
void AiCheckMissionComplete(int16_t side, int16_t tf);

// The target each ship's readied strike is for: a contact index (a task
// force) or a base index. Kept in saved games.
extern int16_t gShipStrikeTarget[kMaxShips];
// Ready a carrier's strike at a reported enemy task force, or at a base of
// the enemy side (the third argument is not read).
void AiTfStrikeContact(int16_t carrier, int16_t enemySide, int16_t contact);
void AiTfStrikeBase(int16_t carrier, int16_t enemySide, int16_t unused);
