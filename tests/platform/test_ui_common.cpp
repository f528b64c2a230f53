// The shared answers and value callbacks, the PRIORITY MESSAGE notice box and
// the FILE EXISTS! question, run over the fake host with the real GUI look.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/gui_fixture.h"
#include "platform/ui_common.h"

namespace {

using guitest::GuiFixture;
using guitest::Sounds;

TEST(UiCommon, ValueCallbacksBindTheirWorkingValues) {
  const struct {
    CtlRadioFn fn;
    // Index in gDlgScratch of the one value the callback reads and stores. Several callbacks share
    // an index, for example game speed, sound and formation at 2.
    int32_t entry;
  } members[] = {{UiGameSpeedValue, 2}, {UiSoundValue, 2},      {UiMusicValue, 3},
                 {UiVoiceValue, 4},     {CmdOptAground, 0},     {CmdOptCollision, 1},
                 {CmdOptBaseSearch, 3}, {CmdOptAutoCombat, 4},  {UiRandomTypeValue, 2},
                 {UiRandomSizeValue, 3}, {UiFormationValue, 2}, {UiScratch2Value, 2},
                 {UiScratch3Value, 3},  {UiScratch4Value, 4}};
  for (const auto& m : members) {
    SCOPED_TRACE(m.entry);
    // Refilled for each callback, since a 9 stored by an earlier one would otherwise remain in an
    // entry that a later one shares.
    for (int32_t& v : gDlgScratch) v = 40;
    EXPECT_EQ(m.fn(0, nullptr, 9), 40);  // a read stores nothing
    // A first argument of -1 stores the third argument and returns it; with 0, as above, the 9 is
    // ignored.
    EXPECT_EQ(m.fn(-1, nullptr, 9), 9);
    // Catches a store into a neighbour: for UiMusicValue entry 3 must hold 9 and the others must
    // still hold 40.
    for (int32_t k = 0; k < UI_SCRATCH_VALUES; ++k) EXPECT_EQ(gDlgScratch[k], k == m.entry ? 9 : 40);
  }
}

TEST(UiCommon, AnswersAndListPicks) {
  EXPECT_EQ(UiReturnYes(nullptr), 2);
  EXPECT_EQ(UiReturnNo(nullptr), 1);
  gDlgScratch[2] = 5;
  // The return value is -1 whichever way the list is used, so the picked row has to be read from
  // gDlgScratch[2], where clearing puts -1.
  EXPECT_EQ(UiListPick(nullptr, 3), -1);
  EXPECT_EQ(gDlgScratch[2], 3);
  EXPECT_EQ(UiListPickClear(nullptr), -1);
  EXPECT_EQ(gDlgScratch[2], -1);
}

class BoxTest : public GuiFixture {
 protected:
  // Runs `run` over a painted screen; the screen afterwards must be the one
  // before. `shot`, when given, receives the screen with the box up (taken
  // as the script's last step is due).
  template <typename F>
  int32_t Run(F run, const char* shot = nullptr) {
    PaintScreen(7);
    const std::vector<uint8_t> before = Screen();
    // Set on every run, so a null `shot` also turns off a capture asked for by an earlier run. The
    // text is only tested for null and names no file.
    shotPath_ = shot;
    host_.table.poll = &ShootingPoll;
    const int32_t result = run();
    EXPECT_EQ(Screen(), before);
    // The box must also take away the hot areas it added, or they would outlive it.
    EXPECT_EQ(gHotAreas.count, 0);
    return result;
  }
  static void ShootingPoll() {
    // The script advances first, so the step count tested below is the current one. Each poll with
    // one step left replaces the picture, and the last of them stays.
    dlgtest::ScriptPoll();
    if (shotPath_ != nullptr && dlgtest::TheScript().steps.size() == 1) {
      FakeHost& host = FakeHost::F();
      // The cursor hook gets 0 before the copy and 1 after it; the two calls must stay paired
      // around the read of the screen.
      if (host.cursorHook != nullptr) host.cursorHook(nullptr, 0);
      shot_.assign(host.screen.begin(), host.screen.end());
      if (host.cursorHook != nullptr) host.cursorHook(nullptr, 1);
    }
  }
  // Static because the host calls the poll as a plain function, with no fixture object to reach.
  static inline const char* shotPath_ = nullptr;
  static inline std::vector<uint8_t> shot_;
};

// CONTINUE at (153 + 131, 166 + 105), the close box at (153 + 4, 166 + 4).
TEST_F(BoxTest, NoticeBoxClosesByContinueOrItsCloseBoxWithCancel) {
  // The points lie inside the two controls: (314, 279) is 30 right and 8 below CONTINUE's corner,
  // and (167, 180) is 10 in from the close box's corner both ways.
  const struct {
    int32_t x, y;
  } clicks[] = {{153 + 131 + 30, 166 + 105 + 8}, {153 + 14, 166 + 14}};
  for (const auto& c : clicks) {
    Sounds().clear();
    script().Click(c.x, c.y);
    EXPECT_EQ(Run([] { return UiMessageBox(nullptr, "MIDDLE LINE", nullptr); }), DLG_RESULT_CANCEL);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{7});
  }
  // A line passed as null reads back as an empty string, and the texts can still be read after the
  // box has closed.
  EXPECT_STREQ(UiMessageBoxLine1(nullptr), "");
  EXPECT_STREQ(UiMessageBoxLine2(nullptr), "MIDDLE LINE");
  EXPECT_STREQ(UiMessageBoxLine3(nullptr), "");
}

TEST_F(BoxTest, NoticeBoxShowsItsThreeLinesCentred) {
  script().Wait(5).Click(153 + 131 + 30, 166 + 105 + 8);
  Run([] { return UiMessageBox("WARNING!", "AIRCRAFT CANNOT BE LAUNCHED AFTER SUNSET", "OR BEFORE SUNRISE"); },
      "shot");
  // Stops the test if no picture was taken, because the loops below index shot_ directly.
  ASSERT_EQ(shot_.size(), 640u * 480u);
  guitest::WritePng("/tmp/h15_notice_box.png", shot_);
  // Ink on each line's rows, balanced about the box's centre column.
  for (const int32_t row0 : {166 + 47, 166 + 66, 166 + 78}) {
    // Starting values no pixel can have: a row band without ink leaves right at -1 and fails the
    // assertion after the loops.
    int32_t left = 640, right = -1;
    for (int32_t y = row0; y < row0 + 9; ++y)
      for (int32_t x = 153; x < 153 + 326; ++x)
        if (shot_[y * 640 + x] == 152) {
          left = std::min(left, x);
          right = std::max(right, x);
        }
    ASSERT_GE(right, 0) << row0;
    // The expected centre is 153 + 7 + 155 = 315, so a middle from 311 to 319 passes.
    EXPECT_NEAR((left + right) / 2, 153 + 7 + (318 - 7) / 2, 4) << row0;
  }
  // The box keeps the screen outside it.
  EXPECT_EQ(shot_[100 * 640 + 100], 7);
}

TEST_F(BoxTest, OverwriteQuestionAnswersYesAndNoByKeyAndClick) {
  const struct {
    bool key;
    // The low byte of the key word is the character, 0x6E for n and 0x59 for Y, so one small and
    // one capital letter are tried. Key cases leave x and y unused.
    int32_t keyWord, x, y, result, sound;
  } cases[] = {
      {true, 0x316E, 0, 0, DLG_RESULT_CANCEL, 7},  // n
      {true, 0x1559, 0, 0, DLG_RESULT_OK, 6},      // Y
      {false, 0, 165 + 79 + 20, 194 + 73 + 8, DLG_RESULT_CANCEL, 7},
      {false, 0, 165 + 187 + 20, 194 + 73 + 8, DLG_RESULT_OK, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    Sounds().clear();
    if (c.key) script().Key(c.keyWord);
    else script().Click(c.x, c.y);
    EXPECT_EQ(Run([] { return UiConfirmOverwrite("BATTLE1.SAV"); }), c.result);
    EXPECT_EQ(Sounds(), std::vector<int32_t>{c.sound});
  }
  // Read after the last box has closed: the question keeps the file name set into it.
  EXPECT_STREQ(UiOverwriteText(nullptr), "DO YOU WANT TO OVERWRITE BATTLE1.SAV?");
}

TEST_F(BoxTest, OverwriteQuestionShowsAndKeepsALongNameInItsArea) {
  const std::string name(2000, 'A');
  script().Wait(5).Key(0x316E);
  Run([&] { return UiConfirmOverwrite(name.c_str()); }, "shot");
  // A name too long for the area is cut so that the text fills all but the last byte, which holds
  // the terminator.
  EXPECT_EQ(std::strlen(gUiTextArea), static_cast<size_t>(UI_TEXT_AREA_BYTES - 1));
  // A short name after the long one must replace it whole; this second picture is the one written
  // out.
  script().Wait(5).Key(0x316E);
  Run([] { return UiConfirmOverwrite("BATTLE1.SAV"); }, "shot");
  guitest::WritePng("/tmp/h15_file_exists.png", shot_);
}

}  // namespace
