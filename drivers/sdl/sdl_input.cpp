// The SDL2 host's keyboard and mouse: SDL key events become BIOS keyboard
// words through one table, typed characters come from SDL's text input, and
// the absolute pointer, mapped to the 640 x 480 screen, gives the mouse
// driver's motion.

#include "drivers/sdl/sdl_state.h"
#include "platform/host/host_keys.h"

namespace {

// Feeds two queues in gSdl that are emptied elsewhere: a ring of keyboard words and a list of
// mouse callbacks. SdlTakeEvent sorts each SDL event by type. A key press goes through the scan
// table and the shift byte to HostKeyWord; if it would print, only its scan code is kept, and the
// text event that follows joins that code to the typed character. Pointer events become
// differences from the last known position, and SdlDeliverMouse later adds them up and calls the
// installed handler.
struct PcKey {
  uint8_t scan;
  HostKeyBlock block;
};

// The one table from SDL's key positions to the PC keyboard's.
PcKey FromSdl(SDL_Scancode code) {
  // Indexed by place in the alphabet, because PC scan codes follow the keyboard's rows and not the
  // letters: Q, index 16, gives 0x10 and W, index 22, gives 0x11.
  static constexpr uint8_t kLetters[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                           0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                           0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return {kLetters[code - SDL_SCANCODE_A], HOST_KEY_MAIN};
  // SDL puts 0 after 9, as the PC's top row does, so one offset serves all ten: 1 gives 0x02 and
  // 0, nine places on, gives 0x0B.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
    return {static_cast<uint8_t>(0x02 + (code - SDL_SCANCODE_1)), HOST_KEY_MAIN};
  }
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
    return {static_cast<uint8_t>(HOST_SCAN_F1 + (code - SDL_SCANCODE_F1)), HOST_KEY_MAIN};
  }
  switch (code) {
    case SDL_SCANCODE_RETURN: return {HOST_SCAN_ENTER, HOST_KEY_MAIN};
    // Has the same code and block as the main Enter, so nothing after this table can tell the two
    // apart.
    case SDL_SCANCODE_KP_ENTER: return {HOST_SCAN_ENTER, HOST_KEY_MAIN};
    case SDL_SCANCODE_ESCAPE: return {HOST_SCAN_ESC, HOST_KEY_MAIN};
    case SDL_SCANCODE_BACKSPACE: return {HOST_SCAN_BACKSPACE, HOST_KEY_MAIN};
    case SDL_SCANCODE_TAB: return {HOST_SCAN_TAB, HOST_KEY_MAIN};
    case SDL_SCANCODE_SPACE: return {HOST_SCAN_SPACE, HOST_KEY_MAIN};
    case SDL_SCANCODE_MINUS: return {0x0C, HOST_KEY_MAIN};
    case SDL_SCANCODE_EQUALS: return {0x0D, HOST_KEY_MAIN};
    case SDL_SCANCODE_LEFTBRACKET: return {0x1A, HOST_KEY_MAIN};
    case SDL_SCANCODE_RIGHTBRACKET: return {0x1B, HOST_KEY_MAIN};
    case SDL_SCANCODE_BACKSLASH: return {0x2B, HOST_KEY_MAIN};
    case SDL_SCANCODE_NONUSHASH: return {0x2B, HOST_KEY_MAIN};
    case SDL_SCANCODE_SEMICOLON: return {0x27, HOST_KEY_MAIN};
    case SDL_SCANCODE_APOSTROPHE: return {0x28, HOST_KEY_MAIN};
    case SDL_SCANCODE_GRAVE: return {0x29, HOST_KEY_MAIN};
    case SDL_SCANCODE_COMMA: return {0x33, HOST_KEY_MAIN};
    case SDL_SCANCODE_PERIOD: return {0x34, HOST_KEY_MAIN};
    case SDL_SCANCODE_SLASH: return {0x35, HOST_KEY_MAIN};
    case SDL_SCANCODE_KP_DIVIDE: return {0x35, HOST_KEY_MAIN};
    case SDL_SCANCODE_F11: return {HOST_SCAN_F11, HOST_KEY_MAIN};
    case SDL_SCANCODE_F12: return {HOST_SCAN_F12, HOST_KEY_MAIN};
    // The grey keys and the keypad share scan codes: Home here and keypad 7 below both give
    // HOST_SCAN_HOME. Only the block tells HostKeyWord which one was pressed.
    case SDL_SCANCODE_INSERT: return {HOST_SCAN_INSERT, HOST_KEY_GREY};
    case SDL_SCANCODE_HOME: return {HOST_SCAN_HOME, HOST_KEY_GREY};
    case SDL_SCANCODE_PAGEUP: return {HOST_SCAN_PGUP, HOST_KEY_GREY};
    case SDL_SCANCODE_DELETE: return {HOST_SCAN_DELETE, HOST_KEY_GREY};
    case SDL_SCANCODE_END: return {HOST_SCAN_END, HOST_KEY_GREY};
    case SDL_SCANCODE_PAGEDOWN: return {HOST_SCAN_PGDN, HOST_KEY_GREY};
    case SDL_SCANCODE_RIGHT: return {HOST_SCAN_RIGHT, HOST_KEY_GREY};
    case SDL_SCANCODE_LEFT: return {HOST_SCAN_LEFT, HOST_KEY_GREY};
    case SDL_SCANCODE_DOWN: return {HOST_SCAN_DOWN, HOST_KEY_GREY};
    case SDL_SCANCODE_UP: return {HOST_SCAN_UP, HOST_KEY_GREY};
    case SDL_SCANCODE_KP_MULTIPLY: return {HOST_SCAN_KP_STAR, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_MINUS: return {HOST_SCAN_KP_MINUS, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_PLUS: return {HOST_SCAN_KP_PLUS, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_1: return {HOST_SCAN_END, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_2: return {HOST_SCAN_DOWN, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_3: return {HOST_SCAN_PGDN, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_4: return {HOST_SCAN_LEFT, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_5: return {HOST_SCAN_KP_5, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_6: return {HOST_SCAN_RIGHT, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_7: return {HOST_SCAN_HOME, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_8: return {HOST_SCAN_UP, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_9: return {HOST_SCAN_PGUP, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_0: return {HOST_SCAN_INSERT, HOST_KEY_KEYPAD};
    case SDL_SCANCODE_KP_PERIOD: return {HOST_SCAN_DELETE, HOST_KEY_KEYPAD};
    // Scan code 0 stands for a key without a PC counterpart; KeyDown drops it.
    default: return {0, HOST_KEY_MAIN};
  }
}

// Folds SDL's modifier mask into BIOS shift flags. The two Shift keys keep separate bits, while
// KMOD_CTRL and KMOD_ALT cover both sides, so either Ctrl or either Alt sets the one flag.
uint8_t ShiftByte(uint16_t mod) {
  uint8_t shift = 0;
  if ((mod & KMOD_RSHIFT) != 0) shift |= HOST_SHIFT_RIGHT;
  if ((mod & KMOD_LSHIFT) != 0) shift |= HOST_SHIFT_LEFT;
  if ((mod & KMOD_CTRL) != 0) shift |= HOST_SHIFT_CTRL;
  if ((mod & KMOD_ALT) != 0) shift |= HOST_SHIFT_ALT;
  if ((mod & KMOD_SCROLL) != 0) shift |= HOST_SHIFT_SCROLL_LOCK;
  if ((mod & KMOD_NUM) != 0) shift |= HOST_SHIFT_NUM_LOCK;
  if ((mod & KMOD_CAPS) != 0) shift |= HOST_SHIFT_CAPS_LOCK;
  return shift;
}

// The tail is the next free slot. The ring counts as full when moving the tail would make it meet
// the head: with head 0 and tail 15, next is 0 and the word is dropped. Equal indices can
// therefore only mean an empty ring.
void PushKey(uint16_t word) {
  const int32_t next = (gSdl.keyTail + 1) % SDL_HOST_KEY_SLOTS;
  if (next == gSdl.keyHead) return;  // the BIOS buffer is full: the key is lost
  gSdl.keys[gSdl.keyTail] = word;
  gSdl.keyTail = next;
}

// SDL's auto-repeat arrives as further key-down events and is not filtered out, so a held key
// keeps producing words.
void KeyDown(const SDL_KeyboardEvent& key) {
  const PcKey pc = FromSdl(key.keysym.scancode);
  if (pc.scan == 0) return;
  const uint8_t shift = ShiftByte(key.keysym.mod);
  const uint16_t word = HostKeyWord(pc.scan, pc.block, shift);
  if (word == 0) return;
  const uint8_t c = word & 0xFF;
  // A printable character is typed text: it comes with the text event, as
  // the player's layout gives it, under this key's scan code.
  if ((shift & (HOST_SHIFT_CTRL | HOST_SHIFT_ALT)) == 0 && c >= 0x20 && c < 0x7F) {
    gSdl.textScan = pc.scan;
    return;
  }
  PushKey(word);
}

// The text is UTF-8, and bytes from 0x80 up fail the range test, so an accented letter made of two
// such bytes gives no key at all.
void Text(const char* text) {
  for (const char* p = text; *p != '\0'; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c < 0x20 || c >= 0x7F) continue;  // only what the game's fonts hold
    uint8_t scan = 0;
    bool shifted = false;
    // The first accepted character takes the scan code left by KeyDown. Further characters of the
    // same string find textScan at -1 and are looked up by HostKeyForChar; one without a key still
    // goes in, with scan code 0.
    if (gSdl.textScan >= 0) {
      scan = static_cast<uint8_t>(gSdl.textScan);
    } else if (!HostKeyForChar(static_cast<char>(c), &scan, &shifted)) {
      scan = 0;
    }
    gSdl.textScan = -1;
    // Scan code in the high byte, character in the low: the A key typing "a" gives 0x1E61.
    PushKey(static_cast<uint16_t>(scan << 8 | c));
  }
}

void MoveTo(int32_t x, int32_t y) {
  // Clamping before the comparison means a pointer moving about beyond the edge adds no motion: on
  // a 640-wide screen, going from 630 to 700 counts as 9, and going on to 720 as nothing.
  x = SDL_clamp(x, 0, gSdl.screen.info.width - 1);
  y = SDL_clamp(y, 0, gSdl.screen.info.height - 1);
  // Also swallows the event caused by SdlWarpMouse, which has already stored the new position.
  if (x == gSdl.mouseX && y == gSdl.mouseY) return;
  // The differences need the old position, so it is overwritten only after this.
  gSdl.pending.push_back({HOST_MOUSE_MOVE, gSdl.buttons, x - gSdl.mouseX, y - gSdl.mouseY});
  gSdl.mouseX = x;
  gSdl.mouseY = y;
}

void Button(const SDL_MouseButtonEvent& b, bool down) {
  int32_t bit = 0, condition = 0;
  if (b.button == SDL_BUTTON_LEFT) {
    bit = HOST_MOUSE_BUTTON_LEFT;
    condition = down ? HOST_MOUSE_LEFT_DOWN : HOST_MOUSE_LEFT_UP;
  } else if (b.button == SDL_BUTTON_RIGHT) {
    bit = HOST_MOUSE_BUTTON_RIGHT;
    condition = down ? HOST_MOUSE_RIGHT_DOWN : HOST_MOUSE_RIGHT_UP;
  } else {
    return;
  }
  // Any movement up to the click is queued first, still with the old button state, so the handler
  // has the motion before the press or release.
  MoveTo(b.x, b.y);
  // Updated before the callback is queued, so the callback carries the buttons as they stand after
  // this change.
  gSdl.buttons = down ? (gSdl.buttons | bit) : (gSdl.buttons & ~bit);
  gSdl.pending.push_back({condition, gSdl.buttons, 0, 0});
}

}  // namespace

void SdlTakeEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: KeyDown(event.key); break;
    case SDL_TEXTINPUT: Text(event.text.text); break;
    case SDL_MOUSEMOTION: MoveTo(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN: Button(event.button, true); break;
    case SDL_MOUSEBUTTONUP: Button(event.button, false); break;
    // Every kind of window event marks the screen as changed, since SdlPresent does nothing while
    // that flag is clear.
    case SDL_WINDOWEVENT:
      gSdl.screen.changed = true;  // exposed or resized: show it again
      break;
    default: break;
  }
}

// Samples the modifiers as they are now, whereas KeyDown uses those recorded in its event.
void SdlReadShift() { gSdl.shift = ShiftByte(static_cast<uint16_t>(SDL_GetModState())); }

void SdlDeliverMouse() {
  while (!gSdl.pending.empty()) {
    // Copied and removed before the handler runs, so a handler that queues more or causes another
    // delivery does not meet the same callback twice.
    const SdlMouseCallback c = gSdl.pending.front();
    gSdl.pending.pop_front();
    // Motion is added up even when no handler is set or the mask leaves the callback out, so the
    // totals miss nothing.
    gSdl.motionX += c.dx;
    gSdl.motionY += c.dy;
    // The mask is applied on delivery and not on queuing, so a new mask also governs callbacks
    // already waiting.
    const int32_t conditions = c.conditions & gSdl.mouseMask;
    if (gSdl.mouseHandler != nullptr && conditions != 0) {
      // The handler gets running totals, not steps: moves of 3 and then 4 from zero are reported
      // as 3 and 7.
      gSdl.mouseHandler(gSdl.mouseUser, conditions, c.buttons, gSdl.motionX, gSdl.motionY);
    }
  }
}
