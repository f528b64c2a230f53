// The outside view's ship models, one a class, drawn from the class's own
// geometry in the navies' sources: the hull at its length and freeboard,
// the bridge towers, funnels and masts where the class puts them, the main
// and secondary turrets at their mounts, a carrier's flight deck and island.
// The hull is drawn so that with the class's scale it shows at true size:
// one picture pixel stands for 1.878 x scale / 100 yards. Each model has
// seven aspect pictures, bow to the right, cropped at the waterline.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "core/world/db.h"
#include "core/world/world.h"
#include "tools/art/art.h"
#include "tools/shipdb/source.h"

namespace {

using namespace pal;

constexpr double kPi = 3.14159265358979323846;
constexpr double kYardsPerPixel = 1.878;
constexpr int32_t kShipModels = 256;
constexpr int32_t kShipFrames = 7;
// The aspect that each frame shows, bow-on to stern-on.
constexpr double kFrameAspect[kShipFrames] = {180, 150, 120, 90, 60, 30, 0};

struct Px {
  double perFoot;
  int32_t Of(double feet) const { return std::max(1, static_cast<int32_t>(std::lround(feet * perFoot))); }
};

// Heights in feet above the waterline, by type: the deck at the bow and
// amidships, the bridge tower, the funnel tops, the mast heads.
struct Heights {
  double bow, deck, tower, funnel, mast;
};
Heights HeightsOf(int32_t type, double length) {
  switch (type) {
    case SHIPTYPE_BB: return {34, 26, 95, 75, 120};
    case SHIPTYPE_CA: return {30, 20, 65, 60, 100};
    case SHIPTYPE_CL:
    case SHIPTYPE_CL2: return {26, 17, 55, 50, 90};
    case SHIPTYPE_DD: return {20, 12, 30, 32, 60};
    case SHIPTYPE_CV: return {58, 58, 100, 95, 120};
    default: return {22, 18, 40, 40, 55 + length / 20};
  }
}

struct Drawn {
  int32_t waterline = 0;
  std::vector<std::pair<int32_t, int32_t>> main, secondary;  // mount points
  int32_t bridgeX = 0;
};

// x of a place 0 (bow) .. 1 (stern) along a hull whose bow is on the right.
int32_t AlongX(double at, int32_t length) { return static_cast<int32_t>(std::lround((1.0 - at) * (length - 1))); }

void Turret(Canvas& c, int32_t x, int32_t top, int32_t w, int32_t h, bool forward, int32_t colour) {
  ArtRect(c, x - w / 2, top, x + w / 2, top + h - 1, colour);
  const int32_t barrel = w;
  const int32_t y = top + h / 3;
  if (forward) ArtLine(c, x + w / 2, y, std::min(c.width - 1, x + w / 2 + barrel), y, colour - 2);
  else ArtLine(c, std::max(0, x - w / 2 - barrel), y, x - w / 2, y, colour - 2);
}

// The broadside's picture: the hull's length, and from the mast heads (its
// top row, so that the bank keeps the whole picture) down to the waterline,
// its bottom row.
int32_t BroadsideHeight(const shipdb::ClassSource& k, const Px& px) {
  return px.Of(HeightsOf(k.type, k.length).mast) + 1;
}

Drawn DrawBroadside(const shipdb::ClassSource& k, const Px& px, Canvas& c) {
  const Heights h = HeightsOf(k.type, k.length);
  const int32_t length = c.width;
  Drawn d;
  const int32_t w = c.height - 1;  // the bottom row is the waterline
  d.waterline = w;
  const bool carrier = k.type == SHIPTYPE_CV;
  // Hull: a sheer rising to the bow, the stern a little lower.
  const int32_t deck = w - px.Of(h.deck), bow = w - px.Of(h.bow);
  ArtPolygon(c, {0, w, 0, deck + 1, length * 3 / 4, deck, length - 1, bow, length - 1 - px.Of(k.length / 40.0), w},
             kShip + 6);
  const int32_t mains = static_cast<int32_t>(k.main.mounts.size());
  if (carrier) {
    const int32_t flight = w - px.Of(h.deck);
    ArtRect(c, 0, flight, length - 1, flight + std::max(1, px.Of(6)), kShip + 9);
    ArtRect(c, 2, flight + std::max(2, px.Of(8)), length - 3, w - px.Of(12), kShip + 5);  // hangar side
  }
  // Superstructure: a tower at each bridge, the main one tallest.
  const std::vector<double> bridges = k.bridges.empty() ? std::vector<double>{0.35} : k.bridges;
  for (size_t i = 0; i < bridges.size(); ++i) {
    const int32_t x = AlongX(bridges[i], length);
    const int32_t towerTop = w - px.Of(i == 0 ? h.tower : (h.tower + h.deck) / 2);
    const int32_t half = std::max(1, px.Of(k.length / (carrier ? 40.0 : 22.0)));
    const int32_t base = carrier ? w - px.Of(h.deck) : deck;
    ArtRect(c, x - half, towerTop, x + half, base, kShip + 10);
    ArtRect(c, x - half / 2, towerTop - std::max(1, px.Of(6)), x + half / 2, towerTop, kShip + 12);
    // A mast above the tower.
    ArtLine(c, x, 0, x, towerTop, kShip + 3);
    if (i == 0) d.bridgeX = x;
  }
  // Funnels: where the class puts them, else spread over the machinery.
  std::vector<double> funnels = k.funnelsAt;
  if (funnels.empty()) {
    for (int32_t i = 0; i < k.funnels; ++i)
      funnels.push_back(k.machineryFrom + (k.machineryTo - k.machineryFrom) * (i + 0.5) / std::max(1, k.funnels));
  }
  for (double at : funnels) {
    const int32_t x = AlongX(at, length);
    const int32_t half = std::max(1, px.Of(k.length / 60.0));
    const int32_t funnelTop = w - px.Of(h.funnel);
    const int32_t base = carrier ? w - px.Of(h.deck) : deck;
    ArtRect(c, x - half, funnelTop, x + half, base, kShip + 4);
    ArtRect(c, x - half, funnelTop, x + half, funnelTop, kShip + 1);
  }
  // Turrets: main mounts on the deck, the secondaries a deck higher and
  // smaller; a mount ahead of amidships trains forward.
  const int32_t mainW = std::max(3, px.Of(k.type == SHIPTYPE_DD ? 12 : 30));
  const int32_t mainH = std::max(2, px.Of(k.type == SHIPTYPE_DD ? 8 : 12));
  for (int32_t i = 0; i < mains && !carrier; ++i) {
    const shipdb::MountSource& m = k.main.mounts[static_cast<size_t>(i)];
    const int32_t x = AlongX(m.at, length);
    const bool superfiring = (i == 1 && mains > 2) || (i == mains - 2 && mains > 3);
    const int32_t t = deck - mainH - (superfiring ? mainH : 0);
    if (superfiring) ArtRect(c, x - mainW / 3, t + mainH, x + mainW / 3, deck, kShip + 7);
    Turret(c, x, t, mainW, mainH, m.at < 0.5, kShip + 8);
    d.main.emplace_back(x + (m.at < 0.5 ? mainW : -mainW), t + mainH / 3);
  }
  const int32_t secW = std::max(2, mainW / 2), secH = std::max(1, mainH * 2 / 3);
  for (const shipdb::MountSource& m : k.secondary.mounts) {
    const int32_t x = AlongX(m.at, length);
    const int32_t t = (carrier ? w - px.Of(h.deck) : deck) - secH - (k.type == SHIPTYPE_BB ? secH : 0);
    Turret(c, x, t, secW, secH, m.at < 0.5, kShip + 9);
    d.secondary.emplace_back(x, t + secH / 2);
  }
  return d;
}

// The broadside squeezed to `width` columns (nearest column), as the ship
// looks from further ahead or astern.
void Squeeze(const Canvas& from, Canvas& to) {
  for (int32_t y = 0; y < to.height; ++y)
    for (int32_t x = 0; x < to.width; ++x) {
      const int32_t sx = x * from.width / to.width;
      to.pixels[static_cast<size_t>(y) * to.width + x] = from.pixels[static_cast<size_t>(y) * from.width + sx];
    }
}

void Put16(std::vector<uint8_t>* out, int32_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}

// The first column and row with a pixel: the bank keeps the picture from
// there, so the frame points count from there too.
struct Corner {
  int32_t x = 0, y = 0;
};
Corner FirstPixel(const Canvas& c) {
  Corner k{c.width, c.height};
  for (int32_t y = 0; y < c.height; ++y)
    for (int32_t x = 0; x < c.width; ++x) {
      if (c.pixels[static_cast<size_t>(y) * c.width + x] == kKey) continue;
      k.x = std::min(k.x, x);
      k.y = std::min(k.y, y);
    }
  return k;
}

void PutPoint(std::vector<uint8_t>* out, int32_t x, int32_t y, const Corner& k) {
  Put16(out, x - k.x);
  Put16(out, y - k.y);
}

void PutPoints(std::vector<uint8_t>* out, const std::vector<std::pair<int32_t, int32_t>>& points, double squeeze,
               const Corner& k) {
  for (size_t s = 0; s < 6; ++s) {
    if (s < points.size()) {
      PutPoint(out, std::max(k.x, static_cast<int32_t>(points[s].first * squeeze)), std::max(k.y, points[s].second), k);
    } else {
      Put16(out, -1);
      Put16(out, -1);
    }
  }
}

}  // namespace

bool ArtWriteShipModels(const std::string& dataDir, const std::vector<std::string>& navyFiles) {
  std::vector<shipdb::NationSource> nations;
  try {
    for (const std::string& f : navyFiles) nations.push_back(shipdb::ReadNation(f));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art: %s\n", e.what());
    return false;
  }
  std::sort(nations.begin(), nations.end(),
            [](const shipdb::NationSource& a, const shipdb::NationSource& b) { return a.nation < b.nation; });
  // Model numbers follow the class order unless a class names its own, as
  // the ship database numbers them.
  std::vector<const shipdb::ClassSource*> byModel(kShipModels, nullptr);
  int32_t index = 0;
  for (const shipdb::NationSource& n : nations)
    for (const shipdb::ClassSource& c : n.classes) {
      const int32_t model = c.model >= 0 ? c.model : index;
      if (model >= 0 && model < kShipModels && byModel[static_cast<size_t>(model)] == nullptr)
        byModel[static_cast<size_t>(model)] = &c;
      ++index;
    }
  BankBuilder bank;
  std::vector<uint8_t> frames;
  int32_t firstBlank = -1;
  for (int32_t m = 0; m < kShipModels; ++m) {
    const shipdb::ClassSource* k = byModel[static_cast<size_t>(m)];
    if (k == nullptr && firstBlank >= 0) {
      for (int32_t f = 0; f < kShipFrames; ++f) bank.Repeat(firstBlank + f);
      const auto from = frames.begin() + firstBlank / kShipFrames * kShipFrameModelBytes;
      const std::vector<uint8_t> blank(from, from + kShipFrameModelBytes);
      frames.insert(frames.end(), blank.begin(), blank.end());
      continue;
    }
    shipdb::ClassSource generic;
    if (k == nullptr) {
      generic.type = SHIPTYPE_TR;
      generic.length = 450;
      generic.beam = 60;
      generic.bridges = {0.5};
      k = &generic;
      firstBlank = bank.Count();
    }
    const int32_t scale = k->scale >= 0 ? k->scale : std::max(20, static_cast<int32_t>(std::lround(100.0 * k->length / 800.0)));
    const Px px{1.0 / (3.0 * kYardsPerPixel * scale / 100.0)};
    const int32_t length = px.Of(k->length), beam = px.Of(k->beam);
    Canvas broadside(length, BroadsideHeight(*k, px), kKey);
    const Drawn d = DrawBroadside(*k, px, broadside);
    for (int32_t f = 0; f < kShipFrames; ++f) {
      const double a = kFrameAspect[f] * kPi / 180.0;
      const int32_t width = std::clamp(static_cast<int32_t>(std::lround(length * std::fabs(std::sin(a)) +
                                                                        beam * std::fabs(std::cos(a)))),
                                       std::max(2, beam), length);
      Canvas frame(width, broadside.height, kKey);
      Squeeze(broadside, frame);
      const Corner k = FirstPixel(frame);
      bank.Add(frame, k.x, k.y);
      const double squeeze = static_cast<double>(width) / length;
      PutPoints(&frames, d.main, squeeze, k);
      PutPoints(&frames, d.secondary, squeeze, k);
      PutPoint(&frames, width - 1, d.waterline, k);
      PutPoint(&frames, std::max(k.x, static_cast<int32_t>(d.bridgeX * squeeze)), d.waterline, k);
    }
  }
  const std::vector<uint8_t> shapes = bank.Build();
  return !shapes.empty() && frames.size() == static_cast<size_t>(kShipModels) * kShipFrameModelBytes &&
         ArtWriteFile(dataDir + "/3dships.shp", shapes) && ArtWriteFile(dataDir + "/3dships.dat", frames);
}
