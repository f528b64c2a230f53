// The shared answers, list picks and value callbacks of the small dialogs.
#include "platform/ui_common.h"

// These callbacks let dialog controls give an answer or read and write a working value, with
// gDlgScratch as their shared store. The value callbacks forward to one template that fixes the
// entry at compile time, and the list picks use entry 2. Several callbacks share an entry, so
// controls of one dialog that need separate values must be bound to different entries.
int32_t gDlgScratch[UI_SCRATCH_VALUES] = {};
char gUiTextArea[UI_TEXT_AREA_BYTES] = {};

int32_t UiReturnYes(Control*) { return 2; }
int32_t UiReturnNo(Control*) { return 1; }

int32_t UiListPick(Control*, int32_t row) {
  gDlgScratch[2] = row;
  return -1;
}

// The -1 replaces a row left by an earlier pick, which the caller would otherwise read as a new
// one.
int32_t UiListPickClear(Control*) {
  gDlgScratch[2] = -1;
  return -1;
}

namespace {

template <int32_t Entry>
int32_t ScratchValue(int32_t set, Control*, int32_t value) {
  static_assert(Entry >= 0 && Entry < UI_SCRATCH_VALUES);
  // Storing comes before the read, so ScratchValue<3>(1, c, 7) returns 7; with set 0 the value is
  // ignored.
  if (set != 0) gDlgScratch[Entry] = value;
  return gDlgScratch[Entry];
}

}  // namespace

int32_t UiGameSpeedValue(int32_t s, Control* c, int32_t v) { return ScratchValue<2>(s, c, v); }
int32_t UiSoundValue(int32_t s, Control* c, int32_t v) { return ScratchValue<2>(s, c, v); }
int32_t UiMusicValue(int32_t s, Control* c, int32_t v) { return ScratchValue<3>(s, c, v); }
int32_t UiVoiceValue(int32_t s, Control* c, int32_t v) { return ScratchValue<4>(s, c, v); }
int32_t CmdOptAground(int32_t s, Control* c, int32_t v) { return ScratchValue<0>(s, c, v); }
int32_t CmdOptCollision(int32_t s, Control* c, int32_t v) { return ScratchValue<1>(s, c, v); }
int32_t CmdOptBaseSearch(int32_t s, Control* c, int32_t v) { return ScratchValue<3>(s, c, v); }
int32_t CmdOptAutoCombat(int32_t s, Control* c, int32_t v) { return ScratchValue<4>(s, c, v); }
int32_t UiRandomTypeValue(int32_t s, Control* c, int32_t v) { return ScratchValue<2>(s, c, v); }
int32_t UiRandomSizeValue(int32_t s, Control* c, int32_t v) { return ScratchValue<3>(s, c, v); }
int32_t UiFormationValue(int32_t s, Control* c, int32_t v) { return ScratchValue<2>(s, c, v); }
int32_t UiScratch2Value(int32_t s, Control* c, int32_t v) { return ScratchValue<2>(s, c, v); }
int32_t UiScratch3Value(int32_t s, Control* c, int32_t v) { return ScratchValue<3>(s, c, v); }
int32_t UiScratch4Value(int32_t s, Control* c, int32_t v) { return ScratchValue<4>(s, c, v); }
