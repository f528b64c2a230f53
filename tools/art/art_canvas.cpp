// The canvas and its drawing helpers, over the programs' raster primitives.
#include <algorithm>
#include <cmath>

#include "tools/art/art.h"

namespace {

// 4 x 4 ordered-dither thresholds, in sixteenths.
constexpr int32_t kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

// The bitmap borrows the storage of pixels and the view points at this object's own bitmap, so
// both hold only while pixels keeps its storage. Their limits are the last column and row, not the
// size: 639 and 479 for a 640 x 480 canvas.
Canvas::Canvas(int32_t w, int32_t h, int32_t fill)
    : width(w), height(h), pixels(static_cast<size_t>(w) * h, static_cast<uint8_t>(fill)) {
  bitmap = Bitmap{pixels.data(), w - 1, h - 1, 0, 0};
  view = View{&bitmap, 0, 0, w - 1, h - 1};
}

// The same three numbers give the same value on each run. The casts to unsigned make negative
// coordinates and overflow wrap in a defined way.
uint32_t ArtHash(int32_t x, int32_t y, int32_t k) {
  uint32_t v = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
               static_cast<uint32_t>(k) * 83492791u;
  v ^= v >> 13;
  v *= 0x5bd1e995u;
  return v ^ (v >> 15);
}

// Both corners are included, and the area is cut to the canvas. Reversed corners draw nothing.
void ArtRect(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  for (int32_t y = std::max(0, y0); y <= std::min(c.height - 1, y1); ++y)
    for (int32_t x = std::max(0, x0); x <= std::min(c.width - 1, x1); ++x)
      c.pixels[static_cast<size_t>(y) * c.width + x] = static_cast<uint8_t>(colour);
}

// Shades from row y0 to y1 along the ramp of count colours starting at first; from and to are
// fractions of that ramp. The count must be at least 1, or the clamp below has no valid range.
void ArtGradient(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t first, int32_t count,
                 double from, double to) {
  for (int32_t y = std::max(0, y0); y <= std::min(c.height - 1, y1); ++y) {
    // Measured from the rows asked for, not the clipped ones, so a gradient partly off the canvas
    // keeps its shading. A single row takes from and avoids a division by zero.
    const double t = y1 > y0 ? static_cast<double>(y - y0) / (y1 - y0) : 0.0;
    const double level = (from + (to - from) * t) * (count - 1);
    for (int32_t x = std::max(0, x0); x <= std::min(c.width - 1, x1); ++x) {
      // The thresholds run from 1/32 to 31/32. At level 9.3 a cell needs at least 0.7 to reach
      // step 10, which five of the sixteen do; the other eleven stay at 9.
      const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
      int32_t step = static_cast<int32_t>(std::floor(level + threshold));
      step = std::clamp(step, 0, count - 1);
      c.pixels[static_cast<size_t>(y) * c.width + x] = static_cast<uint8_t>(first + step);
    }
  }
}

// The list holds x, y pairs; an odd number left at the end is ignored.
void ArtPolygon(Canvas& c, const std::vector<int32_t>& xy, int32_t colour) {
  std::vector<PolygonVertex> v;
  // The colour index goes in the upper 16 bits of the vertex's third field, shifted as unsigned.
  for (size_t i = 0; i + 1 < xy.size(); i += 2)
    v.push_back({xy[i], xy[i + 1], static_cast<int32_t>(static_cast<uint32_t>(colour) << 16), 0, 0, 0});
  GfxFillPolygon(&c.view, static_cast<int32_t>(v.size()), v.data());
}

void ArtLine(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t colour) {
  GfxDrawLine(&c.view, x0, y0, x1, y1, LINE_MODE_PLOT, colour);
}

void ArtDisc(Canvas& c, int32_t cx, int32_t cy, int32_t rx, int32_t ry, int32_t colour) {
  GfxFillEllipse(&c.view, cx, cy, rx, ry, colour);
}

// Light top and left edges against dark bottom and right ones make the plate look raised. They are
// drawn after the gradient, which would cover them.
void ArtPlate(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool rivets) {
  using namespace pal;
  ArtGradient(c, x0, y0, x1, y1, kSteel, kSteelCount, 0.42, 0.30);
  ArtLine(c, x0, y0, x1, y0, kSteel + 26);
  ArtLine(c, x0, y0, x0, y1, kSteel + 24);
  ArtLine(c, x0, y1, x1, y1, kSteel + 3);
  ArtLine(c, x1, y0, x1, y1, kSteel + 4);
  if (!rivets) return;
  // A plate from 0 to 639 gets 27 rivets a row, at x = 6, 30 and so on to 630.
  for (int32_t x = x0 + 6; x <= x1 - 6; x += 24) {
    for (int32_t y : {y0 + 5, y1 - 5}) {
      ArtDisc(c, x, y, 1, 1, kSteel + 6);
      GfxSetPixel(&c.view, x - 1, y - 1, kSteel + 24);
    }
  }
}

// The corners bound the fill; the edge lies one pixel outside them, dark above and left so that
// the place looks sunken. Of two adjoining wells, the later one overdraws the border column of the
// earlier.
void ArtWell(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t fill) {
  using namespace pal;
  ArtRect(c, x0, y0, x1, y1, fill);
  ArtLine(c, x0 - 1, y0 - 1, x1 + 1, y0 - 1, kSteel + 2);
  ArtLine(c, x0 - 1, y0 - 1, x0 - 1, y1 + 1, kSteel + 2);
  ArtLine(c, x0 - 1, y1 + 1, x1 + 1, y1 + 1, kSteel + 22);
  ArtLine(c, x1 + 1, y0 - 1, x1 + 1, y1 + 1, kSteel + 20);
}

bool ArtLoadFont(const std::string& path, ArtFont* font) {
  std::string error;
  return BdfRead(path, &font->bdf, &error);
}

// Characters the font lacks add nothing here, just as Glyphs skips them without advancing; the two
// must agree or centred text shifts.
int32_t ArtTextWidth(const ArtFont& font, const std::string& text, int32_t scale) {
  int32_t w = 0;
  for (unsigned char ch : text) {
    const auto it = font.bdf.glyphs.find(ch);
    if (it != font.bdf.glyphs.end()) w += it->second.advance;
  }
  return w * scale;
}

namespace {

void Glyphs(Canvas& c, const ArtFont& font, int32_t x, int32_t y, const std::string& text, int32_t scale,
            int32_t colour) {
  for (unsigned char ch : text) {
    const auto it = font.bdf.glyphs.find(ch);
    if (it == font.bdf.glyphs.end()) continue;
    const BdfGlyph& g = it->second;
    for (int32_t r = 0; r < g.height; ++r) {
      // Counts rows down from the top of the line, with the baseline below row ascent - 1. With
      // ascent 8, a glyph 7 high at offset 0 fills rows 1 to 7; at offset -2 it fills 3 to 9.
      const int32_t row = font.bdf.ascent - (g.yOffset + g.height) + r;
      for (int32_t col = 0; col < g.width; ++col) {
        if (!g.rows[static_cast<size_t>(r)][static_cast<size_t>(col)]) continue;
        const int32_t px = x + (g.xOffset + col) * scale, py = y + row * scale;
        ArtRect(c, px, py, px + scale - 1, py + scale - 1, colour);
      }
    }
    x += g.advance * scale;
  }
}

}  // namespace

// A negative shadow means none, while 0 is a colour like the others. The shadow goes first so that
// the letters cover it, offset one pixel up to scale 3 and two at scale 4.
void ArtText(Canvas& c, const ArtFont& font, int32_t x, int32_t y, const std::string& text, int32_t scale,
             int32_t colour, int32_t shadow) {
  if (shadow >= 0) {
    const int32_t d = std::max(1, scale / 2);
    Glyphs(c, font, x + d, y + d, text, scale, shadow);
  }
  Glyphs(c, font, x, y, text, scale, colour);
}

void ArtTextCentred(Canvas& c, const ArtFont& font, int32_t cx, int32_t y, const std::string& text,
                    int32_t scale, int32_t colour, int32_t shadow) {
  ArtText(c, font, cx - ArtTextWidth(font, text, scale) / 2, y, text, scale, colour, shadow);
}

// Draws a one-colour silhouette with the stern's end at x and the waterline at row w. Parts are
// placed in fractions of the length, so the ship scales as a whole: at length 130, a freeboard of
// 0.045 is 5.85, rounded to 6 rows.
void ArtShip(Canvas& c, ShipKind kind, int32_t x, int32_t w, int32_t length, int32_t colour) {
  const double L = length;
  auto X = [&](double f) { return x + static_cast<int32_t>(std::lround(f * L)); };
  auto H = [&](double f) { return w - static_cast<int32_t>(std::lround(f * L)); };
  const double freeboard = kind == ShipKind::DESTROYER ? 0.035 : 0.045;
  // Hull: stern counter at the left, raked bow at the right.
  ArtPolygon(c, {X(0.0), H(freeboard), X(1.0), H(freeboard + 0.012), X(0.95), w, X(0.03), w}, colour);
  // Bottom and top are heights above the waterline. Stacked blocks share a boundary fraction,
  // which rounds to the same row for both.
  auto block = [&](double a, double b, double bottom, double top) {
    ArtPolygon(c, {X(a), H(top), X(b), H(top), X(b), H(bottom), X(a), H(bottom)}, colour);
  };
  // The two barrel lines start at the turret's centre and rise one row towards the muzzle,
  // reaching 0.055 of the length beyond the house.
  auto turret = [&](double at, double deck, bool forward) {
    block(at - 0.035, at + 0.035, deck, deck + 0.022);
    const double dir = forward ? 1.0 : -1.0;
    const int32_t gy = H(deck + 0.014);
    ArtLine(c, X(at), gy, X(at + dir * 0.09), gy - 1, colour);
    ArtLine(c, X(at), gy + 1, X(at + dir * 0.09), gy, colour);
  };
  // The second column stops two rows lower, which thins the masthead.
  auto mast = [&](double at, double base, double top) {
    ArtLine(c, X(at), H(base), X(at), H(top), colour);
    ArtLine(c, X(at) + 1, H(base), X(at) + 1, H(top) + 2, colour);
  };
  const double deck = freeboard;
  // There is no default case: a kind not listed here would show its hull alone.
  switch (kind) {
    case ShipKind::BATTLESHIP:
      turret(0.74, deck, true);
      turret(0.64, deck + 0.02, true);
      turret(0.22, deck, false);
      turret(0.32, deck + 0.02, false);
      block(0.40, 0.60, deck, deck + 0.05);
      block(0.50, 0.58, deck + 0.05, deck + 0.10);
      block(0.43, 0.48, deck + 0.05, deck + 0.12);  // funnel
      mast(0.55, deck + 0.10, deck + 0.19);
      mast(0.36, deck + 0.05, deck + 0.13);
      break;
    case ShipKind::CRUISER:
      turret(0.76, deck, true);
      turret(0.67, deck + 0.018, true);
      turret(0.24, deck, false);
      block(0.38, 0.60, deck, deck + 0.04);
      block(0.52, 0.59, deck + 0.04, deck + 0.09);
      block(0.42, 0.46, deck + 0.04, deck + 0.10);
      mast(0.56, deck + 0.09, deck + 0.17);
      mast(0.33, deck + 0.02, deck + 0.11);
      break;
    case ShipKind::DESTROYER:
      turret(0.80, deck, true);
      turret(0.20, deck, false);
      block(0.60, 0.72, deck, deck + 0.05);
      block(0.44, 0.50, deck, deck + 0.07);
      block(0.30, 0.42, deck, deck + 0.015);  // torpedo tubes
      mast(0.64, deck + 0.05, deck + 0.15);
      break;
    case ShipKind::CARRIER:
      block(0.02, 0.98, deck, deck + 0.035);  // hangar and flight deck
      ArtPolygon(c, {X(0.0), H(deck + 0.04), X(1.0), H(deck + 0.04), X(1.0), H(deck + 0.035), X(0.0),
                     H(deck + 0.035)},
                 colour);
      block(0.56, 0.68, deck + 0.04, deck + 0.09);
      block(0.60, 0.65, deck + 0.09, deck + 0.12);
      mast(0.62, deck + 0.12, deck + 0.17);
      break;
    case ShipKind::FREIGHTER:
      block(0.46, 0.60, deck, deck + 0.06);
      block(0.50, 0.55, deck + 0.06, deck + 0.10);
      block(0.06, 0.14, deck, deck + 0.03);
      mast(0.78, deck, deck + 0.14);
      mast(0.28, deck, deck + 0.14);
      // Each derrick slopes from near its masthead down towards its own end of the ship, clear of
      // the deckhouse amidships.
      ArtLine(c, X(0.78), H(deck + 0.12), X(0.88), H(deck + 0.02), colour);
      ArtLine(c, X(0.28), H(deck + 0.12), X(0.18), H(deck + 0.02), colour);
      break;
  }
}
