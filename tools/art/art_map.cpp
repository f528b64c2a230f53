// The map's markers (MAPICON.SHP): ships seen from above with the bow to
// the left, sized so that the map's 10 to 40 % scales still show a
// battleship as a battleship; aircraft and air groups nose up; task forces,
// contacts and the sunk-ship cross. Every marker carries a dark outline so
// that it reads on sea and land alike, and uses only the map's colours
// (224..249) or the basic ones, so that it dims with the map at night.
#include <cmath>

#include "tools/art/art.h"
#include "tools/art/art_scenes.h"

namespace {

using namespace pal;

constexpr int32_t kOutline = kDim;          // the darkest shade
constexpr int32_t kHull = kDim + 5;
constexpr int32_t kDeck = kDim + 6;
constexpr int32_t kEdge = kDim + 7;
constexpr int32_t kGun = kDim + 2;
constexpr int32_t kBarrel = kDim + 1;

// Surrounds every drawn pixel with the outline colour where it meets the
// transparent background.
void Outline(Canvas& c, int32_t colour) {
  std::vector<uint8_t> mark(c.pixels.size(), 0);
  for (int32_t y = 0; y < c.height; ++y) {
    for (int32_t x = 0; x < c.width; ++x) {
      if (c.pixels[static_cast<size_t>(y) * c.width + x] != kKey) continue;
      for (const int32_t d : {-1, 1}) {
        const int32_t nx = x + d, ny = y + d;
        if ((nx >= 0 && nx < c.width && c.pixels[static_cast<size_t>(y) * c.width + nx] != kKey) ||
            (ny >= 0 && ny < c.height && c.pixels[static_cast<size_t>(ny) * c.width + x] != kKey))
          mark[static_cast<size_t>(y) * c.width + x] = 1;
      }
    }
  }
  for (size_t i = 0; i < mark.size(); ++i)
    if (mark[i] != 0) c.pixels[i] = static_cast<uint8_t>(colour);
}

int32_t AddDot(BankBuilder& bank) {
  Canvas c(1, 1, kDarkGrey);
  return bank.Add(c, 0, 0);
}

// A turret at (x, y) of radius r with its guns toward the bow (-1) or the
// stern (+1).
void Turret(Canvas& c, int32_t x, int32_t y, int32_t r, int32_t facing, int32_t barrels) {
  for (int32_t b = 0; b < barrels; ++b) {
    const int32_t by = y + (barrels == 1 ? 0 : (b * 2 - (barrels - 1)) * std::max(1, r / 3));
    ArtLine(c, x, by, x + facing * (r * 2 + 2), by, kBarrel);
  }
  ArtDisc(c, x, y, r, r, kGun);
  GfxSetPixel(&c.view, x - r / 2, y - r / 2, kEdge);
}

struct Hull {
  int32_t length, beam;
  int32_t bow;    // where the beam is reached, from the bow
  int32_t stern;  // where it starts to narrow again, from the bow
};

// A canvas with a hull seen from above, bow to the left, 2 pixels of margin.
void DrawHull(Canvas& c, const Hull& h) {
  const int32_t top = 2, bottom = 2 + h.beam - 1, mid = 2 + h.beam / 2, x0 = 2, x1 = 2 + h.length - 1;
  ArtPolygon(c, {x0, mid, x0 + h.bow, top, x0 + h.stern, top, x1, top + h.beam / 5, x1, bottom - h.beam / 5,
                 x0 + h.stern, bottom, x0 + h.bow, bottom},
             kHull);
  ArtLine(c, x0 + 1, mid, x0 + h.bow, top + 1, kEdge);
  ArtLine(c, x0 + h.bow, top + 1, x0 + h.stern, top + 1, kEdge);
}

int32_t AddMarker(BankBuilder& bank, Canvas& c) {
  Outline(c, kOutline);
  return bank.Add(c, c.width / 2, c.height / 2);
}

// A gun-armed warship: superstructure amidships, funnels, turrets fore
// (guns to the bow) and aft (guns to the stern), torpedo tubes.
struct Warship {
  Hull hull;
  int32_t bridgeFrom, bridgeTo, bridgeHalf;  // superstructure, along and across
  std::vector<int32_t> funnels;
  int32_t funnelRadius;
  std::vector<int32_t> foreTurrets, aftTurrets;
  int32_t turretRadius, barrels;
  int32_t tubesFrom, tubesTo;  // 0, 0: none
};

int32_t AddWarship(BankBuilder& bank, const Warship& w) {
  Canvas c(w.hull.length + 4, w.hull.beam + 4, kKey);
  DrawHull(c, w.hull);
  const int32_t mid = 2 + w.hull.beam / 2;
  ArtRect(c, w.bridgeFrom, mid - w.bridgeHalf, w.bridgeTo, mid + w.bridgeHalf, kDeck);
  if (w.bridgeHalf > 3) ArtRect(c, w.bridgeFrom + 6, mid - 2, w.bridgeTo - 6, mid + 2, kEdge);
  for (int32_t x : w.funnels) ArtDisc(c, x, mid, w.funnelRadius, w.funnelRadius, kBarrel);
  if (w.tubesTo > w.tubesFrom) ArtLine(c, w.tubesFrom, mid, w.tubesTo, mid, kGun);
  for (int32_t x : w.foreTurrets) Turret(c, x, mid, w.turretRadius, -1, w.barrels);
  for (int32_t x : w.aftTurrets) Turret(c, x, mid, w.turretRadius, 1, w.barrels);
  return AddMarker(bank, c);
}

const Warship kBattleship{{96, 18, 28, 84}, 38, 62, 4, {52}, 3, {20, 30}, {72, 82}, 4, 2, 0, 0};
const Warship kCruiser{{80, 12, 24, 70}, 32, 50, 3, {38, 45}, 2, {16, 25}, {58, 67}, 3, 2, 0, 0};
const Warship kDestroyer{{56, 8, 20, 50}, 20, 26, 2, {30, 35}, 1, {12}, {50}, 2, 1, 38, 44};

int32_t AddCarrier(BankBuilder& bank) {
  const Hull h{100, 22, 12, 96};
  Canvas c(h.length + 4, h.beam + 4, kKey);
  DrawHull(c, h);
  ArtRect(c, 8, 3, 100, 2 + h.beam - 2, kDeck);  // the flight deck
  for (int32_t x = 14; x < 96; x += 8) ArtLine(c, x, 2 + h.beam / 2, x + 3, 2 + h.beam / 2, kEdge);
  ArtRect(c, 60, 0, 74, 4, kGun);  // the island to starboard
  ArtDisc(c, 67, 2, 2, 2, kBarrel);
  return AddMarker(bank, c);
}

int32_t AddTransport(BankBuilder& bank) {
  const Hull h{64, 12, 10, 60};
  Canvas c(h.length + 4, h.beam + 4, kKey);
  DrawHull(c, h);
  const int32_t mid = 2 + h.beam / 2;
  for (int32_t x : {12, 22, 46, 54}) ArtRect(c, x, mid - 3, x + 5, mid + 3, kGun);  // hatches
  ArtRect(c, 32, mid - 4, 42, mid + 4, kDeck);  // the bridge house
  ArtDisc(c, 39, mid, 2, 2, kBarrel);
  return AddMarker(bank, c);
}

// Nose up: one aircraft, or a group of three in a vee.
int32_t AddAirMarker(BankBuilder& bank, int32_t colour, bool group) {
  Canvas c(21, 21, kKey);
  if (group) {
    ArtAircraft(c, 10, 6, 10, colour);
    ArtAircraft(c, 4, 14, 9, colour);
    ArtAircraft(c, 16, 14, 9, colour);
  } else {
    ArtAircraft(c, 10, 9, 16, colour);
  }
  return AddMarker(bank, c);
}

// A task force: a warship seen from the side under a long pennant.
int32_t AddTaskForceMarker(BankBuilder& bank, int32_t colour) {
  Canvas c(25, 17, kKey);
  ArtPolygon(c, {1, 10, 23, 10, 20, 14, 4, 14}, colour);  // hull
  ArtRect(c, 8, 7, 15, 9, colour);                        // superstructure
  ArtLine(c, 12, 1, 12, 7, kEdge);                        // mast
  ArtPolygon(c, {13, 1, 22, 3, 13, 5}, colour);           // pennant
  return AddMarker(bank, c);
}

int32_t AddContactMarker(BankBuilder& bank) {
  Canvas c(13, 13, kKey);
  for (int32_t d = 0; d < 2; ++d) {
    ArtLine(c, 6, d + 1, 11 - d, 6, kYellow);
    ArtLine(c, 11 - d, 6, 6, 11 - d, kYellow);
    ArtLine(c, 6, 11 - d, d + 1, 6, kYellow);
    ArtLine(c, d + 1, 6, 6, d + 1, kYellow);
  }
  return AddMarker(bank, c);
}

// Drawn at the icon scale of the zoom level like the ships, so as large as
// a battleship.
int32_t AddSunkMarker(BankBuilder& bank) {
  Canvas c(64, 64, kKey);
  for (int32_t d = -4; d <= 4; ++d) {
    ArtLine(c, 4 + d, 4, 59, 59 - d, kLightRed);
    ArtLine(c, 59 - d, 4, 4, 59 - d, kLightRed);
  }
  return AddMarker(bank, c);
}

}  // namespace

bool ArtWriteMapIcons(const std::string& dir) {
  BankBuilder bank;
  for (int32_t i = 0; i < 8; ++i) AddDot(bank);  // 0..7 not used
  AddAirMarker(bank, kMapEnemy, false);          // 8 aircraft, side 1
  AddDot(bank);                                  // 9
  AddAirMarker(bank, kMapEnemy, true);           // 10 air group, side 1
  AddWarship(bank, kBattleship);                 // 11 BB
  AddCarrier(bank);                              // 12 CV
  AddWarship(bank, kCruiser);                    // 13 CA, CL
  AddWarship(bank, kDestroyer);                  // 14 DD
  AddTransport(bank);                            // 15 TR, CS
  AddDot(bank);                                  // 16
  AddAirMarker(bank, kMapOwn, false);            // 17 aircraft, side 0
  AddDot(bank);                                  // 18
  AddAirMarker(bank, kMapOwn, true);             // 19 air group, side 0
  AddTaskForceMarker(bank, kMapEnemy);           // 20 task force, side 1
  AddTaskForceMarker(bank, kMapOwn);             // 21 task force, side 0
  AddContactMarker(bank);                        // 22 contact
  {
    // 23: a frame as large as the largest ship marker, whose size a turned
    // marker's work block may be taken from.
    Canvas c(108, 108, kKey);
    ArtLine(c, 0, 0, 107, 0, kGrey);
    ArtLine(c, 107, 0, 107, 107, kGrey);
    ArtLine(c, 107, 107, 0, 107, kGrey);
    ArtLine(c, 0, 107, 0, 0, kGrey);
    bank.Add(c, 54, 54);
  }
  AddSunkMarker(bank);  // 24 sunk ship
  const std::vector<uint8_t> image = bank.Build();
  return !image.empty() && ArtWriteFile(dir + "/MAPICON.SHP", image);
}
