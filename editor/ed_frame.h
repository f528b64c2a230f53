// The frame the four editing screens share: the map pane, the lower panel
// "OPTIONS" with the side selector and the right panel of the selection,
// which pane has the focus, and the enter, update and leave sequence the
// screens run through. A screen keeps its panels and focus in one
// EdPaneScreen and supplies only what differs.
#pragma once

#include <cstdint>

#include "platform/dlg.h"

struct Control;

// The map pane's caption.
inline constexpr int32_t kEdMapTitleChars = 40;
extern char gEdMapTitle[kEdMapTitleChars];

// The side selector's frame and radio: the tail every lower panel's
// control list ends in.
extern Control* const gEdSideSelector;

// The panes' places on the screen.
inline constexpr int32_t kEdLowerX = 0, kEdLowerY = 375, kEdLowerW = 429, kEdLowerH = 104;
inline constexpr int32_t kEdRightX = 429, kEdRightY = 19, kEdRightW = 211, kEdRightH = 460;

inline constexpr int32_t EDFOCUS_MAP = 0;
inline constexpr int32_t EDFOCUS_LOWER = 1;
inline constexpr int32_t EDFOCUS_RIGHT = 2;

struct EdPaneScreen {
  Dialog* lower;
  Dialog* right;
  void (*update)();  // the screen's whole update
  int32_t focus = EDFOCUS_RIGHT;
  int32_t live = 0;  // -1 once entered: pane copies reach the display
};

// Enter, before the screen's own enabling of its controls: the pointer
// move, the requested screen, an empty hot-area table, the status bar
// invalidated and the live flag cleared.
void EdFrameBegin(EdPaneScreen* screen, int32_t id);
// Enter, after it: the panes opened, the focus on the right panel, one
// update, then live, the map shading (unless the screen applied it
// already) and the whole back buffer to the display.
void EdFrameOpen(EdPaneScreen* screen, bool shade);
// The status bar, then the right panel, the map pane and the lower panel.
void EdFrameUpdate(EdPaneScreen* screen);
void EdFrameUpdateMap(const EdPaneScreen* screen);
void EdFrameUpdatePanel(const EdPaneScreen* screen, Dialog* panel);
void EdFrameSetFocus(EdPaneScreen* screen, int32_t focus);
void EdFrameMouse(EdPaneScreen* screen, const InputEvent* event);
void EdFrameKey(EdPaneScreen* screen, int32_t key, const InputEvent* event);
void EdFrameLeave(EdPaneScreen* screen);

// The side selector: reading returns gEdSide; setting moves the side and
// its base, ship and task force, and re-enters the screen.
int32_t EdSideRadio(int32_t set, Control* control, int32_t value);

// Enables every button of a control list (disabled words 0).
void EdEnableAll(Control* first);
// At most `chars` characters of the text, upper-cased, into a buffer of
// `size` bytes, cut to fit and terminated.
void EdCopyUpper(char* out, int32_t size, const char* text, int32_t chars);
// Links the controls into a dialog's list in the order given; the last
// one's next is `tail`.
void EdLinkControls(Control* const* controls, int32_t count, Control* tail);
