// Shells in flight, and the ageing of the splashes, effects and hit markers
// that they leave.
#pragma once

// Every normal pass before the phase work.
void ShellUpdateAll();
// Every normal pass after the phase work, while the effects byte of
// gActivityFlags is set: the rings of splashes and effects and the ships'
// hit markers age and free themselves.
void EnvTickEffects();
