/*
 * Checks the window stack and the buttons that stations share. A stack keeps window ids packed
 * from slot 0, with 0 marking an empty slot, while its focus is a slot index and not an id, -1
 * meaning none. The stack tests work on local stacks and compare every slot after an operation.
 * The button test goes through the global list of hot areas, so it must empty that list when done.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/msgbar.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "stations/stn_frame.h"

namespace {

// The stack logic alone: no window has a dialog, so nothing is drawn.
Dialog* NoDialog(int32_t) { return nullptr; }

// Writes the slots directly, so a test can start from any focus without relying on StnStackPush.
// It takes at most kStnWindowSlots ids.
StnWindowStack Stack(std::vector<int32_t> ids, int32_t focused) {
  StnWindowStack s{};
  StnStackReset(&s);
  for (size_t i = 0; i < ids.size(); ++i) s.ids[i] = ids[i];
  s.focused = focused;
  return s;
}

void ExpectStack(const StnWindowStack& s, std::vector<int32_t> ids, int32_t focused) {
  // Padding with 0 makes the comparison cover the unused slots too, so an id left behind after a
  // shift fails.
  ids.resize(kStnWindowSlots, 0);
  for (int32_t i = 0; i < kStnWindowSlots; ++i) EXPECT_EQ(s.ids[i], ids[i]) << "slot " << i;
  EXPECT_EQ(s.focused, focused);
}

TEST(StnWindowStack, RemovingKeepsSlotsContiguousAndMovesTheFocusDown) {
  struct Case {
    const char* name;
    std::vector<int32_t> before;
    int32_t focus;
    int32_t remove;
    std::vector<int32_t> after;
    int32_t focusAfter;
  };
  // Removing a slot below the focus lowers the index, so the same window keeps it: with 1, 2, 3
  // and focus 2, removing 1 leaves window 3 focused at index 1. When the focused first window
  // goes, index 0 stays and now means window 2.
  const Case cases[] = {
      {"focused last of three", {1, 2, 3}, 2, 3, {1, 2}, 1},
      {"first of three, focus on last", {1, 2, 3}, 2, 1, {2, 3}, 1},
      {"focused first of three", {1, 2, 3}, 0, 1, {2, 3}, 0},
      {"the only window", {2}, 0, 2, {}, -1},
      {"nothing focused stays unfocused", {1, 2, 3}, -1, 2, {1, 3}, -1},
      {"an id no slot holds", {1, 2}, 1, 3, {1, 2}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StnWindowStack s = Stack(c.before, c.focus);
    StnStackRemove(&s, c.remove, NoDialog);
    ExpectStack(s, c.after, c.focusAfter);
  }
}

TEST(StnWindowStack, PushFocusAndCycle) {
  StnWindowStack s{};
  StnStackReset(&s);
  // Each push focuses the new window, so three pushes end at index 2.
  for (int32_t id : {1, 2, 3}) StnStackPush(&s, id, NoDialog);
  ExpectStack(s, {1, 2, 3}, 2);
  EXPECT_EQ(StnStackFocusedId(&s), 3);

  StnStackCycle(&s, NoDialog);  // wraps from the last window to the first
  EXPECT_EQ(s.focused, 0);
  StnStackFocus(&s, 7, NoDialog);  // an id no slot holds leaves the focus
  EXPECT_EQ(s.focused, 0);
  // Id 0 clears the focus, unlike the unknown id 7 above.
  StnStackFocus(&s, 0, NoDialog);
  EXPECT_EQ(s.focused, -1);
  StnStackCycle(&s, NoDialog);  // nothing focused: nothing to cycle from
  EXPECT_EQ(s.focused, -1);

  // Ids 4 and 5 take the last two slots. The push of 6 changes neither the slots nor the focus.
  for (int32_t id : {4, 5, 6}) StnStackPush(&s, id, NoDialog);  // the sixth finds no slot
  ExpectStack(s, {1, 2, 3, 4, 5}, 4);

  StnWindowStack one = Stack({2}, 0);
  StnStackRemove(&one, 2, NoDialog);
  StnStackCycle(&one, NoDialog);
  ExpectStack(one, {}, -1);
}

TEST(StnButtons, DisabledButtonsGetNoHotAreaAndPressesReportTheAction) {
  const HotArea templates[3] = {
      {10, 10, 49, 26, HOT_ENABLED, nullptr, 0, 0, 0, nullptr},
      {60, 10, 99, 26, HOT_ENABLED, nullptr, 1, 0, 0, nullptr},
      {110, 10, 149, 26, HOT_ENABLED, nullptr, 2, 0, 0, nullptr},
  };
  const char* const labels[3] = {"A", "B", "C"};
  int32_t state[3] = {kStnButtonUp, kStnButtonDisabled, kStnButtonPressed};
  int32_t drawn[3] = {};
  const StnButtonSet set{templates, labels, 3, state, drawn};
  StnRegisterButtons(set);
  EXPECT_EQ(gHotAreas.count, 2);

  auto press = [](int32_t x, int32_t kind) {
    InputEvent e{};
    e.kind = kind;
    e.x = static_cast<int16_t>(x);
    // This height lies inside all the areas, so x alone picks the button.
    e.y = 15;
    return StnButtonHit(&e);
  };
  EXPECT_EQ(press(20, INP_EV_LEFT_DOWN), 0);
  EXPECT_EQ(press(70, INP_EV_LEFT_DOWN), -1);  // the disabled one
  // C is the second area registered but reports 2, the number from its template and not its place
  // in the list. Its pressed state does not stop it from answering.
  EXPECT_EQ(press(120, INP_EV_LEFT_DOWN), 2);
  EXPECT_EQ(press(20, INP_EV_MOVE), -1);
  EXPECT_EQ(press(200, INP_EV_LEFT_DOWN), -1);
  // A message-bar button is no station button, whatever its sub-index.
  const HotArea bar{300, 10, 320, 26, HOT_ENABLED, nullptr, 1, 0, kMsgBarAreaLink, nullptr};
  DlgAreaAdd(&bar);
  EXPECT_EQ(press(310, INP_EV_LEFT_DOWN), -1);
  DlgAreaClear();
}

}  // namespace
