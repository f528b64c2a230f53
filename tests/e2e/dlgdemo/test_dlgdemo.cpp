// Runs dlgdemo on the headless host with its script, then checks the log
// (the dialog's result and every control's final state) and the
// screenshots: each control where and as the controls' layout draws it, and
// the screen after the dialog closed equal to the screen before it opened.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "drivers/headless/headless.h"

namespace {

namespace fs = std::filesystem;

// The GUI colour sets as the dialogs use them.
constexpr uint8_t N0 = 0x97, N1 = 0x9A, N2 = 0x9B, N3 = 0x99, N4 = 0x98;
constexpr uint8_t A1 = 0x9E, A5 = 0xDD;
// The dialog's corner on the screen; control coordinates below are the
// dialog's own, as in the program's records.
constexpr int32_t DX = 20, DY = 20;

class DlgDemoRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fs::remove_all(DLGDEMO_RUN_DIR);
    fs::create_directories(DLGDEMO_RUN_DIR);
    const std::string log = std::string(DLGDEMO_RUN_DIR) + "/dlgdemo.log";
    const pid_t child = fork();
    if (child == 0) {
      if (chdir(DLGDEMO_RUN_DIR) != 0) _exit(120);
      setenv("PLEXA_SCRIPT", DLGDEMO_SCRIPT, 1);
      setenv("PLEXA_LOG", log.c_str(), 1);
      execl(DLGDEMO_PROGRAM, "dlgdemo", CORVANE_GAME_DIR, static_cast<char*>(nullptr));
      _exit(121);
    }
    int status = -1;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
      exitStatus_ = WEXITSTATUS(status);
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) log_.push_back(line);
    for (const char* name : {"before", "open", "typed", "shifttab", "filled", "after"}) {
      HeadlessIndexed image;
      if (HeadlessReadIndexed(std::string(DLGDEMO_RUN_DIR) + "/" + name + ".idx", image))
        shots_[name] = image;
    }
  }

  static const HeadlessIndexed& Shot(const std::string& name) {
    static const HeadlessIndexed none;
    const auto it = shots_.find(name);
    return it != shots_.end() ? it->second : none;
  }
  // The pixel at a point of the dialog; 0 outside the image (never a GUI
  // colour, so a probe there fails).
  static uint8_t At(const std::string& shot, int32_t x, int32_t y) {
    const HeadlessIndexed& s = Shot(shot);
    x += DX;
    y += DY;
    if (x < 0 || y < 0 || x >= s.width || y >= s.height) return 0;
    return s.pixels[static_cast<size_t>(y) * s.width + x];
  }
  // How many pixels of the dialog's rectangle have the colour.
  static int32_t Count(const std::string& shot, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                       uint8_t colour) {
    int32_t n = 0;
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x) n += At(shot, x, y) == colour ? 1 : 0;
    return n;
  }
  static bool Same(const std::string& a, const std::string& b, int32_t x0, int32_t y0, int32_t x1,
                   int32_t y1) {
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x)
        if (At(a, x, y) != At(b, x, y)) return false;
    return true;
  }

  static inline int32_t exitStatus_ = -1;
  static inline std::vector<std::string> log_;
  static inline std::map<std::string, HeadlessIndexed> shots_;
};

TEST_F(DlgDemoRun, LogHoldsTheResultAndEveryControlsFinalState) {
  EXPECT_EQ(exitStatus_, 0);
  // In this order, other lines (the script's steps) between them.
  const std::vector<std::string> expected = {
      "mode enter 640x480",
      "step shot before.png",
      "step click 555 427",
      "sound effect 6 pan 64",  // OK's effect
      "console \"result -2\\n\"",
      "console \"button count 2\\n\"",  // a click and the hot key
      "console \"check box 1\\n\"",     // the press dragged off did not toggle it
      "console \"radio 2\\n\"",
      "console \"text field \\\"Narvik 1940\\\" caret 11\\n\"",
      "console \"number field \\\"180\\\"\\n\"",  // the dial's click after 271 was typed
      "console \"list top 1 selected 2 picked 2\\n\"",
      "console \"dial reference 45 linked 1\\n\"",
      "console \"group current 3 picked 3\\n\"",
      "console \"area clicks 1\\n\"",
      "console \"dynamic text \\\"COUNT 2   AREA 1\\\"\\n\"",
      "step shot after.png",
      "mode leave",
      "exit 0",
  };
  size_t at = 0;
  for (const std::string& line : log_) {
    EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
    EXPECT_EQ(line.rfind("quit", 0), std::string::npos) << line;
    if (at < expected.size() && line == expected[at]) ++at;
  }
  EXPECT_EQ(at, expected.size()) << "missing or out of order: "
                                 << (at < expected.size() ? expected[at] : std::string());
}

TEST_F(DlgDemoRun, ScreenAfterTheDialogClosedIsTheScreenBeforeItOpened) {
  const HeadlessIndexed& before = Shot("before");
  const HeadlessIndexed& after = Shot("after");
  ASSERT_EQ(before.width, 640);
  ASSERT_EQ(before.height, 480);
  EXPECT_EQ(after.width, before.width);
  EXPECT_EQ(after.height, before.height);
  EXPECT_TRUE(after.pixels == before.pixels);
  EXPECT_TRUE(after.palette == before.palette);
  // The dialog did show, and only over its own rectangle.
  EXPECT_FALSE(Shot("open").pixels == before.pixels);
  EXPECT_TRUE(Same("open", "before", -DX, -DY, 619 - DX, DY - 1 - DY));
  EXPECT_TRUE(Same("open", "before", -DX, 440, 619, 459));
  EXPECT_TRUE(Same("open", "before", -DX, -DY, -1, 459));
  EXPECT_TRUE(Same("open", "before", 600, -DY, 619, 459));
}

struct Probe {
  const char* shot;
  int32_t x, y;  // dialog coordinates
  uint8_t colour;
  const char* what;
};

TEST_F(DlgDemoRun, EachControlIsDrawnWhereItsLayoutPutsIt) {
  const Probe probes[] = {
      // Dialog frame (600 x 440, insets 3): outer edges, inner rectangle.
      {"open", 0, 200, N3, "frame outer left"},
      {"open", 300, 0, N3, "frame outer top"},
      {"open", 599, 200, N2, "frame outer right"},
      {"open", 300, 439, N2, "frame outer bottom"},
      {"open", 4, 200, N2, "frame inner left"},
      {"open", 595, 200, N3, "frame inner right"},
      {"open", 300, 435, N3, "frame inner bottom"},
      {"open", 300, 300, N1, "frame face"},
      // Title bar: the two rules, and the close box at (4, 4).
      {"open", 300, 28, N2, "title rule dark"},
      {"open", 300, 29, N3, "title rule light"},
      {"open", 4, 10, N2, "close box outline"},
      {"open", 6, 6, N3, "close box raised"},
      {"open", 7, 16, N1, "close bar outline"},
      {"open", 15, 16, N4, "close bar"},
      // Line from (20, 58) to (280, 58) in N2.
      {"open", 20, 58, N2, "line start"},
      {"open", 280, 58, N2, "line end"},
      {"open", 150, 59, N1, "below the line"},
      // Frame (20, 75)..(280, 160) titled "Radio group".
      {"open", 250, 75, N3, "group frame top"},
      {"open", 20, 120, N3, "group frame left"},
      {"open", 280, 120, N2, "group frame right"},
      {"open", 150, 160, N2, "group frame bottom"},
      {"open", 23, 75, N1, "group frame top cleared under its title"},
      // Radio items at (35, 90 + 20 i): centre dot (x+6, y+6) N0 when selected.
      {"open", 41, 96, N0, "Red selected at open"},
      {"open", 41, 136, N1, "Green not selected at open"},
      {"open", 51, 90, N0, "Red focused at open (dotted frame)"},
      {"filled", 41, 96, N1, "Red not selected"},
      {"filled", 41, 116, N1, "Amber not selected"},
      {"filled", 41, 136, N0, "Green selected"},
      {"filled", 51, 90, N1, "Red no longer focused"},
      {"filled", 35, 96, N3, "radio ring radius 6 (not selected)"},
      {"filled", 35, 136, N0, "radio ring radius 6 (selected)"},
      // Check box at (140, 90): the diagonals when checked.
      {"open", 147, 97, N1, "check box empty at open"},
      {"filled", 147, 97, N0, "check box crossed"},
      {"filled", 141, 91, N0, "check box diagonal"},
      {"filled", 145, 90, N4, "check box top edge"},
      {"filled", 145, 104, N2, "check box bottom edge"},
      // Custom draw: the swatches of both sets.
      {"open", 305, 129, N0, "swatch N0"},
      {"open", 319, 129, N1, "swatch N1"},
      {"open", 361, 129, N4, "swatch N4"},
      {"open", 305 + 14 * 5, 143, A5, "swatch A5"},
      // Button COUNT at (300, 60), width 90: outline S0, raised bevel.
      {"filled", 300, 68, N0, "button outline left"},
      {"filled", 389, 68, N0, "button outline right"},
      {"filled", 340, 76, N0, "button outline bottom"},
      {"filled", 301, 68, N3, "button bevel left"},
      {"filled", 340, 61, N4, "button bevel top"},
      {"filled", 340, 75, N2, "button bevel bottom"},
      {"filled", 299, 68, N1, "button not focused"},
      // OK, active colours, at (490, 400).
      {"open", 495, 407, A1, "OK face in the active set"},
      {"open", 490, 407, N0, "OK outline"},
      // Text field at (300, 90), width 150.
      {"open", 300, 97, N2, "text field left"},
      {"open", 380, 90, N2, "text field top"},
      {"open", 449, 97, N3, "text field right"},
      {"open", 380, 105, N3, "text field bottom"},
      {"filled", 440, 92, N0, "text field interior"},
      // Number field at (470, 90), width 40 and 10 for the arrows at 510.
      {"open", 470, 97, N2, "number field left"},
      {"open", 519, 97, N3, "number field right, 10 wider"},
      {"open", 514, 93, N4, "up arrow point"},
      {"open", 512, 95, N4, "up arrow base"},
      {"open", 514, 102, N4, "down arrow point"},
      {"open", 512, 100, N4, "down arrow base"},
      {"open", 512, 93, N1, "beside the up arrow's point"},
      // List box at (20, 180), width 200, 129 high.
      {"open", 20, 250, N2, "list left"},
      {"open", 100, 180, N2, "list top"},
      {"open", 219, 250, N3, "list right"},
      {"open", 100, 308, N3, "list bottom"},
      {"open", 216, 185, N0, "list rows"},
      {"filled", 216, 200, A1, "selected row (Narvik, second visible)"},
      {"filled", 216, 186, N0, "first visible row not selected"},
      {"filled", 216, 214, N0, "third visible row not selected"},
      {"shifttab", 19, 250, N0, "list focus frame"},
      {"shifttab", 100, 309, N0, "list focus frame bottom"},
      {"filled", 19, 250, N1, "list focus frame gone"},
      // Its scroll arrows (buttons of width 15 at x+width+2) and bar.
      {"open", 222, 185, N0, "scroll up arrow outline"},
      {"open", 222, 295, N0, "scroll down arrow outline"},
      {"open", 230, 240, N1, "thumb at the top"},
      {"open", 230, 285, N2, "track below the thumb"},
      {"filled", 230, 202, N2, "track above the thumb after one row down"},
      {"filled", 230, 240, N1, "thumb after one row down"},
      {"filled", 230, 283, N2, "track below the moved thumb"},
      // Button group items at (300|380, 220|240), width 75, 15 high.
      {"open", 305, 227, N1, "ONE plain (the group is not focused)"},
      {"filled", 385, 247, A1, "FOUR highlighted"},
      {"filled", 305, 227, N1, "ONE plain"},
      {"filled", 300, 227, N3, "group item left edge"},
      // The area (480, 220)..(579, 259), drawn by its owner.
      {"filled", 480, 240, N3, "area left edge"},
      {"filled", 520, 222, N1, "area face"},
      {"filled", 520, 259, N2, "area bottom edge"},
      // Dynamic text background (300, 40)..(579, 52).
      {"open", 301, 41, N1, "dynamic text background"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(At(p.shot, p.x, p.y), p.colour) << p.what << " in " << p.shot << " at " << p.x << ", " << p.y;
}

TEST_F(DlgDemoRun, TextsAreWrittenInTheirPlaces) {
  // Ink of the label, the title (centred right of the close box), the
  // frame's title, the check box's and radio items' labels.
  EXPECT_GT(Count("open", 20, 40, 200, 50, N4), 50);
  EXPECT_GT(Count("open", 240, 8, 380, 21, N4), 50);
  EXPECT_EQ(Count("open", 30, 8, 200, 21, N4), 0);
  EXPECT_GT(Count("open", 25, 68, 90, 80, N4), 20);
  EXPECT_GT(Count("open", 160, 93, 220, 103, N4), 20);
  EXPECT_GT(Count("open", 53, 92, 90, 143, N4), 30);

  // The text field: empty at open; the list's pick and the typing after.
  EXPECT_EQ(Count("open", 301, 91, 448, 104, N4), 0);
  EXPECT_GT(Count("typed", 301, 91, 448, 104, N4), 40);
  EXPECT_TRUE(Same("typed", "filled", 300, 90, 449, 105));
  // The number field: 271 typed and stepped, then 180 from the dial.
  EXPECT_FALSE(Same("typed", "filled", 471, 91, 508, 104));

  // The dynamic text is centred in its box and follows the counts.
  int32_t left = 579, right = 300;
  for (int32_t y = 40; y <= 52; ++y)
    for (int32_t x = 300; x <= 579; ++x)
      if (At("open", x, y) == N4) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_LT(left, right);
  EXPECT_LE(std::abs((left - 300) - (579 - right)), 4) << left << ".." << right;
  EXPECT_FALSE(Same("open", "filled", 300, 40, 579, 52));

  // The selected row is written through the alternate table (white ink).
  EXPECT_GT(Count("filled", 21, 195, 218, 208, 0x9C), 10);
}

TEST_F(DlgDemoRun, DialNeedlesPointAtTheHeadings) {
  // Centre (530, 160); needles 21 long, the field's in A5 over the
  // reference's in N2. Ten pixels out along each heading, one pixel of
  // slack for the rounding of the turned line.
  auto near = [](const char* shot, int32_t x, int32_t y, uint8_t colour) {
    return Count(shot, x - 1, y - 1, x + 1, y + 1, colour) > 0;
  };
  EXPECT_TRUE(near("open", 540, 160, A5)) << "90 at open";
  EXPECT_TRUE(near("typed", 520, 160, A5)) << "271 typed";
  EXPECT_TRUE(near("filled", 530, 170, A5)) << "180 from the click";
  EXPECT_FALSE(near("filled", 540, 160, A5)) << "the old needle is gone";
  for (const char* shot : {"open", "typed", "filled"})
    EXPECT_TRUE(near(shot, 537, 153, N2)) << "reference 45 in " << shot;
}

}  // namespace
