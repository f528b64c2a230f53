// Runs mapdemo over a shipped scenario of each theatre on the headless host
// and checks its log and screenshots: the theatre's real coastline and the
// scenario's forces where the view puts them, the hover text, and night as
// the day's picture under the night palette (the map's colours at half, the
// basic and GUI colours unchanged). MATAPAN is checked closely; the others
// by a few pixels of their coasts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "drivers/headless/headless.h"
#include "tests/e2e/demo_run.h"

namespace {

constexpr uint8_t kSea = 247, kLand = 249, kWhite = 15, kOwnMarker = 227;
// The map view's pixel (0, 0) on the screen, and the current ship's pixel
// in every view (the view is centred on it).
constexpr int32_t kViewX = 5, kViewY = 23, kShipX = 200, kShipY = 150;

using demorun::DemoRun;

DemoRun RunDemo(const std::string& scenario) {
  static constexpr demorun::DemoProgram kDemo{MAPDEMO_PROGRAM, "mapdemo", MAPDEMO_SCRIPT, MAPDEMO_RUN_DIR};
  return demorun::RunDemo(kDemo, scenario, {"strategic_day", "strategic_night", "tactical_day", "tactical_night"});
}

// A pixel of the map view in a screenshot; 0 outside the image.
uint8_t PixelOf(const HeadlessIndexed& s, int32_t px, int32_t py) {
  const int32_t x = kViewX + px, y = kViewY + py;
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
  return s.pixels[static_cast<size_t>(y) * s.width + x];
}

class MapDemoRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    DemoRun run = RunDemo("MATAPAN");
    exitStatus_ = run.exitStatus;
    log_ = run.log;
    shots_ = run.shots;
  }

  static const HeadlessIndexed& Shot(const std::string& name) {
    static const HeadlessIndexed none;
    const auto it = shots_.find(name);
    return it != shots_.end() ? it->second : none;
  }
  static uint8_t At(const std::string& shot, int32_t px, int32_t py) { return PixelOf(Shot(shot), px, py); }
  static int32_t CountNear(const std::string& shot, int32_t px, int32_t py, int32_t r, uint8_t first,
                           uint8_t last) {
    int32_t n = 0;
    for (int32_t y = py - r; y <= py + r; ++y)
      for (int32_t x = px - r; x <= px + r; ++x) n += At(shot, x, y) >= first && At(shot, x, y) <= last ? 1 : 0;
    return n;
  }
  static bool Logged(const std::string& line) {
    for (const std::string& l : log_)
      if (l == line) return true;
    return false;
  }
  static bool LoggedStart(const std::string& start) {
    for (const std::string& l : log_)
      if (l.rfind(start, 0) == 0) return true;
    return false;
  }

  static inline int32_t exitStatus_ = -1;
  static inline std::vector<std::string> log_;
  static inline std::map<std::string, HeadlessIndexed> shots_;
};

TEST_F(MapDemoRun, TheRunLoadsTheScenarioAndShowsItsFourViews) {
  EXPECT_EQ(exitStatus_, 0);
  EXPECT_TRUE(LoggedStart("console \"scenario MATAPAN.SCN theatre 1 ships "));
  EXPECT_TRUE(Logged("console \"view zoom 13 scale 200000 clock 12:00 origin 139000000 114600000\\n\""));
  EXPECT_TRUE(Logged("console \"view zoom 3 scale 1000 clock 23:00 origin 178839000 144499000\\n\""));
  EXPECT_TRUE(Logged("console \"current ship 0 at pixel 200 150\\n\""));
  EXPECT_TRUE(Logged("console \"hover 0 \\\"DD  VITTORIO ALFIERI \\\"\\n\""));
  EXPECT_EQ(shots_.size(), 4u);
}

TEST_F(MapDemoRun, TheStrategicViewShowsTheCoastlineAndTheTaskForces) {
  for (const char* shot : {"strategic_day", "strategic_night"}) {
    SCOPED_TRACE(shot);
    EXPECT_EQ(At(shot, 95, 227), kSea) << "the Ionian Sea";
    EXPECT_EQ(At(shot, 250, 77), kLand) << "the Peloponnese";
    EXPECT_EQ(At(shot, 399, 299), kLand) << "the African coast at the view's corner";
    EXPECT_EQ(At(shot, 400, 299), 154) << "the pane, outside the view";
    EXPECT_GT(CountNear(shot, kShipX, kShipY, 8, kOwnMarker, kOwnMarker), 20) << "the current task force";
    EXPECT_GT(CountNear(shot, kShipX, kShipY, 8, kWhite, kWhite), 8) << "its box";
  }
}

TEST_F(MapDemoRun, TheTacticalViewShowsTheShipsInTheirOwnColours) {
  for (const char* shot : {"tactical_day", "tactical_night"}) {
    SCOPED_TRACE(shot);
    EXPECT_EQ(At(shot, 300, 250), kSea);
    EXPECT_GT(CountNear(shot, kShipX, kShipY, 10, 230, 237), 10) << "the current ship's marker";
    EXPECT_EQ(At(shot, kShipX - 8, kShipY), kWhite);
    EXPECT_GT(CountNear(shot, 120, 85, 14, 230, 237), 20) << "the next ship of the line";
  }
}

TEST_F(MapDemoRun, NightIsTheDaysPictureUnderTheNightPalette) {
  for (const char* view : {"strategic", "tactical"}) {
    SCOPED_TRACE(view);
    const HeadlessIndexed& day = Shot(std::string(view) + "_day");
    const HeadlessIndexed& night = Shot(std::string(view) + "_night");
    ASSERT_EQ(day.pixels.size(), night.pixels.size());
    ASSERT_EQ(day.palette.size(), 768u);
    ASSERT_EQ(night.palette.size(), 768u);
    EXPECT_EQ(day.pixels, night.pixels);
    for (int32_t c = 0; c < 256; ++c) {
      for (int32_t k = 0; k < 3; ++k) {
        const int32_t d = day.palette[static_cast<size_t>(3 * c + k)], n = night.palette[static_cast<size_t>(3 * c + k)];
        if (c >= 224 && c <= 249) {
          EXPECT_EQ(n, d * 50 / 100) << "map colour " << c;
        } else if (c < 16 || (c >= 128 && c < 224)) {
          EXPECT_EQ(n, d) << "colour " << c;
        }
      }
    }
  }
}

TEST(MapDemoTheatres, EveryTheatreShowsItsCoastAndTheForcesByDayAndByNight) {
  struct Point {
    int32_t px, py;
    uint8_t colour;
  };
  struct Case {
    const char* scenario;
    int32_t theatre;
    Point points[3];  // view pixels of the strategic view
  };
  const Case cases[] = {
      {"CHANDASH", 0, {{50, 50, kLand}, {95, 167, kSea}, {295, 37, kSea}}},    // England, the Channel, the North Sea
      {"NORTHCAP", 2, {{260, 277, kLand}, {225, 292, kSea}, {71, 97, kLand}}},  // Norway's coast, an island
      {"BISMARCK", 3, {{50, 50, kSea}, {350, 250, kSea}, {200, 280, kSea}}},    // the open Atlantic
      {"CONSTNTA", 4, {{50, 50, kLand}, {300, 230, kSea}, {245, 177, kSea}}},   // the Black Sea
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scenario);
    const DemoRun run = RunDemo(c.scenario);
    EXPECT_EQ(run.exitStatus, 0);
    bool theatre = false;
    for (const std::string& line : run.log)
      theatre = theatre || line.find("theatre " + std::to_string(c.theatre) + " ") != std::string::npos;
    EXPECT_TRUE(theatre);
    ASSERT_EQ(run.shots.size(), 4u);
    for (const auto& [name, shot] : run.shots) {
      SCOPED_TRACE(name);
      if (name.rfind("tactical", 0) == 0) {
        EXPECT_EQ(PixelOf(shot, kShipX + 8, kShipY), kWhite) << "the current ship's box";
        continue;
      }
      int32_t own = 0;
      for (int32_t y = kShipY - 8; y <= kShipY + 8; ++y)
        for (int32_t x = kShipX - 8; x <= kShipX + 8; ++x) own += PixelOf(shot, x, y) == kOwnMarker ? 1 : 0;
      EXPECT_GT(own, 10) << "the current task force";
      for (const Point& p : c.points) EXPECT_EQ(PixelOf(shot, p.px, p.py), p.colour) << p.px << ", " << p.py;
    }
  }
}

}  // namespace
