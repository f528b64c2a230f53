// The task forces of the side being edited that are in use.
#include "editor/ed_tf.h"

#include "editor/ed_scen.h"

namespace {

// Searches the task force slots of gEdSide for those with a flagship, forwards or backwards from a
// given slot and wrapping at the ends.
bool InUse(int32_t t) { return gEdTail.taskForces[gEdSide][t].flagship != -1; }

}  // namespace

int32_t EdTfFirstInUse() {
  for (int32_t t = 0; t < kTaskForcesPerSide; ++t)
    if (InUse(t)) return t;
  return -1;
}

int32_t EdTfNextInUse(int32_t from) {
  for (int32_t t = from + 1; t < kTaskForcesPerSide; ++t)
    if (t >= 0 && InUse(t)) return t;
  return EdTfFirstInUse();
}

int32_t EdTfPrevInUse(int32_t from) {
  // Keeps the first slot tested inside the array, however large `from` is.
  if (from > kTaskForcesPerSide) from = kTaskForcesPerSide;
  for (int32_t t = from - 1; t >= 0; --t)
    if (InUse(t)) return t;
  for (int32_t t = kTaskForcesPerSide - 1; t >= 0; --t)
    if (InUse(t)) return t;
  return -1;
}
