// The BIOS keyboard words of a US keyboard, shared by both hosts: the SDL
// host reaches a key through its scan code, the headless host through the
// key's name in a script.
#pragma once

#include <cstdint>

// PC scan codes (set 1) of the keys that are not characters.
enum : uint8_t {
  HOST_SCAN_ESC = 0x01,
  HOST_SCAN_BACKSPACE = 0x0E,
  HOST_SCAN_TAB = 0x0F,
  HOST_SCAN_ENTER = 0x1C,
  HOST_SCAN_SPACE = 0x39,
  HOST_SCAN_F1 = 0x3B,  // F1..F10 are 0x3B..0x44
  HOST_SCAN_F11 = 0x85,
  HOST_SCAN_F12 = 0x86,
  HOST_SCAN_HOME = 0x47,
  HOST_SCAN_UP = 0x48,
  HOST_SCAN_PGUP = 0x49,
  HOST_SCAN_KP_MINUS = 0x4A,
  HOST_SCAN_LEFT = 0x4B,
  HOST_SCAN_KP_5 = 0x4C,
  HOST_SCAN_RIGHT = 0x4D,
  HOST_SCAN_KP_PLUS = 0x4E,
  HOST_SCAN_END = 0x4F,
  HOST_SCAN_DOWN = 0x50,
  HOST_SCAN_PGDN = 0x51,
  HOST_SCAN_INSERT = 0x52,
  HOST_SCAN_DELETE = 0x53,
  HOST_SCAN_KP_STAR = 0x37,
};

// Which copy of a key: the main block's, the grey cursor block's (character
// byte 0xE0 as the enhanced BIOS stores it) or the numeric keypad's.
enum HostKeyBlock : int32_t {
  HOST_KEY_MAIN = 0,
  HOST_KEY_GREY = 1,
  HOST_KEY_KEYPAD = 2,
};

// The keyboard word of the key with that scan code under the shift byte
// (HOST_SHIFT_ bits: Alt over Ctrl over Shift; Caps Lock shifts letters,
// Num Lock keypad digits). 0 when the combination gives no word.
uint16_t HostKeyWord(uint8_t scan, HostKeyBlock block, uint8_t shift);

// The scan code of a key that types `character` on a US keyboard, and
// whether Shift is needed for it; false for characters without a key.
bool HostKeyForChar(char character, uint8_t* scan, bool* shifted);

// A key named as in a script: optional "Shift+", "Ctrl+", "Alt+" prefixes
// (any case, any order), then a name (Esc, Enter, Tab, Backspace, Space,
// Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1..F12, the
// keypad's KP0..KP9, KP+, KP-, KP*, KPEnter) or one character ("a", "A",
// "1", "?"). Gives the keyboard word and the shift byte held while it is
// pressed; false for a name it does not know.
bool HostKeyFromName(const char* name, uint16_t* word, uint8_t* shift);
