// Torpedoes: the ones running, and the automatic fire and reloading of the
// ships' torpedo mounts.
#pragma once

// Moves every running torpedo (phases 0, 2 and 4).
void TorpRunAll();
// Automatic torpedo fire and tube reloading, once a game second (phase 1).
void AiTorpedoFire();
