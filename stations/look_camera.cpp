#include "stations/look.h"

int32_t gEventCameraOn;
int32_t gEventCamState;
int32_t gEventCamShip;
int32_t gEventCamTicks;
