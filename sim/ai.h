// The computer side's decisions for ships and task forces.
#pragma once

#include <cstdint>

// Decisions of an automatic ship at the start of its order step.
void AiShipDecide(int16_t ship);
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
// New task forces from the ships in the base's port.
void AiFormTaskForces(int16_t base);

// Holds a computer task force back until its arrival falls in the mission's
// time window.
void AiTimeApproach(int16_t side, int16_t tf);
// Every 20 game seconds: mission abandonment and the choice of engagement.
void AiCheckMissionComplete(int16_t side, int16_t tf);
