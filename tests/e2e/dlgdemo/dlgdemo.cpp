// A dialog with one control of every kind, run modally on the host module
// that the game folder's DRV/ holds. A script drives it; the program prints
// the dialog's result and every control's final state to the console, where
// the headless host's log records it.
//
//   dlgdemo GAME_FOLDER [DRIVER_FILE]
//
// The GUI resources are read from the game folder; everything the script
// writes (screenshots) goes where the program was started. Before the
// dialog opens and after it closes the program waits for a key (Enter, then
// Esc), so that a script can take the screen around the dialog.
#include <unistd.h>

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/ctl.h"
#include "platform/cursor.h"
#include "platform/dlg.h"
#include "platform/fatal.h"
#include "platform/gfx.h"
#include "platform/gui.h"
#include "platform/host/host.h"
#include "platform/inp.h"
#include "platform/mem.h"
#include "platform/ui_gui.h"
#include "platform/vid.h"
#include "tools/guiart/gui_colours.h"

namespace {

constexpr int32_t kKeyEnter = 0x1C0D;
constexpr int32_t kKeyEsc = 0x011B;
// All five mouse conditions and the keyboard, as the programs start up.
constexpr int32_t kInputFlags = 0x801F;
// The result of the close box.
constexpr int32_t kResultClosed = 3;

// ---- The owners' variables that the controls reach through callbacks.
int32_t gCount = 0;
int32_t gChecked = 0;
int32_t gRadio = 0;
int32_t gListPicked = -1;
int32_t gGroupPicked = -1;
int32_t gAreaClicks = 0;
char gText[16] = "";
char gNumber[4] = "90";
char gCaption[48] = "";
constexpr int32_t kItemBytes = 16;
constexpr char kPorts[][kItemBytes] = {"Brest",     "Kiel",       "Narvik",        "Scapa",
                                       "Bergen",    "Malta",      "Taranto",       "Toulon",
                                       "Gibraltar", "Alexandria", "Wilhelmshaven", "Trondheim"};

Dialog gDemo{};

void Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Printf(const char* format, ...) {
  char line[200];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  HostConsoleWrite(line);
}

int32_t CountPressed(Control*) {
  ++gCount;
  gDemo.redraw = -1;  // the dynamic text shows the count
  return DLG_RESULT_NONE;
}
int32_t CloseBox(Control*) { return kResultClosed; }
int32_t CheckValue(int32_t set, Control*) {
  if (set != 0) gChecked ^= 1;
  return gChecked;
}
int32_t RadioValue(int32_t set, Control*, int32_t item) {
  if (set != 0) gRadio = item;
  return gRadio;
}
const char* Caption(Control*) {
  std::snprintf(gCaption, sizeof gCaption, "COUNT %d   AREA %d", static_cast<int>(gCount),
                static_cast<int>(gAreaClicks));
  return gCaption;
}
// Steps the heading by the arrows, wrapping at a full turn; what is typed is
// brought into 0..359 when the edit ends.
void HeadingValue(Control* control, int32_t delta) {
  auto* f = static_cast<CtlField*>(control);
  const int32_t heading = ((std::atoi(f->buffer) + delta) % 360 + 360) % 360;
  std::snprintf(f->buffer, static_cast<size_t>(f->size), "%d", static_cast<int>(heading));
}
int32_t ListPicked(Control*, int32_t row) {
  gListPicked = row;
  return DLG_RESULT_NONE;
}
int32_t GroupPicked(Control*, int32_t current) {
  gGroupPicked = current;
  return DLG_RESULT_NONE;
}
// The colour swatches of both GUI sets, 12 by 12 each.
void DrawSwatches(View* view, Control*) {
  for (int32_t k = 0; k < GUI_SET_COLOURS; ++k) {
    UiGuiFill(view, 300 + 14 * k, 124, 311 + 14 * k, 135, gGuiColours.normal[k]);
    UiGuiFill(view, 300 + 14 * k, 138, 311 + 14 * k, 149, gGuiColours.active[k]);
  }
}
// The area draws itself as a bevel box, sunk while pressed.
int32_t AreaDraw(View* view, Dialog*, Control* control, int32_t message, int32_t, int32_t,
                 InputEvent*) {
  const auto* a = static_cast<CtlArea*>(control);
  const int32_t pressed = message == DLG_MSG_PRESSED ? -1 : 0;
  UiDrawBevelBox(view, a->x0, a->y0, a->x1 - a->x0 + 1, a->y1 - a->y0 + 1, pressed, 0);
  const char* label = "AREA";
  UiDrawMarkedText(view, (a->x0 + a->x1 + 1 - UiTextWidth(gFontS, label)) / 2 + (pressed != 0),
                   (a->y0 + a->y1 - 10) / 2 + (pressed != 0), gFontS, label, gGuiRemap);
  return -1;
}
int32_t AreaClicked(View*, Dialog*, Control*, int32_t, InputEvent*) {
  ++gAreaClicks;
  gDemo.redraw = -1;
  return DLG_RESULT_NONE;
}

// ---- The controls, in focus order.
CtlTitleBar gTitle{{nullptr, CTL_TITLE_BAR}, "EVERY CONTROL", CloseBox};
CtlLabel gLabel{{nullptr, CTL_LABEL}, 20, 40, "A label in the small font", 0, 0};
CtlLine gLine{{nullptr, CTL_LINE}, 20, 58, 280, 58, 2};
CtlFrame gFrame{{nullptr, CTL_FRAME}, 20, 75, 280, 160, "Radio group"};
RadioItem gRadioItems[3] = {{35, 90, "\x0bRed", 0xFF52, 0},
                            {35, 110, "\x0b" "Amber", 0xFF41, 0},
                            {35, 130, "\x0bGreen", 0xFF47, 0}};
CtlRadioGroup gRadioGroup{{nullptr, CTL_RADIO_GROUP}, 3, gRadioItems, RadioValue};
CtlCheckBox gCheck{{nullptr, CTL_CHECK_BOX}, 140, 90, "Chec\x0bk box", CheckValue, 0xFF4B, 0};
CtlCustomDraw gSwatches{{nullptr, CTL_CUSTOM_DRAW}, DrawSwatches};
CtlDynamicText gDynText{{nullptr, CTL_DYNAMIC_TEXT}, 300, 40, 579, 52, Caption, 0, 0, CTL_ALIGN_CENTRE};
CtlButton gCountButton{{nullptr, CTL_BUTTON}, 300, 60, 90, "\x0b" "COUNT", CountPressed, 0xFF43, 0, 0};
CtlField gTextField{{nullptr, CTL_TEXT_FIELD}, 300, 90, 150, static_cast<int32_t>(sizeof gText), gText};
CtlField gNumberField{{nullptr, CTL_NUMBER_FIELD}, 470, 90, 40, static_cast<int32_t>(sizeof gNumber), gNumber,
                      HeadingValue};
CtlListBox gList{{nullptr, CTL_LIST_BOX}, 20, 180, 200, kPorts[0], kItemBytes,
                 static_cast<int32_t>(sizeof kPorts / kItemBytes), ListPicked, &gTextField};
CtlHeadingDial gDial{{nullptr, CTL_HEADING_DIAL}, 530, 160, &gNumberField, 45, 0};
GroupItem gGroupItems[4] = {{300, 220, 75, "ONE", -1, 2, -1, 1, 0, 0},
                            {380, 220, 75, "TWO", -1, 3, 0, -1, 0, 0},
                            {300, 240, 75, "THREE", 0, -1, -1, 3, 0, 0},
                            {380, 240, 75, "FOUR", 1, -1, 2, -1, 0, 0}};
CtlButtonGroup gGroup{{nullptr, CTL_BUTTON_GROUP}, 4, gGroupItems, GroupPicked};
CtlArea gArea{{nullptr, CTL_AREA}, 480, 220, 579, 259, AreaDraw, AreaClicked};
CtlButton gOk{{nullptr, CTL_BUTTON}, 490, 400, 90, "\x0bOK", CmdOk, 0xFF4F, -1, 0};

void LinkControls() {
  Control* order[] = {&gTitle, &gLabel, &gLine, &gFrame, &gRadioGroup, &gCheck, &gSwatches,
                      &gDynText, &gCountButton, &gTextField, &gNumberField, &gList, &gDial,
                      &gGroup, &gArea, &gOk};
  constexpr size_t n = sizeof order / sizeof order[0];
  for (size_t i = 0; i < n; ++i) order[i]->next = i + 1 < n ? order[i + 1] : nullptr;
  gDemo.x = 20;
  gDemo.y = 20;
  gDemo.width = 600;
  gDemo.height = 440;
  gDemo.controls = order[0];
}

// ---- The run around the dialog.
[[noreturn]] void Fail(const char* why) {
  Printf("dlgdemo: %s\n", why);
  HostExitProcess(1);
}
void QuitEarly(void*) { Fail("the run ended before the program was done"); }
[[noreturn]] void FatalRoutine(int32_t code) {
  Printf("dlgdemo: fatal exit %d\n", static_cast<int>(code));
  HostExitProcess(1);
}
void LogSound(int32_t id, int32_t pan, int32_t) {
  char text[40];
  std::snprintf(text, sizeof text, "effect %d pan %d", static_cast<int>(id), static_cast<int>(pan));
  HostLogEvent("sound", text);
}

// The GUI colours over a palette of our own: a grey ramp, a blue ramp
// (16..47) for the backdrop, white (255) for the cursor.
void SetPalette() {
  for (int32_t i = 0; i < 256; ++i) {
    const uint8_t grey = static_cast<uint8_t>(i / 4);
    uint8_t rgb[3] = {grey, grey, grey};
    if (i >= 16 && i < 48) {
      rgb[0] = 4;
      rgb[1] = static_cast<uint8_t>(8 + (i - 16) / 2);
      rgb[2] = static_cast<uint8_t>(20 + i - 16);
    }
    if (i == 255) rgb[0] = rgb[1] = rgb[2] = 63;
    gVidTable.setColour(i, rgb);
  }
  for (const GuiColourEntry& e : kGuiColourEntries) {
    const uint8_t rgb[3] = {e.red, e.green, e.blue};
    gVidTable.setColour(e.index, rgb);
  }
}

// Diagonal bands of the blue ramp: what the dialog must give back.
void PaintBackdrop() {
  gBackBuffer.pixels = static_cast<uint8_t*>(MemAlloc(GFX_SCREEN_WIDTH * GFX_SCREEN_HEIGHT));
  gBackBuffer.widthMinus1 = GFX_SCREEN_WIDTH - 1;
  gBackBuffer.heightMinus1 = GFX_SCREEN_HEIGHT - 1;
  gScreenView = {&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1};
  gCurView = &gScreenView;
  for (int32_t y = 0; y < GFX_SCREEN_HEIGHT; ++y)
    for (int32_t x = 0; x < GFX_SCREEN_WIDTH; ++x)
      gBackBuffer.pixels[y * GFX_SCREEN_WIDTH + x] = static_cast<uint8_t>(16 + ((x + y) / 8) % 32);
  gVidTable.putBitmap(&gBackBuffer, 0, 0, GFX_SCREEN_WIDTH - 1, GFX_SCREEN_HEIGHT - 1);
}

void WaitForKey(int32_t word) {
  for (;;) {
    InputEvent e;
    if (InpReadEvent(&e) != 0 && (e.kind & INP_EV_KEY) != 0 && static_cast<uint16_t>(e.key) == word)
      return;
  }
}

void PrintStates(int32_t result) {
  Printf("result %d\n", static_cast<int>(result));
  Printf("button count %d\n", static_cast<int>(gCount));
  Printf("check box %d\n", static_cast<int>(gChecked));
  Printf("radio %d\n", static_cast<int>(gRadio));
  Printf("text field \"%s\" caret %d\n", gText, static_cast<int>(gTextField.caret));
  Printf("number field \"%s\"\n", gNumber);
  Printf("list top %d selected %d picked %d\n", static_cast<int>(gList.top),
         static_cast<int>(gList.selected), static_cast<int>(gListPicked));
  Printf("dial reference %d linked %d\n", static_cast<int>(gDial.reference),
         gNumberField.dial == &gDial ? 1 : 0);
  Printf("group current %d picked %d\n", static_cast<int>(gGroup.current), static_cast<int>(gGroupPicked));
  Printf("area clicks %d\n", static_cast<int>(gAreaClicks));
  Printf("dynamic text \"%s\"\n", gCaption);
}

[[noreturn]] void Run(const char* gameDir, const char* driverFile) {
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  const std::string driver = std::string(gameDir) + "/DRV/" + driverFile;
  const HostInterface* host = HostLoadModule(driver.c_str());
  if (host == nullptr) {
    HostConsoleWrite("Missing\tor invalid Plexa driver\n");
    HostExitProcess(1);
  }
  HostBind(host);
  host->setQuitHandler(QuitEarly, nullptr);
  MemSetFreeQuery(host->freeMemory);
  FatalSetExitRoutine(FatalRoutine);
  VidBindDriver(host->video);
  gVidTable.enterMode();
  SetPalette();
  PaintBackdrop();

  char startDir[PATH_MAX];
  if (getcwd(startDir, sizeof startDir) == nullptr || chdir(gameDir) != 0) Fail("no game folder");
  const int32_t loaded = UiLoadGuiResources();
  if (chdir(startDir) != 0) Fail("the start folder is gone");
  if (loaded == 0) Fail("the GUI resources cannot be read");

  if (InpMouseInit() != -1) Fail("no mouse driver");
  InpSetFlags(0);
  InpFlushEvents();
  InpSetFlags(kInputFlags);
  InpSetCursor(CURSOR_ARROW, 255);
  DlgSetSoundRoutine(LogSound);
  DlgAreaClear();

  WaitForKey(kKeyEnter);
  LinkControls();
  const int32_t result = DlgRunModal(&gDemo);
  PrintStates(result);
  WaitForKey(kKeyEsc);
  gVidTable.leaveMode();
  HostExitProcess(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dlgdemo GAME_FOLDER [DRIVER_FILE]\n");
    return 2;
  }
  Run(argv[1], argc > 2 ? argv[2] : "HEADLESS.DLL");
}
