// The built-in tables of the five theatres as scenario blocks: the bases a
// new scenario starts with (all inactive), the operation areas, the base
// patrol points, the preset base-to-base routes and the unused watch points.
// The editor fills a new scenario from them and puts them back over every
// loaded one; the data-set builder starts every shipped scenario from them.
#pragma once

#include <cstdint>

#include "core/world/scenfile.h"
#include "data/theatres/theatre_types.h"

// A built-in base as a scenario holds it before anything is edited: not in
// play, PORT/AIRFIELD with a long runway, its status bytes set, no aircraft,
// no radar; position and approach point in world coordinates.
Base ScenDefaultBase(const TheatreBaseDefault& base);

// A task-force slot as a new scenario holds it: free (flagship and guide
// -1), run by the computer, SURFACE ATTACK in LINE AHEAD, spacing 100,000,
// no offsets, target base or route points.
TaskForce ScenNewTaskForce();

// Lays the theatre's watch points (none in use), operation areas, base patrol
// points and routes into the tail, every entry the theatre does not define
// cleared. With `bases` also the base count and the 18 base records (those
// past the count cleared and not in play). A theatre outside 0..4 changes
// nothing.
void ScenTheatreTables(int32_t theatre, ScenarioTail& tail, bool bases);

// The same watch points, areas, patrol points and routes into the game's
// working tables (gWatchPoints, gOpAreas, gBasePatrolPoints, gBaseRoutes).
void ScenInstallMapTables(int32_t theatre);
