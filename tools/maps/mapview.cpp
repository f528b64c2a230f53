// Renders a theatre's map set as PNG so that a person can look at it: the
// display map's classes, path-grid cells that are blocked over sea (red) or
// open over land (yellow), land-map cells that disagree with the display map
// (magenta), operation areas (side 0 orange, side 1 blue), patrol boxes
// (cyan), routes (white), bases (black squares) and approach points.
//   mapview THEATRE OUT.png [C0 R0 C1 R1]   run in the game folder; the
// optional cell window is drawn one pixel a cell, the whole map one per two.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/world/geo_land.h"
#include "core/world/theatre.h"
#include "data/theatres/theatre_tables.h"
#include "platform/mem.h"

namespace {

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kClassColour[4] = {{40, 70, 140}, {90, 140, 70}, {30, 60, 30}, {110, 160, 220}};

// Covers land-map cells from c0, r0 up to but not including c1, r1, with step cells to a pixel. w,
// h and px are filled in by main once the window is known; while w is 0, Put draws nothing.
struct Image {
  int32_t c0, r0, c1, r1, step, w, h;
  std::vector<uint8_t> px;
  void Put(int32_t c, int32_t r, Rgb v) {
    const int32_t x = (c - c0) / step, y = (r - r0) / step;
    // The cell is tested against c0 and r0 because division truncates toward zero: at step 2 with
    // c0 = 0, cell -1 gives x = 0 and would land on the edge pixel.
    if (c < c0 || r < r0 || x >= w || y >= h) return;
    uint8_t* p = &px[(size_t(y) * w + x) * 3];
    p[0] = v.r, p[1] = v.g, p[2] = v.b;
  }
  // A world position's cell.
  void PutWorld(int32_t x, int32_t y, Rgb v, int32_t size) {
    const int32_t c = (x - kLandMapOrigin) / kLandCellSize, r = (y - kLandMapOrigin) / kLandCellSize;
    // Offsets are scaled by step, so a mark has the same size in pixels at either scale: size 3
    // gives a 7 by 7 square.
    for (int32_t dy = -size; dy <= size; ++dy) {
      for (int32_t dx = -size; dx <= size; ++dx) Put(c + dx * step, r + dy * step, v);
    }
  }
  void Line(TheatrePoint a, TheatrePoint b, Rgb v) {
    // Samples lie at most half a pixel apart along the longer axis, so the line has no gaps; the
    // added 1 keeps n above zero when both ends coincide.
    const int32_t n = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) / (kLandCellSize * step / 2) + 1;
    for (int32_t i = 0; i <= n; ++i) {
      // The product needs 64 bits: a difference of 300000000 times 8 already exceeds int32_t.
      PutWorld(a.x + int32_t(int64_t(b.x - a.x) * i / n), a.y + int32_t(int64_t(b.y - a.y) * i / n), v, 0);
    }
  }
};

void DrawMaps(Image& img) {
  std::vector<uint8_t> row(kLandMapColumns);
  for (int32_t r = img.r0; r < img.r1; r += img.step) {
    int32_t c = 0;
    // Runs carry only a length and a class, so the row is decoded from column 0 even when the
    // window starts further right.
    for (int32_t i = gDisplayMapRows[r]; c < kLandMapColumns; ++i) {
      const uint16_t w = gDisplayMapRuns[i];
      for (int32_t n = 0; n < DisplayRunLength(w) && c < kLandMapColumns; ++n) row[c++] = uint8_t(DisplayRunClass(w));
    }
    for (c = img.c0; c < img.c1; c += img.step) {
      const bool shownLand = row[c] != 0;
      const bool land = GeoIsLand(c, r) != 0;
      // A path cell spans 16 land cells each way, so land cell (40, 35) reads path cell (2, 2).
      const bool pathOpen = gPathGridBlock[size_t(r / 16) * kPathGridColumns + c / 16] == 0;
      Rgb v = kClassColour[row[c]];
      // Disagreement between the maps is tested first and hides the path-grid colours. Class 0 is
      // sea; class 3 counts as land despite its blue colour.
      if (land != (row[c] == 1 || row[c] == 2 || row[c] == 3)) v = {255, 0, 255};
      else if (!shownLand && !pathOpen) v = {150, 50, 60};
      else if (shownLand && pathOpen) v = {200, 190, 60};
      img.Put(c, r, v);
    }
  }
}

// Must follow DrawMaps, which writes every pixel of the window. Later marks cover earlier ones.
void DrawTables(Image& img, const TheatreDefault& t) {
  const Rgb side[2] = {{240, 150, 30}, {80, 160, 255}};
  for (int32_t s = 0; s < 2; ++s) {
    for (const TheatreRect& a : t.opAreas[s]) {
      if (a.x0 == -1) continue;
      img.Line({a.x0, a.y0}, {a.x1, a.y0}, side[s]), img.Line({a.x1, a.y0}, {a.x1, a.y1}, side[s]);
      img.Line({a.x1, a.y1}, {a.x0, a.y1}, side[s]), img.Line({a.x0, a.y1}, {a.x0, a.y0}, side[s]);
    }
  }
  for (int32_t i = 0; i < t.routeCount; ++i) {
    const TheatreRouteDefault& r = t.routes[i];
    const TheatreBaseDefault& from = t.bases[r.from];
    const TheatreBaseDefault& to = t.bases[r.to];
    // Base positions and approaches are stored relative to the map origin, while route, area and
    // patrol points are already world coordinates.
    TheatrePoint at = {from.approach.x + kLandMapOrigin, from.approach.y + kLandMapOrigin};
    for (int32_t k = 0; k < kTheatreRoutePoints && r.points[k].x != -1; ++k) img.Line(at, r.points[k], {255, 255, 255}), at = r.points[k];
    // The stored points leave out the destination, so the last leg is drawn here; a route with no
    // points becomes one straight line.
    img.Line(at, {to.approach.x + kLandMapOrigin, to.approach.y + kLandMapOrigin}, {255, 255, 255});
  }
  for (int32_t b = 0; b < t.baseCount; ++b) {
    const TheatrePoint* p = t.patrolPoints[b];
    // The fourth corner tells whether there is a box, since a base without one may still hold a
    // first point.
    for (int32_t k = 0; k < 4 && p[3].x != -1; ++k) img.Line(p[k], p[(k + 1) % 4], {0, 230, 230});
    const TheatreBaseDefault& base = t.bases[b];
    img.PutWorld(base.position.x + kLandMapOrigin, base.position.y + kLandMapOrigin, {0, 0, 0}, 3);
    img.PutWorld(base.approach.x + kLandMapOrigin, base.approach.y + kLandMapOrigin, base.nation == 0 ? side[0] : side[1], 2);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 7) {
    std::fprintf(stderr, "usage: mapview THEATRE OUT.png [C0 R0 C1 R1]\n");
    return 2;
  }
  const int32_t theatre = std::atoi(argv[1]);
  if (theatre < 0 || theatre >= kTheatreCount) return 2;
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  gPathGridBlock = static_cast<int16_t*>(MemAlloc(kPathGridBytes));
  // The loaders take no arguments, so the theatre number is set before they run.
  gTheatre = theatre;
  ScenLoadTheatreMaps();
  ScenLoadDisplayMap();
  Image img{0, 0, kLandMapColumns, kLandMapRows, 2, 0, 0, {}};
  if (argc == 7) {
    img = {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), 1, 0, 0, {}};
    if (img.c0 < 0 || img.r0 < 0 || img.c1 > kLandMapColumns || img.r1 > kLandMapRows || img.c0 >= img.c1 ||
        img.r0 >= img.r1) {
      std::fprintf(stderr, "mapview: the window lies outside the map\n");
      return 2;
    }
  }
  // Rounded up so that a partial last step keeps its pixel: 5 cells at step 2 give 3.
  img.w = (img.c1 - img.c0 + img.step - 1) / img.step, img.h = (img.r1 - img.r0 + img.step - 1) / img.step;
  img.px.assign(size_t(img.w) * img.h * 3, 0);
  DrawMaps(img);
  DrawTables(img, kTheatreDefaults[theatre]);
  return stbi_write_png(argv[2], img.w, img.h, 3, img.px.data(), img.w * 3) ? 0 : 1;
}
