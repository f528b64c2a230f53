// The edit loops of text and number fields and their blinking caret. A loop
// owns the program thread until the field is left: it reads the queue
// itself, edits the field's buffer, and puts the dialog on the screen when
// something changed.
#include <cstring>

#include "platform/cursor.h"
#include "platform/ctl_parts.h"
#include "platform/dlg_parts.h"
#include "platform/gui_style.h"
#include "platform/host/host.h"
#include "platform/ui_gui.h"
#include "platform/vid.h"

// Edits one field in place while the caller waits. Editor::Run reads events and passes them to the
// key or mouse methods, which change the buffer and caret and ask for a redraw, and Present puts
// the result on the screen. An event that belongs elsewhere is posted back and ends the loop, so
// the next reader of the queue can act on it. The buffer's length is measured again after an edit
// or a callback, since the caret and the moves inside the buffer rely on it.
int32_t gEdSpinOnly = 0;

namespace {

// The low byte is the character and the high byte the keyboard scan code; keys without a character
// have a zero low byte.
inline constexpr int32_t kKeyEsc = 0x011B;
inline constexpr int32_t kKeyTab = 0x0F09;
inline constexpr int32_t kKeyEnter = 0x1C0D;
inline constexpr int32_t kKeyBackspace = 0x0E08;
inline constexpr int32_t kKeyHome = 0x4700;
inline constexpr int32_t kKeyEnd = 0x4F00;
inline constexpr int32_t kKeyLeft = 0x4B00;
inline constexpr int32_t kKeyRight = 0x4D00;
inline constexpr int32_t kKeyDelete = 0x5300;
// The arrow repeat's own presses carry this mark in their kind.
inline constexpr int32_t kRepeatMark = INT32_MIN;
inline constexpr int32_t kCaretMaxWidth = 64;

int32_t GlyphWidth(uint8_t c) {
  if (c == CTL_HOTKEY_MARK || gFont1 == nullptr) return 0;
  const int32_t w = GfxGlyphWidth(gFont1, c);
  return w > 0 ? w : 0;
}

class Editor {
 public:
  Editor(View* view, Dialog* dialog, CtlField* field, bool number)
      : view_(view), d_(dialog), f_(field), number_(number) {
    f_->length = CtlFieldLength(f_);
    if (f_->caret < 0) f_->caret = 0;
    if (f_->caret > f_->length) f_->caret = f_->length;
    blink_ = InpClockCs();
  }

  void Run() {
    while (!done_) {
      // The loop holds the thread, so a redraw asked for during a number edit has to be carried
      // out here, before Present.
      if (number_ && d_->redraw != 0) {
        for (Control* c = d_->controls; c != nullptr; c = c->next) DlgSend(d_, c, DLG_MSG_REDRAW, 0);
        d_->redraw = 0;
        redraw_ = true;
      }
      if (redraw_) Present();
      const uint32_t now = InpClockCs();
      // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x12 is 34,
      // enough to toggle the caret.
      if (now - blink_ >= CTL_CARET_BLINK_CS) {
        blink_ = now;
        caretOn_ = caretOn_ != 0 ? 0 : -1;
        CtlDrawCaret(d_, f_, caretOn_);
      }
      if (held_ != 0 && now - repeatClock_ >= static_cast<uint32_t>(DLG_REPEAT_CS)) {
        repeatClock_ = now;
        PostRepeat();
      }
      InputEvent e;
      if (InpReadEvent(&e) == 0) {
        HostIdle();
        continue;
      }
      if ((e.kind & INP_EV_KEY) != 0) Key(e);
      else if (number_) NumberMouse(e);
      else TextMouse(e);
    }
    // The callback may rewrite the buffer, so length and caret are settled after it.
    if (f_->callback != nullptr) CtlWithAreasDisabled([&] { f_->callback(f_, 0); });
    f_->length = CtlFieldLength(f_);
    if (f_->caret > f_->length) f_->caret = f_->length;
    CtlDrawTextField(view_, f_);
  }

 private:
  void Present() {
    redraw_ = false;
    CtlDrawTextField(view_, f_);
    if (number_ && f_->dial != nullptr) CtlDrawDial(view_, f_->dial);
    DlgPresent(d_);
    // The caret toggles at once.
    blink_ = InpClockCs() - CTL_CARET_BLINK_CS;
  }

  void End(InputEvent& e) {
    InpPostEvent(&e);
    done_ = true;
  }

  bool OnField(const InputEvent& e, int32_t* sub) const {
    const int32_t hit = DlgAreaHitTest(e.x, e.y);
    if (hit == -1) return false;
    *sub = gHotAreas.areas[hit].subIndex;
    return gHotAreas.areas[hit].control == f_;
  }

  // The 4 is the text's inset in the box. The caret goes before the first glyph whose right edge
  // lies beyond the click: with glyphs 8 wide and p at 10, the sums 8 and 16 give caret 1. A click
  // past the text puts it at the end.
  void PlaceCaret(int32_t x) {
    const int32_t p = x - (d_->x + f_->x + 4);
    int32_t sum = 0;
    for (int32_t i = 0; i < f_->length; ++i) {
      sum += GlyphWidth(static_cast<uint8_t>(f_->buffer[i]));
      if (sum > p) {
        f_->caret = i;
        redraw_ = true;
        return;
      }
    }
    f_->caret = f_->length;
    redraw_ = true;
  }

  void TextMouse(InputEvent& e) {
    if ((e.kind & INP_EV_LEFT_DOWN) == 0) return;
    int32_t sub = 0;
    if (OnField(e, &sub)) PlaceCaret(e.x);
    else End(e);
  }

  void StopRepeat() {
    if (held_ == 0) return;
    held_ = 0;
    CtlDrawSpinArrows(view_, f_->x, f_->y, f_->width, 0, f_->disabled);
    redraw_ = true;
  }

  // The repeat goes through the queue as a press at the present pointer position, so NumberMouse
  // tests again whether the pointer is still on an arrow.
  void PostRepeat() {
    InputEvent e{};
    e.kind = kRepeatMark | INP_EV_LEFT_DOWN;
    e.buttons = 1;
    int32_t x = 0, y = 0;  // the event is packed: no pointer to its fields
    InpGetMousePos(&x, &y);
    e.x = x;
    e.y = y;
    InpPostEvent(&e);
  }

  void NumberMouse(InputEvent& e) {
    const bool repeat = (e.kind & kRepeatMark) != 0;
    if ((e.kind & INP_EV_LEFT_UP) != 0) {
      StopRepeat();
      return;
    }
    int32_t sub = 0;
    const int32_t hit = DlgAreaHitTest(e.x, e.y);
    // Tested before the press filter, so that any mouse event off the areas stops a held arrow,
    // not just a press.
    if (hit == -1) {
      if (held_ != 0) StopRepeat();
      else if ((e.kind & INP_EV_LEFT_DOWN) != 0 && !repeat) End(e);
      return;
    }
    if ((e.kind & INP_EV_LEFT_DOWN) == 0) return;
    if (!OnField(e, &sub)) {
      // A repeat press that slid onto another control only ends the repeat.
      if (repeat) StopRepeat();
      else End(e);
      return;
    }
    if (sub == 0) {
      if (!repeat) PlaceCaret(e.x);
      return;
    }
    // A repeat posted before the button was released can arrive after the release; dropping it
    // keeps the arrow from being held again.
    if (repeat && held_ == 0) return;
    held_ = sub;
    CtlDrawSpinArrows(view_, f_->x, f_->y, f_->width, sub, f_->disabled);
    repeatClock_ = InpClockCs();
    if (f_->callback != nullptr)
      CtlWithAreasDisabled([&] { f_->callback(f_, sub == 1 ? 1 : -1); });
    f_->length = CtlFieldLength(f_);
    if (f_->caret > f_->length) f_->caret = f_->length;
    redraw_ = true;
  }

  void Key(InputEvent& e) {
    if (number_ && gEdSpinOnly != 0) return;
    const int32_t key = static_cast<uint16_t>(e.key);
    if (key == kKeyEsc || key == kKeyTab) return End(e);
    if (key == kKeyEnter) {
      // In a text field Enter sets the dialog's result too; in a number field it just ends the
      // edit.
      if (!number_) d_->result = DLG_RESULT_NO_AREAS;
      return End(e);
    }
    char* b = f_->buffer;
    int32_t& caret = f_->caret;
    const int32_t length = f_->length;
    const int32_t ch = key & 0xFF;
    if (key == kKeyBackspace) {
      if (caret == 0) return;
      // The count includes the terminator: in 1234 with the caret at 2, three bytes move and leave
      // 134 with the caret at 1. A null buffer has length and caret 0, so Backspace and Delete
      // return before using it.
      std::memmove(b + caret - 1, b + caret, static_cast<size_t>(length - caret + 1));
      --caret;
    } else if (key == kKeyHome) {
      caret = 0;
    } else if (key == kKeyEnd) {
      caret = length;
    } else if (key == kKeyLeft) {
      if (caret > 0) --caret;
    } else if (key == kKeyRight) {
      if (caret < length) ++caret;
    } else if (key == kKeyDelete) {
      if (caret == length) return;
      std::memmove(b + caret, b + caret + 1, static_cast<size_t>(length - caret));
    } else if (number_ ? ch >= '0' && ch <= '9' : ch >= 32 && ch <= 126) {
      // One byte stays for the terminator: a size of 4 takes three characters.
      if (b == nullptr || length + 1 >= f_->size) return;
      std::memmove(b + caret + 1, b + caret, static_cast<size_t>(length - caret + 1));
      b[caret++] = static_cast<char>(ch);
    } else {
      return;
    }
    f_->length = CtlFieldLength(f_);
    redraw_ = true;
  }

  View* view_;
  Dialog* d_;
  CtlField* f_;
  bool number_;
  bool redraw_ = true;
  bool done_ = false;
  int32_t caretOn_ = 0;
  uint32_t blink_ = 0;
  int32_t held_ = 0;  // the arrow held down: 1 up, 2 down
  uint32_t repeatClock_ = 0;
};

}  // namespace

void CtlEditText(View* view, Dialog* dialog, CtlField* field) {
  Editor(view, dialog, field, false).Run();
}

void CtlEditNumber(View* view, Dialog* dialog, CtlField* field) {
  Editor(view, dialog, field, true).Run();
}

void CtlDrawCaret(Dialog* dialog, CtlField* field, int32_t on) {
  if (gEdSpinOnly != 0 || gFont1 == nullptr || field->buffer == nullptr) return;
  const int32_t length = CtlFieldLength(field);
  const int32_t caret = field->caret < 0 ? 0 : field->caret > length ? length : field->caret;
  // The bar is one pixel narrower than the glyph it underlines; at the end of the text an
  // underscore supplies the width.
  const uint8_t c = caret < length ? static_cast<uint8_t>(field->buffer[caret]) : '_';
  int32_t w = GfxGlyphWidth(gFont1, c) - 1;
  if (w <= 0) return;
  if (w > kCaretMaxWidth) w = kCaretMaxWidth;
  int32_t before = 0;
  for (int32_t i = 0; i < caret; ++i) before += GlyphWidth(static_cast<uint8_t>(field->buffer[i]));
  int32_t x0 = dialog->x + field->x + 4 + before, y0 = dialog->y + field->y + 4 + GfxFontHeight(gFont1);
  int32_t x1 = x0 + w - 1, y1 = y0 + 1;
  // Only the part on the screen is written.
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > GFX_SCREEN_WIDTH - 1) x1 = GFX_SCREEN_WIDTH - 1;
  if (y1 > GFX_SCREEN_HEIGHT - 1) y1 = GFX_SCREEN_HEIGHT - 1;
  if (x1 < x0 || y1 < y0) return;
  uint8_t pixels[kCaretMaxWidth * 2];
  std::memset(pixels, on != 0 ? gGuiColours.normal[4] : gGuiColours.normal[0], sizeof pixels);
  const Bitmap bar = {pixels, x1 - x0, y1 - y0, 0, 0};
  int32_t ux0 = 0, uy0 = 0, ux1 = 0, uy1 = 0;
  // The bar goes straight to the screen, not through the dialog's view, so the update rectangle is
  // set around it for the write and the former one is restored afterwards.
  InpGetUpdateRect(&ux0, &uy0, &ux1, &uy1);
  InpSetUpdateRect(x0, y0, x1, y1);
  InpUpdateBracket(-1);
  gVidTable.putBitmap(&bar, x0, y0, x1, y1);
  InpUpdateBracket(0);
  InpSetUpdateRect(ux0, uy0, ux1, uy1);
}
