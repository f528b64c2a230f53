// What the director screen's drawing and its mouse handler share: the
// battery's directors by panel and the mount of each turret icon's area.
#pragma once

#include <cstdint>

#include "platform/hot.h"

inline constexpr int32_t kGstPanels = 2;
// The ship's director list index shown on each panel, and how many panels
// show one.
extern int16_t gGstPanelDirector[kGstPanels];
extern int32_t gGstPanelDirectorCount;
// The mount of each registered turret icon area, by hot-area index; -1 for
// every other area.
extern int16_t gGstAreaMount[HOT_AREA_SLOTS];
// The action number of a director panel's turret icon area (station 2)
// and the focus link of the turret panels' areas.
inline constexpr int32_t kGstIconAction = 50;
inline constexpr int32_t kGstTurretPanelFocus = 2;
