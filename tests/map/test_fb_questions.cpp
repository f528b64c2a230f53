// The questions the task-force pass asks the player: TF CONTROL answered by
// key, and the answers taken when no display is up to ask on.
#include <gtest/gtest.h>

#include <cstring>

#include "core/world/world.h"
#include "map/fb.h"
#include "platform/dlg.h"
#include "platform/vid.h"
#include "sim/ui.h"
#include "tests/support/dlg_fixture.h"

namespace {

class TfQuestionTest : public dlgtest::DlgFixture {
 protected:
  void SetUp() override {
    DlgFixture::SetUp();
    WorldClear();
    gShipCount = 3;
    for (int16_t k = 0; k < 3; ++k) std::snprintf(gShips[k].name, sizeof gShips[k].name, "SHIP %d", k);
  }
};

TEST_F(TfQuestionTest, TfControlIsAnsweredByItsHotKeys) {
  struct Case {
    int32_t key;
    int32_t answer;
  };
  for (const Case c : {Case{0x1579, DLG_RESULT_OK}, Case{0x316E, DLG_RESULT_CANCEL}}) {
    SCOPED_TRACE(c.key);
    script().Wait(5).Key(c.key);
    EXPECT_EQ(UiTfDetachQuestion(1, " HAS LOST STEERING."), c.answer);
    EXPECT_EQ(gHotAreas.count, 0) << "the dialog took its areas with it";
  }
  // A ship outside the table is never asked about.
  EXPECT_EQ(UiTfDetachQuestion(7, " IS HEAVILY DAMAGED."), DLG_RESULT_CANCEL);
}

TEST_F(TfQuestionTest, WithoutADisplayTheQuestionsTakeTheClosingAnswers) {
  gVidTable = VideoDriverTable{};
  ASSERT_FALSE(VidDisplayUp());
  EXPECT_EQ(UiTfDetachQuestion(1, " HAS LOST SPEED."), DLG_RESULT_CANCEL);
  const int16_t ships[2] = {2, 0};
  EXPECT_EQ(FbAskFlagship(ships, 2), 2) << "the first listed, as CANCEL would";
}

}  // namespace
