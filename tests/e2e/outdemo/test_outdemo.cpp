// Runs outdemo over a shipped scenario on the headless host and checks its
// log and screenshots: the sky above row 65 of the strip and the sea below
// it in the sky picture's colours, the enemy's hull on the centre column at
// its range's size, the fire and muzzle flashes in the colours that stay
// bright, and night as the same picture under the night palette (the hulls
// and the sea dimmed, the flames not).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "drivers/headless/headless.h"
#include "tests/e2e/demo_run.h"

namespace {

constexpr int32_t kStripX = 4, kStripY = 354, kStripW = 380, kStripH = 80;
constexpr int32_t kTurretX = 160, kTurretY = 142, kTurretW = 320, kTurretH = 100;

using demorun::DemoRun;

DemoRun RunDemo(const std::string& scenario) {
  static constexpr demorun::DemoProgram kDemo{OUTDEMO_PROGRAM, "outdemo", OUTDEMO_SCRIPT, OUTDEMO_RUN_DIR};
  return demorun::RunDemo(kDemo, scenario, {"duel_day", "duel_dusk", "duel_night", "lineup_day"});
}

class OutDemoRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { run_ = RunDemo("BISMARCK"); }
  static const HeadlessIndexed& Shot(const std::string& name) {
    static const HeadlessIndexed none;
    const auto it = run_.shots.find(name);
    return it == run_.shots.end() ? none : it->second;
  }
  static uint8_t At(const HeadlessIndexed& s, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    return s.pixels[static_cast<size_t>(y) * s.width + x];
  }
  // Pixels of a window whose colour lies in first..last.
  static int32_t Count(const HeadlessIndexed& s, int32_t x0, int32_t y0, int32_t w, int32_t h, int32_t first,
                       int32_t last) {
    int32_t n = 0;
    for (int32_t y = y0; y < y0 + h; ++y)
      for (int32_t x = x0; x < x0 + w; ++x) n += At(s, x, y) >= first && At(s, x, y) <= last;
    return n;
  }
  static DemoRun run_;
};
DemoRun OutDemoRun::run_;

TEST_F(OutDemoRun, TheRunEndsCleanlyAfterItsFourPictures) {
  EXPECT_EQ(run_.exitStatus, 0);
  int32_t phases = 0;
  for (const std::string& line : run_.log) phases += line.find("clock ") != std::string::npos;
  EXPECT_EQ(phases, 4);
  EXPECT_EQ(run_.shots.size(), 4u);
}

TEST_F(OutDemoRun, TheStripShowsSkySeaAndTheEnemyBroadside) {
  const HeadlessIndexed& day = Shot("duel_day");
  ASSERT_EQ(day.width, 640);
  // Sky in the picture's sky ramp above the horizon, sea and wave marks below.
  for (int32_t x : {10, 100, 300, 370}) {
    EXPECT_GE(At(day, kStripX + x, kStripY + 2), 64) << x;
    EXPECT_LE(At(day, kStripX + x, kStripY + 2), 79) << x;
    const uint8_t sea = At(day, kStripX + x, kStripY + 75);
    EXPECT_TRUE(sea >= 48 && sea <= 63) << x << " " << int(sea);
  }
  // The enemy at 500,000 units stands on row 66 (one row below the
  // horizon), about the centre column, in the hull colours, with its
  // waterline on that row.
  EXPECT_GT(Count(day, kStripX + 170, kStripY + 50, 40, 17, 16, 47), 8);
  EXPECT_GT(Count(day, kStripX + 170, kStripY + 66, 40, 1, 16, 47), 4);
  EXPECT_EQ(Count(day, kStripX, kStripY + 67, kStripW, kStripH - 67, 16, 47), 0) << "nothing of it under the sea";
  // Fire and flashes (96..127) on and about it; the turret's doubled view
  // shows more of it.
  EXPECT_GT(Count(day, kStripX + 150, kStripY + 30, 80, 37, 96, 127), 0);
  EXPECT_GT(Count(day, kTurretX, kTurretY, kTurretW, kTurretH, 16, 47),
            2 * Count(day, kStripX, kStripY, kStripW, kStripH, 16, 47));
  // The aircraft overhead, in the hull colours well above the horizon: one
  // left of the centre crossing, one right of it coming on.
  EXPECT_GT(Count(day, kStripX + 100, kStripY, 89, 60, 16, 31), 10);
  EXPECT_GT(Count(day, kStripX + 200, kStripY, 100, 60, 16, 31), 3);
}

TEST_F(OutDemoRun, NightIsTheSamePictureUnderTheNightPalette) {
  const HeadlessIndexed& day = Shot("duel_day");
  const HeadlessIndexed& night = Shot("duel_night");
  ASSERT_EQ(night.width, 640);
  ASSERT_EQ(night.palette.size(), 768u);
  // The same hull pixels by night; its colours dimmed, the flames not.
  EXPECT_EQ(Count(night, kStripX, kStripY, kStripW, kStripH, 16, 31),
            Count(day, kStripX, kStripY, kStripW, kStripH, 16, 31));
  for (int32_t c : {20, 48, 70}) {
    for (int32_t k = 0; k < 3; ++k)
      EXPECT_LE(night.palette[c * 3 + k], day.palette[c * 3 + k] * 30 / 100 + 1) << c;
  }
  for (int32_t c : {100, 120})
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(night.palette[c * 3 + k], day.palette[c * 3 + k]) << c;
  // By night only the director's shells show, in side 0's colour 12.
  EXPECT_EQ(Count(day, kStripX, kStripY, kStripW, kStripH, 12, 12), 0);
}

}  // namespace
