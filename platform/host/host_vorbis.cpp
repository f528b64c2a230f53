// The Ogg Vorbis decoder's code, compiled once for both hosts (its own
// warnings are not ours: the build compiles this file without them).
#include <stb/stb_vorbis.h>
