// The colours of the GUI's two six-colour sets, as 6-bit red, green and
// blue. Every palette the screens load must carry these entries unchanged,
// so that dialogs, menus and controls look the same over every picture:
// a light cream field, a steel-grey face with a dark shadow and a light
// edge, black ink, and for highlighted or pressed items a navy face with
// white ink. 221 and 222 are the dial's needles (red and amber).
#pragma once

#include <cstdint>

struct GuiColourEntry {
  uint8_t index, red, green, blue;
};

inline constexpr GuiColourEntry kGuiColourEntries[] = {
    {151, 58, 57, 52},  // field background (both sets)
    {154, 40, 42, 44},  // face
    {155, 19, 20, 23},  // shadow
    {153, 55, 56, 58},  // light edge
    {152, 3, 3, 5},     // ink
    {222, 60, 42, 8},   // needle, amber
    {158, 12, 20, 38},  // highlighted face
    {159, 4, 7, 16},    // highlighted shadow
    {157, 30, 38, 54},  // highlighted light edge
    {156, 63, 63, 63},  // highlighted ink
    {221, 58, 10, 8},   // needle, red
};
