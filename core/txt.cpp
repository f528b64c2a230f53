#include "core/txt.h"

#include <cstdio>
#include <cstring>

#include "core/world/geo.h"
#include "core/world/sight.h"
#include "core/world/words.h"
#include "core/world/world.h"
#include "platform/font.h"
#include "platform/gui_style.h"

char gLabelText[TXT_LABEL_SIZE];

namespace {

constexpr int32_t kIdentTypeAge = 60;   // the type shows from here
constexpr int32_t kIdentNameAge = 120;  // the name shows from here

// Copies at most 21 characters of the composed text into gLabelText.
char* SetLabel(const char* text) {
  const size_t n = strnlen(text, TXT_LABEL_SIZE - 1);
  std::memcpy(gLabelText, text, n);
  gLabelText[n] = '\0';
  return gLabelText;
}

}  // namespace

char* TxtShipLabel(int16_t viewer, int16_t ship) {
  if (ship < 0 || ship >= kMaxShips) return SetLabel("");
  const Ship& s = gShips[ship];
  // The type word ends in a blank, so a blank more stands between it and
  // the name. The name field need not hold its terminator.
  const char* type = s.type >= 0 && s.type < kShipTypeCount ? WordText(kWordShipType + s.type) : "";
  char text[64];
  const int32_t age = gShipIdentAge[ship];
  if (ShipSide(ship) == viewer || gDifficulty == 0 || age >= kIdentNameAge) {
    std::snprintf(text, sizeof text, "%s %.*s ", type, static_cast<int>(sizeof s.name), s.name);
  } else if (age < kIdentTypeAge) {
    std::snprintf(text, sizeof text, "SHIP %d", static_cast<int>(gShipContactNo[ship]));
  } else {
    std::snprintf(text, sizeof text, "SHIP %d %s", static_cast<int>(gShipContactNo[ship]), type);
  }
  return SetLabel(text);
}

char* TxtPadToWidth(char* text, int32_t width, int32_t capacity) {
  constexpr int32_t kWideFiller = 27;
  constexpr int32_t kNarrowFiller = 1;
  if (capacity <= 0) return text;
  int32_t length = static_cast<int32_t>(strnlen(text, static_cast<size_t>(capacity - 1)));
  if (gFontS == nullptr) {
    text[length] = '\0';
    return text + length;
  }
  int32_t w = 0;
  for (int32_t i = 0; i < length; ++i) w += GfxGlyphWidth(gFontS, static_cast<uint8_t>(text[i]));
  const int32_t wide = GfxGlyphWidth(gFontS, kWideFiller);
  const int32_t narrow = GfxGlyphWidth(gFontS, kNarrowFiller);
  // A filler of no width could never reach the width: stop rather than spin.
  while (w < width && length < capacity - 1) {
    const bool useWide = width - w >= wide && wide > 0;
    const int32_t glyph = useWide ? kWideFiller : kNarrowFiller;
    const int32_t glyphWidth = useWide ? wide : narrow;
    if (glyphWidth <= 0) break;
    text[length++] = static_cast<char>(glyph);
    w += glyphWidth;
  }
  text[length] = '\0';
  return text + length;
}
