// The notice box and the overwrite question: two static dialogs whose texts
// come from callbacks, so that the same records serve every caller.
#include <cstdio>

#include "platform/ui_common.h"

const char* gMsgBoxLines[3] = {};

namespace {

const char* LineOrEmpty(int32_t i) { return gMsgBoxLines[i] != nullptr ? gMsgBoxLines[i] : ""; }

// Controls are linked last to first, so each names the one after it.
CtlButton gMsgContinue = {{nullptr, CTL_BUTTON}, 131, 105, 66, "CONTINUE", CmdCancel, 0, 0, 0};
CtlDynamicText gMsgLine3 = {{&gMsgContinue, CTL_DYNAMIC_TEXT}, 7, 78, 318, 86,
                            UiMessageBoxLine3, 0, 0, CTL_ALIGN_CENTRE};
CtlDynamicText gMsgLine2 = {{&gMsgLine3, CTL_DYNAMIC_TEXT}, 7, 66, 318, 74,
                            UiMessageBoxLine2, 0, 0, CTL_ALIGN_CENTRE};
CtlDynamicText gMsgLine1 = {{&gMsgLine2, CTL_DYNAMIC_TEXT}, 7, 47, 318, 58,
                            UiMessageBoxLine1, 0, 0, CTL_ALIGN_CENTRE};
CtlTitleBar gMsgTitle = {{&gMsgLine1, CTL_TITLE_BAR}, "PRIORITY MESSAGE", CmdCancel};

CtlButton gOverNo = {{nullptr, CTL_BUTTON}, 79, 73, 58, "\x0bNO", CmdCancel, 0xFF00 | 'N', 0, 0};
CtlButton gOverYes = {{&gOverNo, CTL_BUTTON}, 187, 73, 58, "\x0bYES", CmdOk, 0xFF00 | 'Y', 0, 0};
CtlDynamicText gOverQuestion = {{&gOverYes, CTL_DYNAMIC_TEXT}, 12, 45, 315, 54,
                                UiOverwriteText, 0, 0, CTL_ALIGN_CENTRE};
CtlLabel gOverTitle = {{&gOverQuestion, CTL_LABEL}, 118, 24, "FILE EXISTS!", 2, 0};

// A dialog with pixels of its own at (x, y); its run-time state starts clear.
Dialog OwnPixelDialog(int32_t x, int32_t y, int32_t w, int32_t h, Control* controls) {
  Dialog d{};
  d.x = x;
  d.y = y;
  d.width = w;
  d.height = h;
  d.controls = controls;
  return d;
}

}  // namespace

Dialog gMsgBoxDialog = OwnPixelDialog(153, 166, 326, 140, &gMsgTitle);
Dialog gOverwriteDialog = OwnPixelDialog(165, 194, 326, 102, &gOverTitle);

const char* UiMessageBoxLine1(Control*) { return LineOrEmpty(0); }
const char* UiMessageBoxLine2(Control*) { return LineOrEmpty(1); }
const char* UiMessageBoxLine3(Control*) { return LineOrEmpty(2); }

int32_t UiMessageBox(const char* line1, const char* line2, const char* line3) {
  gMsgBoxLines[0] = line1;
  gMsgBoxLines[1] = line2;
  gMsgBoxLines[2] = line3;
  return DlgRunModal(&gMsgBoxDialog);
}

const char* UiOverwriteText(Control*) { return gUiTextArea; }

int32_t UiConfirmOverwrite(const char* name) {
  // Cut to the text area, however long the name.
  std::snprintf(gUiTextArea, sizeof gUiTextArea, "DO YOU WANT TO OVERWRITE %s?",
                name != nullptr ? name : "");
  return DlgRunModal(&gOverwriteDialog);
}
