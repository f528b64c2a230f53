// The GUI resources (fonts, sprites, colour sets and tables, the modal
// cursor; the variables are in platform/gui_style.h) and the menu bar: a
// 640 x 19 strip of titles across the top of the screen, each with a
// pull-down menu of commands, run modally over the frozen screen until a
// command is chosen or the player backs out. The chosen command's handler
// runs while its pull-down is still on the screen.
#pragma once

#include <cstdint>

#include "platform/gfx.h"
#include "platform/gui_style.h"

struct Dialog;

// Loads the four GUI fonts (GUI_S, GUI_L, GUI_M, GUI_1 from .\DATA), the
// sprite bank GUISPR.SHP, and sets the colour sets, tables and cursor.
// -1 when done; 0 at the first font that cannot be read or is not a font.
// A sprite bank that cannot be read leaves gGuiSprites null (the heading
// dial then draws nothing).
int32_t UiLoadGuiResources();

inline constexpr uint8_t MENUITEM_COMMAND = 0;
inline constexpr uint8_t MENUITEM_SUBMENU = 1;
inline constexpr uint8_t MENUITEM_TOGGLE = 2;

struct Menu;
using MenuCommandFn = void (*)();
// A toggle's callback: set -1 flips the item's state, 0 only reads it;
// returns the state (not 0: checked).
using MenuToggleFn = int32_t (*)(int32_t set, int32_t item);

struct MenuItem {
  const char* label;     // byte 11 marks the next letter
  const char* shortcut;  // null for none
  uint8_t kind;          // MENUITEM_
  // The handler of the item's kind; the others are null.
  MenuCommandFn command;
  Menu* submenu;
  MenuToggleFn toggle;
  // Matched as a hot key: the full BIOS keyboard word.
  uint16_t key;
  uint16_t spare;
};

struct Menu {
  int32_t count;
  MenuItem* items;
};

struct MenuTitle {
  int32_t x;  // left edge on the bar
  const char* label;
  Menu* menu;
  int32_t hotKey;  // 0xFF00 + letter: that letter in either case
};

struct MenuBar {
  int32_t count;
  MenuTitle* titles;
};

// Geometry of the bar and its pull-downs.
inline constexpr int32_t MENU_BAR_HEIGHT = 19;
inline constexpr int32_t MENU_PULLDOWN_WIDTH = 157;
inline constexpr int32_t MENU_ITEM_PITCH = 19;
inline constexpr int32_t MenuPulldownHeight(int32_t items) { return MENU_ITEM_PITCH * items + 14; }

// The answer of a pull-down when a command was chosen (or the right button
// released): it closes the menu bar.
inline constexpr int32_t MENU_KEY_CHOSEN = 0xFFFF;

void MenuBarRun(MenuBar* bar);
// What the programs' input pumps do on Esc or a right-button release: the
// bar runs, then the releases of the buttons held into it and a pointer
// move are posted, so that the screen below hears of them. A bar without
// titles offers nothing to choose and is not run.
void MenuBarOpen(MenuBar* bar);

// The parts of the run. Drawing goes into the bar's or the pull-down's own
// bitmap; with `reg` not 0 the drawn title or item also gets its hot area
// (screen coordinates: the pull-down's at x, y).
void MenuBarDraw(View* view, MenuBar* bar);
void MenuTitleDraw(View* view, MenuBar* bar, int32_t title, int32_t highlighted, int32_t reg);
int32_t MenuPulldownRun(Menu* menu, int32_t x, int32_t y);
void MenuPulldownDraw(View* view, Menu* menu, int32_t x, int32_t y, int32_t height, int32_t reg);
void MenuItemDraw(View* view, Menu* menu, int32_t x, int32_t y, int32_t item, int32_t highlighted,
                  int32_t reg);
// Runs the highlighted item of the open pull-down of `menu`: 0 without one,
// MENU_KEY_CHOSEN after a command or toggle, a sub-menu's answer.
int32_t MenuItemActivate(Menu* menu, int32_t x, int32_t y);

// The hot areas of the bar and of a pull-down are owned by the MenuBar or
// Menu record itself; the pointer only identifies the owner in the table.
const Dialog* MenuAreaOwner(const void* record);
