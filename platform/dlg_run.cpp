// Opening, closing and the modal run of dialogs.
#include "platform/ctl.h"
#include "platform/cursor.h"
#include "platform/dlg_parts.h"
#include "platform/gui_style.h"
#include "platform/host/host.h"
#include "platform/mem.h"
#include "platform/ui_draw.h"
#include "platform/ui_gui.h"
#include "platform/vid.h"

// While this or gDlgKeepScreen is non-zero, dialogs neither copy the screen on opening nor put it
// back on closing.
int32_t gPulldownOpen = 0;
uint8_t gDlgKeepScreen = 0;

namespace {

DlgSoundRoutine gSound = nullptr;

// Asked once by DlgOpen and again by DlgClose, so the answer must be the same both times for the
// copy and its restore to pair up.
bool KeepScreen() { return gPulldownOpen != 0 || gDlgKeepScreen != 0; }

// Fills gBackBuffer with the whole screen, which DlgClose shows again. The corners are inclusive,
// hence the width and height less 1.
void CaptureScreen() {
  InpSetUpdateRect(0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1);
  InpUpdateBracket(-1);
  gVidTable.getScreen(&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1);
  InpUpdateBracket(0);
}

}  // namespace

void DlgSetSoundRoutine(DlgSoundRoutine routine) { gSound = routine; }

// Silent until a routine is installed, so CmdOk and CmdCancel work without one.
void DlgPlaySound(int32_t id) {
  if (gSound != nullptr) gSound(id, 64, 64);
}

int32_t CmdOk(Control*) {
  DlgPlaySound(6);
  return DLG_RESULT_OK;
}

int32_t CmdCancel(Control*) {
  DlgPlaySound(7);
  return DLG_RESULT_CANCEL;
}

int32_t DlgFirstAreaIndex(const Dialog* dialog) {
  for (int32_t i = 0; i < gHotAreas.count; ++i)
    if (gHotAreas.areas[i].owner == dialog) return i;
  return -1;
}

// Counts the unbroken run from firstArea and stops at the first entry of another owner, so a
// dialog's areas must lie next to each other. With firstArea 3 and entries 3 to 6 owned, the
// answer is 4.
int32_t DlgOwnedAreas(const Dialog* dialog) {
  if (dialog->firstArea < 0) return 0;
  int32_t n = 0;
  while (dialog->firstArea + n < gHotAreas.count &&
         gHotAreas.areas[dialog->firstArea + n].owner == dialog)
    ++n;
  return n;
}

// Turns a dialog-relative index into a table entry: with firstArea 5, relative 2 is entry 7. An
// index of -1 gives nullptr, so focus, hover or targetArea can be passed without a check
// beforehand.
HotArea* DlgArea(const Dialog* dialog, int32_t relative) {
  if (relative < 0 || dialog->firstArea < 0) return nullptr;
  const int32_t index = dialog->firstArea + relative;
  if (index >= gHotAreas.count || gHotAreas.areas[index].owner != dialog) return nullptr;
  return &gHotAreas.areas[index];
}

// A subIndex of -1 matches whichever part of the control has the focus.
bool DlgIsFocused(const Dialog* dialog, const Control* control, int32_t focus, int32_t subIndex) {
  const HotArea* area = DlgArea(dialog, focus);
  return area != nullptr && area->control == control &&
         (subIndex == -1 || area->subIndex == subIndex);
}

// Usable during registration because DlgOpen sets firstArea to the table's count beforehand: with
// firstArea 5 and count 7 the result is 2.
int32_t DlgNextArea(const Dialog* dialog) { return gHotAreas.count - dialog->firstArea; }

void DlgAddArea(Dialog* dialog, Control* control, int32_t subIndex, int32_t x0, int32_t y0,
                int32_t x1, int32_t y1, int32_t hotKey, int32_t focusLink, uint8_t flags) {
  HotArea area = {x0, y0, x1, y1, flags, control, subIndex, hotKey, focusLink, dialog};
  // An area with all four coordinates at HOT_NO_RECT is reached by its key alone. Adding the
  // dialog's position would turn that marker into an ordinary rectangle, so only the others move
  // from dialog to screen coordinates.
  const bool keyOnly =
      x0 == HOT_NO_RECT && y0 == HOT_NO_RECT && x1 == HOT_NO_RECT && y1 == HOT_NO_RECT;
  if (!keyOnly) {
    area.x0 += dialog->x;
    area.x1 += dialog->x;
    area.y0 += dialog->y;
    area.y1 += dialog->y;
  }
  DlgAreaAdd(&area);
}

// A null control and kinds without a case count as enabled. Only a radio group looks at subIndex,
// since each of its items has its own flag; an index outside the group also counts as enabled.
int32_t DlgControlDisabled(const Control* control, int32_t subIndex) {
  if (control == nullptr) return 0;
  switch (control->kind) {
    case CTL_BUTTON: return static_cast<const CtlButton*>(control)->disabled;
    case CTL_CHECK_BOX: return static_cast<const CtlCheckBox*>(control)->disabled;
    case CTL_RADIO_GROUP: {
      const auto* group = static_cast<const CtlRadioGroup*>(control);
      if (subIndex < 0 || subIndex >= group->count) return 0;
      return group->items[subIndex].disabled;
    }
    case CTL_TEXT_FIELD:
    case CTL_NUMBER_FIELD: return static_cast<const CtlField*>(control)->disabled;
    case CTL_LIST_BOX: return static_cast<const CtlListBox*>(control)->disabled;
    case CTL_HEADING_DIAL: return static_cast<const CtlHeadingDial*>(control)->disabled;
    default: return 0;
  }
}

int32_t DlgSend(Dialog* dialog, Control* control, int32_t message, int32_t subIndex) {
  // The kind indexes gCtlHandlers, so an out-of-range one must stop here; it reports that nothing
  // was drawn.
  if (control == nullptr || control->kind < 0 || control->kind >= CTL_KIND_COUNT) return 0;
  return gCtlHandlers[control->kind](&dialog->view, dialog, control, message, subIndex,
                                     dialog->focus, &dialog->lastEvent);
}

int32_t DlgRegisterControls(View* view, Dialog* dialog) {
  const int32_t before = gHotAreas.count;
  for (Control* c = dialog->controls; c != nullptr; c = c->next) {
    if (c->kind < 0 || c->kind >= CTL_KIND_COUNT) continue;
    gCtlHandlers[c->kind](view, dialog, c, DLG_MSG_DRAW_REGISTER, 0, 0, nullptr);
  }
  // Gives each dial's field a pointer back to its dial, in a second pass once the registration
  // message has gone to the whole list.
  for (Control* c = dialog->controls; c != nullptr; c = c->next) {
    if (c->kind != CTL_HEADING_DIAL) continue;
    auto* dial = static_cast<CtlHeadingDial*>(c);
    if (dial->field != nullptr) dial->field->dial = dial;
  }
  return gHotAreas.count - before;
}

// Leaves the focus as it was when no area qualifies, which is why DlgOpen and DlgUpdate set it to
// -1 first. A link of 3 on the first suitable area puts the focus on area 3.
void DlgChooseFocus(Dialog* dialog) {
  const int32_t n = DlgOwnedAreas(dialog);
  for (int32_t i = 0; i < n; ++i) {
    const HotArea& a = gHotAreas.areas[dialog->firstArea + i];
    if (a.focusLink == HOT_LINK_NEVER || DlgControlDisabled(a.control, a.subIndex) != 0) continue;
    dialog->focus = a.focusLink == HOT_LINK_SELF ? i : a.focusLink;
    return;
  }
}

void DlgPresent(const Dialog* dialog) {
  if (dialog->target == nullptr) {
    UiShowBitmap(&dialog->bitmap, dialog->x, dialog->y);
    return;
  }
  UiUpdateRect(&dialog->view, dialog->view.x0, dialog->view.y0, dialog->view.x1, dialog->view.y1);
}

void DlgOpen(Dialog* dialog) {
  InpEnableCursor(-1);
  InpShowCursor(-1);
  // The caller's flags must be read before they are changed, as DlgClose restores them from
  // savedFlags.
  InpGetFlags(&dialog->savedFlags);
  InpSetFlags(0);
  InpFlushEvents();
  InpSetFlags(DLG_INPUT_FLAGS);
  const int32_t w = dialog->width, h = dialog->height;
  if (dialog->target == nullptr) {
    // This dialog owns its pixels and DlgClose frees them. Bounds are inclusive: a width of 200
    // gives a right edge of 199.
    dialog->bitmap = Bitmap{UiAllocPixels(w, h), w - 1, h - 1, 0, 0};
    dialog->view = View{&dialog->bitmap, 0, 0, w - 1, h - 1};
    if (!KeepScreen()) CaptureScreen();
  } else {
    // The copied bitmap still refers to the target's pixels, so DlgClose must not free them in
    // this case.
    dialog->bitmap = *dialog->target->bitmap;
    dialog->view = View{&dialog->bitmap, dialog->x, dialog->y, dialog->x + w - 1,
                        dialog->y + h - 1};
  }
  DlgDrawFrame(&dialog->view, 0, 0, w, h, 3, 3);
  // A provisional value for the handlers that add areas below; it is looked up again afterwards
  // and becomes -1 if none were added.
  dialog->firstArea = gHotAreas.count;
  dialog->areaCount = DlgRegisterControls(&dialog->view, dialog);
  dialog->pressed = -1;
  dialog->activate = 0;
  dialog->message = 0;
  dialog->autoRepeat = 0;
  dialog->result = DLG_RESULT_NONE;
  // Makes the first DlgUpdate draw all the controls and present the dialog.
  dialog->redraw = -1;
  dialog->focus = dialog->previousFocus = dialog->targetArea = -1;
  dialog->hover = dialog->previousHover = -1;
  dialog->firstArea = DlgFirstAreaIndex(dialog);
  DlgChooseFocus(dialog);
}

void DlgClose(Dialog* dialog) {
  DlgRemoveAreas(dialog);
  if (dialog->target == nullptr) {
    if (!KeepScreen()) UiShowBitmap(&gBackBuffer, 0, 0);
    MemFree(dialog->bitmap.pixels);
  }
  InpSetFlags(dialog->savedFlags);
  InpFlushEvents();
}

// The existing areas are disabled before DlgOpen adds the dialog's own, and enabled again only
// after DlgClose has removed those.
int32_t DlgRunModal(Dialog* dialog) {
  DlgAreaDisableAll();
  int32_t shape = 0, colour = 0;
  InpGetCursor(&shape, &colour);
  InpSetCursor(gGuiCursor.shape, gGuiCursor.colour);
  DlgOpen(dialog);
  // Without areas no input could reach a control to end the run, so the loop is skipped and the
  // dialog closes at once.
  if (dialog->areaCount == 0) dialog->result = DLG_RESULT_NO_AREAS;
  int32_t result = dialog->result;
  while (result == DLG_RESULT_NONE) {
    InputEvent event;
    if (InpReadEvent(&event) != 0) {
      DlgHandleInput(dialog, &event);
    } else {
      HostIdle();
    }
    // Runs even when no event came, so that auto-repeat and pending messages go on while the user
    // is still.
    int32_t drew = 0;
    result = DlgUpdate(dialog, &drew);
  }
  DlgClose(dialog);
  InpSetCursor(shape, colour);
  DlgAreaEnableAll();
  return result;
}
