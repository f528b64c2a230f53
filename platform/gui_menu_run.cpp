// The modal runs of the menu bar and of its pull-downs.
#include "platform/dlg.h"
#include "platform/gui.h"
#include "platform/host/host.h"
#include "platform/hot.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/ui_draw.h"
#include "platform/vid.h"

namespace {

// Runs the menu bar and its pull-downs as nested modal loops that talk through return values.
// MenuBarRun opens a title's pull-down, MenuPulldownRun hands the highlighted item to
// MenuItemActivate, and a submenu runs MenuPulldownRun again one level deeper. A level that ends
// returns a key word, which the caller handles as if it had been typed, or 0 when it has put a
// pointer event back in the queue. MENU_KEY_CHOSEN travels up this way and closes every level.
// MenuBarOpen wraps the run and settles the button releases it swallowed.
constexpr int32_t kKeyEsc = 0x011B;
// BIOS keyboard words: scan code in the high byte, character in the low one, which is 0 for the
// arrow keys.
constexpr int32_t kKeyEnter = 0x1C0D;
constexpr int32_t kKeyLeft = 0x4B00;
constexpr int32_t kKeyRight = 0x4D00;
constexpr int32_t kKeyUp = 0x4800;
constexpr int32_t kKeyDown = 0x5000;
constexpr int32_t kMenuInputFlags = 0x8017;

// The highlighted item of the pull-down whose item is being activated; set
// by the pull-down's run just before each activation.
int32_t gActiveItem = -1;

// The event's key is a signed 16-bit field, so MENU_KEY_CHOSEN is stored there as -1; the unsigned
// cast brings back 0xFFFF for the comparisons.
int32_t KeyOf(const InputEvent& e) { return static_cast<uint16_t>(e.key); }

// A press counts as well as a move with the left button held, so pressing on a title opens it
// without waiting for the release.
bool Dragging(const InputEvent& e) {
  return (e.kind & (INP_EV_MOVE | INP_EV_LEFT_DOWN)) != 0 && (e.buttons & 1) != 0;
}

// The area's index when it belongs to the record, else -1.
int32_t Mine(int32_t index, const void* record) {
  if (index < 0 || gHotAreas.areas[index].owner != MenuAreaOwner(record)) return -1;
  return gHotAreas.areas[index].subIndex;
}

// sub must not be negative: Mine answers -1 for other owners' areas, so looking for -1 would find
// one of those.
int32_t AreaOf(const void* record, int32_t sub) {
  for (int32_t i = 0; i < gHotAreas.count; ++i)
    if (Mine(i, record) == sub) return i;
  return -1;
}

// Owns its pixels for the length of a block. The view points at the bitmap member of the same
// object, so a copy would refer to the original and free the pixels twice.
struct OwnBitmap {
  Bitmap bitmap;
  View view;
  OwnBitmap(int32_t w, int32_t h)
      : bitmap{UiAllocPixels(w, h), w - 1, h - 1, 0, 0}, view{&bitmap, 0, 0, w - 1, h - 1} {}
  ~OwnBitmap() { MemFree(bitmap.pixels); }
};

}  // namespace

int32_t MenuItemActivate(Menu* menu, int32_t x, int32_t y) {
  // Copied at once, because a submenu's run sets gActiveItem for its own items before this call
  // ends.
  const int32_t i = gActiveItem;
  if (i < 0 || i >= menu->count) return 0;
  const MenuItem& item = menu->items[i];
  switch (item.kind) {
    case MENUITEM_COMMAND:
      DlgAreaDisableAll();
      if (item.command != nullptr) item.command();
      DlgAreaEnableAll();
      return MENU_KEY_CHOSEN;
    case MENUITEM_SUBMENU: {
      if (item.submenu == nullptr) return 0;
      const int32_t area = AreaOf(menu, i);
      // While dragging, the pointer may still rest on this item. Were its area live, the submenu
      // would take that for a move to another area and close.
      DlgAreaDisable(area);
      // The submenu opens 3 columns right of the 157-wide pull-down, level with its item: item 2
      // of a pull-down at y = 19 gives 19 + 38 + 9 = 66.
      const int32_t r = MenuPulldownRun(item.submenu, x + 160, y + MENU_ITEM_PITCH * i + 9);
      DlgAreaEnable(area);
      return r;
    }
    case MENUITEM_TOGGLE:
      DlgAreaDisableAll();
      if (item.toggle != nullptr) item.toggle(-1, i);
      DlgAreaEnableAll();
      return MENU_KEY_CHOSEN;
    default: return 0;
  }
}

// Returns the key that ended the run for the caller to act on, MENU_KEY_CHOSEN after a command, a
// toggle or a right-button release, or 0 when a drag left for another area.
int32_t MenuPulldownRun(Menu* menu, int32_t x, int32_t y) {
  DlgPlaySound(4);
  gPulldownOpen = -1;
  // Kept wholly on the screen (a nested pull-down off the right edge).
  if (x > GFX_SCREEN_WIDTH - MENU_PULLDOWN_WIDTH) x = GFX_SCREEN_WIDTH - MENU_PULLDOWN_WIDTH;
  const int32_t height = MenuPulldownHeight(menu->count);
  if (y > GFX_SCREEN_HEIGHT - height) y = GFX_SCREEN_HEIGHT - height;
  int32_t result = 0;
  {
    OwnBitmap own(MENU_PULLDOWN_WIDTH, height);
    MenuPulldownDraw(&own.view, menu, x, y, height, -1);
    int32_t highlight = menu->count > 0 ? 0 : -1;
    int32_t shown = -2;  // forces the first presentation
    bool activate = false;
    bool done = false;
    while (!done) {
      int32_t r = 0;
      if (highlight != shown) {
        if (shown >= 0) MenuItemDraw(&own.view, menu, x, y, shown, 0, 0);
        if (highlight >= 0) MenuItemDraw(&own.view, menu, x, y, highlight, -1, 0);
        UiShowBitmap(&own.bitmap, x, y);
        shown = highlight;
      }
      if (activate) {
        activate = false;
        gActiveItem = highlight;
        r = MenuItemActivate(menu, x, y);
        // All items are redrawn since a handler may have changed what the toggles report. The
        // bitmap is shown again because a submenu's run ends by updating the whole screen below
        // the bar, this pull-down included.
        for (int32_t i = 0; i < menu->count; ++i)
          MenuItemDraw(&own.view, menu, x, y, i, i == highlight ? -1 : 0, 0);
        UiShowBitmap(&own.bitmap, x, y);
        const bool sub = highlight >= 0 && menu->items[highlight].kind == MENUITEM_SUBMENU;
        // Left or Esc in a submenu closes that submenu alone. Right drops the highlight, so the
        // key handling below does not reopen the submenu but passes Right up towards the bar.
        if (sub && (r == kKeyLeft || r == kKeyEsc)) r = 0;
        if (sub && r == kKeyRight) highlight = -1;
      }
      InputEvent e{};
      if (r == 0) {
        if (InpReadEvent(&e) == 0) {
          HostIdle();
          continue;
        }
      } else {
        e.kind = INP_EV_KEY;
        e.key = static_cast<int16_t>(r);
      }
      if ((e.kind & INP_EV_KEY) != 0) {
        const int32_t key = KeyOf(e);
        if (key == kKeyLeft || key == kKeyEsc || key == MENU_KEY_CHOSEN) {
          result = key;
          done = true;
        } else if (key == kKeyRight) {
          if (highlight >= 0 && menu->items[highlight].kind == MENUITEM_SUBMENU) {
            activate = true;
          } else {
            result = key;
            done = true;
          }
        } else if (key == kKeyEnter) {
          activate = highlight >= 0;
        } else if ((key == kKeyUp || key == kKeyDown) && menu->count > 0) {
          const int32_t step = key == kKeyUp ? -1 : 1;
          // Wraps at both ends: with 6 items, Up from 0 gives (-1 + 6) % 6 = 5 and Down from 5
          // gives 12 % 6 = 0. Without a highlight either key picks item 0.
          highlight = ((highlight < 0 ? 0 : highlight + step) + menu->count) % menu->count;
        } else {
          const int32_t hit = DlgHotKeyFind(key, HOT_ENABLED);
          if (Mine(hit, menu) >= 0) {
            highlight = Mine(hit, menu);
            activate = true;
          } else if (hit >= 0) {
            // The key belongs to an outer menu or the bar, so this level closes and its caller
            // looks the key up among its own areas.
            result = key;
            done = true;
          }
        }
        continue;
      }
      if ((e.kind & INP_EV_RIGHT_UP) != 0) {
        result = MENU_KEY_CHOSEN;
        done = true;
        continue;
      }
      const int32_t hit = DlgAreaHitTest(e.x, e.y);
      const int32_t item = Mine(hit, menu);
      if (Dragging(e)) {
        if (item >= 0) {
          highlight = item;
          // A submenu opens as soon as it is dragged over; other items are only highlighted and
          // wait for the button's release.
          if (menu->items[item].kind == MENUITEM_SUBMENU) activate = true;
        } else if (hit >= 0) {
          // The pointer went onto another title of the bar: the bar takes
          // the event over and opens that title.
          InpPostEvent(&e);
          result = 0;
          done = true;
        }
      } else if ((e.kind & INP_EV_LEFT_UP) != 0 && item >= 0) {
        highlight = item;
        activate = true;
      }
    }
    // The areas go before the caller resumes, or its hit tests could still find items no longer on
    // the screen.
    DlgRemoveAreas(MenuAreaOwner(menu));
    UiUpdateRect(&gScreenView, 0, MENU_BAR_HEIGHT, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1);
  }
  gPulldownOpen = 0;
  return result;
}

void MenuBarRun(MenuBar* bar) {
  DlgPlaySound(3);
  DlgAreaDisableAll();
  InpEnableCursor(-1);
  InpShowCursor(-1);
  int32_t shape = 0, colour = 0;
  // Shape, colour and input flags are read before the menu's own are set, and put back at the end.
  InpGetCursor(&shape, &colour);
  InpSetCursor(gGuiCursor.shape, gGuiCursor.colour);
  int32_t flags = 0;
  InpGetFlags(&flags);
  InpFlushEvents();
  InpSetFlags(kMenuInputFlags);
  {
    OwnBitmap own(GFX_SCREEN_WIDTH, MENU_BAR_HEIGHT);
    InpSetUpdateRect(0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1);
    InpUpdateBracket(-1);
    // Taken before the bar is shown, so that the copy holds the screen without it; the last step
    // of the run shows this copy again to remove the bar.
    gVidTable.getScreen(&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1);
    InpUpdateBracket(0);
    MenuBarDraw(&own.view, bar);
    UiShowBitmap(&own.bitmap, 0, 0);

    int32_t highlight = -1, shown = -1;
    bool open = false;    // a pull-down is to be open
    bool sticky = false;  // one was opened: moving to a title opens its pull-down
    bool done = false;
    while (!done) {
      if (highlight != shown) {
        MenuTitleDraw(&own.view, bar, shown, 0, 0);
        MenuTitleDraw(&own.view, bar, highlight, -1, 0);
        UiShowBitmap(&own.bitmap, 0, 0);
        shown = highlight;
      }
      InputEvent e{};
      if (open && highlight >= 0) {
        const MenuTitle& t = bar->titles[highlight];
        const int32_t area = AreaOf(bar, highlight);
        DlgAreaDisable(area);
        const int32_t r = t.menu != nullptr ? MenuPulldownRun(t.menu, t.x, MENU_BAR_HEIGHT) : 0;
        DlgAreaEnable(area);
        // The pull-down gave a drag event back to the queue. sticky stays set, and the next pass
        // reads that event and opens the title under the pointer.
        if (r == 0) {
          open = false;
          for (int32_t i = 0; i < bar->count; ++i)
            MenuTitleDraw(&own.view, bar, i, i == highlight ? -1 : 0, 0);
          UiShowBitmap(&own.bitmap, 0, 0);
          continue;
        }
        e.kind = INP_EV_KEY;
        e.key = static_cast<int16_t>(r);
      } else if (highlight < 0 && gHost != nullptr && (gHost->keyShift() & HOST_SHIFT_ALT) != 0) {
        highlight = 0;
        continue;
      } else if (InpReadEvent(&e) == 0) {
        HostIdle();
        continue;
      }
      if ((e.kind & INP_EV_KEY) != 0) {
        const int32_t key = KeyOf(e);
        if ((key == kKeyLeft || key == kKeyRight) && highlight >= 0) {
          const int32_t step = key == kKeyLeft ? -1 : 1;
          // Wraps round: Left from title 0 of 5 gives (0 - 1 + 5) % 5 = 4.
          highlight = (highlight + step + bar->count) % bar->count;
          open = sticky;
        } else if ((key == kKeyDown || key == kKeyEnter) && highlight >= 0) {
          open = sticky = true;
        } else if (key == kKeyEsc) {
          // open is still true when Esc comes from a pull-down, so the first Esc closes that and a
          // second one leaves the bar.
          if (open) open = sticky = false;
          else done = true;
        } else if (key == MENU_KEY_CHOSEN) {
          done = true;
        } else {
          const int32_t title = Mine(DlgHotKeyFind(key, HOT_ENABLED), bar);
          if (title >= 0) {
            highlight = title;
            open = sticky = true;
          }
        }
        continue;
      }
      if ((e.kind & INP_EV_RIGHT_UP) != 0) {
        done = true;
      } else if (Dragging(e)) {
        const int32_t title = Mine(DlgAreaHitTest(e.x, e.y), bar);
        if (title >= 0) {
          highlight = title;
          open = sticky = true;
        }
      }
    }
    DlgRemoveAreas(MenuAreaOwner(bar));
    UiShowBitmap(&gBackBuffer, 0, 0);
  }
  InpSetFlags(flags);
  InpFlushEvents();
  InpSetCursor(shape, colour);
  DlgAreaEnableAll();
}

void MenuBarOpen(MenuBar* bar) {
  if (bar == nullptr || bar->count <= 0 || bar->titles == nullptr) return;
  int32_t x = 0, y = 0;
  // The buttons as they are before the menu bar flushes the queue: a button
  // held into it is released inside it, and the screen must hear of that.
  const int32_t buttons = InpMouseState();
  // The releases are posted after the run, since it flushes the queue at its start and end and
  // would drop them. With both buttons held (3), the screen gets a left release, a right release
  // and a move, all at the pointer's final position.
  MenuBarRun(bar);
  InpGetMousePos(&x, &y);
  const int32_t owed[3] = {(buttons & 1) != 0 ? INP_EV_LEFT_UP : 0, (buttons & 2) != 0 ? INP_EV_RIGHT_UP : 0,
                           INP_EV_MOVE};
  for (int32_t kind : owed) {
    if (kind == 0) continue;
    InputEvent event{};
    event.kind = kind;
    event.x = x;
    event.y = y;
    InpPostEvent(&event);
  }
}
