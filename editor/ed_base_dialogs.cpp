// The BASE screen's four dialogs: BASE DATA, AIRCRAFT, LOGISTICS and
// RADAR. Their number fields move through the step rules; OK writes the
// fields back to the base, CANCEL leaves it as it was.
#include <cstdio>
#include <cstdlib>

#include "core/world/db.h"
#include "core/world/world.h"
#include "editor/ed_base.h"
#include "editor/ed_controls.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "platform/ctl.h"

namespace {

constexpr int32_t kSfxCommand = 6, kCentre = 64;
constexpr int32_t kField3 = 26, kField6 = 50;
constexpr int32_t kKindPort = 1, kKindPortAirfield = 3, kKindNone = 4;
constexpr int32_t kTextBytes = 24;

// An index outside 0..kMaxBases - 1 falls back to base 0, so callers can use the reference without
// checking gEdBase first. The index is looked up afresh on every call.
Base& Current() { return gEdTail.bases[gEdBase >= 0 && gEdBase < kMaxBases ? gEdBase : 0]; }

Dialog* gOpen = nullptr;  // the dialog whose fields step

// The text buffer is the field's value while a dialog is open. Text that does not begin with a
// number reads as 0.
int32_t Read(const CtlField* f) { return std::atoi(f->buffer); }
// The size counts the terminator, so a field of size 4 shows at most three characters and one of
// size 7 at most six; longer numbers are cut.
void Write(CtlField* f, int32_t value) { std::snprintf(f->buffer, static_cast<size_t>(f->size), "%d", value); }

// The step callback receives the control and the step but no rule, so the rule is a template
// argument and each rule gets its own callback. The value makes the round trip text, number, rule,
// text.
template <int32_t (*Rule)(int32_t, int32_t)>
void Step(Control* control, int32_t step) {
  // A zero step leaves the text exactly as typed. The OK paths call the rules directly with step 0
  // when they want a typed number checked.
  if (step == 0) return;
  auto* f = static_cast<CtlField*>(control);
  Write(f, Rule(Read(f), step));
  if (gOpen != nullptr) gOpen->redraw = -1;
}

int32_t Run(Dialog* dialog) {
  // Step callbacks are not told which dialog they belong to, so it is published here for the
  // length of the modal run. Clearing it afterwards keeps a later step from marking a closed
  // dialog for redraw.
  gOpen = dialog;
  const int32_t result = DlgRunModal(dialog);
  gOpen = nullptr;
  return result;
}

int32_t Finish() {
  // This is done after CANCEL as well as OK, and the value returned is DLG_RESULT_OK in both
  // cases, so a caller cannot learn from it which button closed the dialog.
  gEdScreen = -1;
  return DLG_RESULT_OK;
}

CtlButton Ok(int32_t x, int32_t y, Control* next) { return {{next, CTL_BUTTON}, x, y, 58, "OK", CmdOk, 0, 0, 0}; }
CtlButton Cancel(int32_t x, int32_t y, Control* next) {
  return {{next, CTL_BUTTON}, x, y, 58, "CANCEL", CmdCancel, 0, 0, 0};
}

// BASE DATA.
char gGunText[4][kTextBytes], gVictoryText[kTextBytes];
// Unlike the radar radios, this one writes straight into the base while the dialog is still open.
// EdBaseDialog therefore keeps the old condition and puts it back on CANCEL.
int32_t RunwayValue(int32_t set, Control*, int32_t value) {
  if (set != 0) Current().airfieldDamage = static_cast<int8_t>(value);
  return Current().airfieldDamage;
}
RadioItem gRunwayItems[2] = {{22, 60, "UN-DAMAGED", 0, 0}, {22, 75, "DAMAGED", 0, 0}};
// Each control holds a pointer to the next, so a list is written from its last control to its
// first: OK ends the chain and the title bar, defined last, is the head given to the dialog.
CtlButton gDataOk = Ok(146, 154, nullptr);
CtlButton gDataCancel = Cancel(48, 154, &gDataOk);
CtlField gVictory{{&gDataCancel, CTL_NUMBER_FIELD}, 25, 110, kField6, 7, gVictoryText, Step<EdStepVictory>};
CtlFrame gVictoryFrame{{&gVictory, CTL_FRAME}, 15, 100, 110, 132, "Victory Points"};
CtlField gGun3{{&gVictoryFrame, CTL_NUMBER_FIELD}, 175, 120, kField3, 4, gGunText[3], Step<EdStepGuns>};
CtlField gGun2{{&gGun3, CTL_NUMBER_FIELD}, 175, 100, kField3, 4, gGunText[2], Step<EdStepGuns>};
CtlField gGun1{{&gGun2, CTL_NUMBER_FIELD}, 175, 80, kField3, 4, gGunText[1], Step<EdStepGuns>};
CtlField gGun0{{&gGun1, CTL_NUMBER_FIELD}, 175, 60, kField3, 4, gGunText[0], Step<EdStepGuns>};
// The order is that of Base::aaGuns, with 0 for V.Large down to 3 for SMALL; both the fill and the
// write-back in EdBaseDialog rely on it.
CtlField* const gGuns[4] = {&gGun0, &gGun1, &gGun2, &gGun3};
CtlLabel gGunLabel3{{&gGun0, CTL_LABEL}, 127, 122, "SMALL", 0, 0};
CtlLabel gGunLabel2{{&gGunLabel3, CTL_LABEL}, 127, 102, "Medium", 0, 0};
CtlLabel gGunLabel1{{&gGunLabel2, CTL_LABEL}, 127, 82, "Large", 0, 0};
CtlLabel gGunLabel0{{&gGunLabel1, CTL_LABEL}, 127, 62, "V.Large", 0, 0};
CtlFrame gGunFrame{{&gGunLabel0, CTL_FRAME}, 120, 50, 220, 140, "AA GUNS"};
CtlRadioGroup gRunwayRadio{{&gGunFrame, CTL_RADIO_GROUP}, 2, gRunwayItems, RunwayValue};
CtlFrame gRunwayFrame{{&gRunwayRadio, CTL_FRAME}, 15, 50, 110, 92, "Runway"};
CtlTitleBar gDataTitle{{&gRunwayFrame, CTL_TITLE_BAR}, "BASE DATA", nullptr};

// AIRCRAFT: the type fields show names and step through the types that
// suit the base; the count fields step within the hangar.
int32_t gTypeNumber[8];  // type + 1, 0 none
char gTypeText[8][kTextBytes], gCountText[8][kTextBytes];
CtlField gTypeFields[8], gCountFields[8];

// Brings the visible name into line with gTypeNumber[k], and must be called after each change to
// that number. The name is cut to 22 characters to fit the 24-byte buffer.
void ShowType(int32_t k) {
  const Base& b = Current();
  std::snprintf(gTypeText[k], kTextBytes, "%.22s",
                gTypeNumber[k] == 0 ? "NONE" : EdAircraftName(b.nation, gTypeNumber[k] - 1));
  // A slot without an aircraft type has nothing to count, so its count field is disabled until a
  // type is chosen.
  gCountFields[k].disabled = gTypeNumber[k] == 0 ? -1 : 0;
}

void StepType(Control* control, int32_t step) {
  if (step == 0) return;
  // The slot number comes from the control's position in the array, so this callback may only be
  // attached to elements of gTypeFields. StepCount does the same with gCountFields.
  const auto k = static_cast<int32_t>(static_cast<CtlField*>(control) - gTypeFields);
  const Base& b = Current();
  // A nation outside the table gives a type count of 0 instead of reading past gAircraftTypeCount.
  const int32_t n = b.nation >= 0 && b.nation < kNationCount ? gAircraftTypeCount[b.nation] : 0;
  gTypeNumber[k] = EdStepAircraftType(b, gTypeNumber[k], step, n);
  ShowType(k);
  if (gOpen != nullptr) gOpen->redraw = -1;
}

void StepCount(Control* control, int32_t step) {
  if (step == 0) return;
  const auto k = static_cast<int32_t>(static_cast<CtlField*>(control) - gCountFields);
  int32_t counts[8];
  // The rule needs all eight counts as well as the hangar size, and they are taken from the
  // fields, so changes not yet confirmed with OK count towards the limit.
  for (int32_t i = 0; i < 8; ++i) counts[i] = Read(&gCountFields[i]);
  Write(&gCountFields[k], EdStepAircraftCount(counts, k, step, EdBaseHangar(Current())));
  if (gOpen != nullptr) gOpen->redraw = -1;
}
CtlButton gAirOk = Ok(146, 204, nullptr);
CtlButton gAirCancel = Cancel(48, 204, &gAirOk);
CtlTitleBar gAirTitle{{nullptr, CTL_TITLE_BAR}, "AIRCRAFT", nullptr};

// LOGISTICS.
char gStoreText[8][kTextBytes];
CtlLabel gStoreLabels[8];
CtlField gStores[8];  // troops, supplies, fuel on base; the three per day; enemy troops, supplies
CtlFrame gOnBaseFrame{{nullptr, CTL_FRAME}, 20, 50, 140, 120, "ON BASE"};
CtlFrame gDailyFrame{{nullptr, CTL_FRAME}, 150, 50, 280, 120, "REPLACEMENTS PER DAY"};
CtlFrame gEnemyFrame{{nullptr, CTL_FRAME}, 20, 130, 140, 190, "ENEMY FORCES:"};
CtlButton gLogOk = Ok(166, 214, nullptr);
CtlButton gLogCancel = Cancel(68, 214, &gLogOk);
CtlTitleBar gLogTitle{{nullptr, CTL_TITLE_BAR}, "LOGISTICS", nullptr};

// RADAR.
RadioItem gSurfaceItems[3] = {{35, 50, "NONE", 0, 0}, {35, 65, "PRIMITIVE", 0, 0}, {35, 80, "ADVANCED", 0, 0}};
RadioItem gAirItems[3] = {{35, 110, "NONE", 0, 0}, {35, 125, "PRIMITIVE", 0, 0}, {35, 140, "ADVANCED", 0, 0}};
int32_t SurfaceValue(int32_t set, Control*, int32_t value) {
  // The choice stays in the shared working values until OK, so CANCEL needs no undo. AirValue uses
  // the second value in the same way.
  if (set != 0) gEdDlgScratch[0] = value;
  return gEdDlgScratch[0];
}
int32_t AirValue(int32_t set, Control*, int32_t value) {
  if (set != 0) gEdDlgScratch[1] = value;
  return gEdDlgScratch[1];
}
CtlButton gRadarOk = Ok(72, 175, nullptr);
CtlButton gRadarCancel = Cancel(10, 175, &gRadarOk);
CtlRadioGroup gAirRadio{{&gRadarCancel, CTL_RADIO_GROUP}, 3, gAirItems, AirValue};
CtlFrame gAirRadarFrame{{&gAirRadio, CTL_FRAME}, 20, 100, 120, 155, "Air"};
CtlRadioGroup gSurfaceRadio{{&gAirRadarFrame, CTL_RADIO_GROUP}, 3, gSurfaceItems, SurfaceValue};
CtlFrame gSurfaceFrame{{&gSurfaceRadio, CTL_FRAME}, 20, 40, 120, 95, "Surface"};
CtlTitleBar gRadarTitle{{&gSurfaceFrame, CTL_TITLE_BAR}, "RADAR", nullptr};

// Links the control lists once, at start.
bool Build() {
  Control* air[1 + 16 + 2];
  int32_t n = 0;
  air[n++] = &gAirTitle;
  for (int32_t k = 0; k < 8; ++k) {
    // The field shows a name although it is a number field: StepType works from gTypeNumber and
    // never parses this text. Rows are 20 pixels apart, so slot 0 is at y 40 and slot 7 at y 180.
    gTypeFields[k] = {{nullptr, CTL_NUMBER_FIELD}, 30, 40 + 20 * k, 115, kTextBytes, gTypeText[k], StepType};
    gCountFields[k] = {{nullptr, CTL_NUMBER_FIELD}, 180, 40 + 20 * k, kField3, 4, gCountText[k], StepCount};
    air[n++] = &gTypeFields[k];
    air[n++] = &gCountFields[k];
  }
  air[n++] = &gAirCancel;
  // The array holds 18 entries here, the title, sixteen fields and CANCEL; OK is passed separately
  // as the end of the list.
  EdLinkControls(air, n, &gAirOk);
  gEdBaseAircraftDialog.controls = air[0];

  constexpr const char* kLabels[3] = {"Troops", "Supplies", "Fuel"};
  // These tables share the index of gStores: 0..2 fill the ON BASE frame, 3..5 the daily frame and
  // 6..7 the enemy frame.
  constexpr int32_t kX[8] = {75, 75, 75, 215, 215, 215, 75, 75};
  constexpr int32_t kY[8] = {60, 80, 100, 60, 80, 100, 140, 160};
  constexpr int32_t kLabelX[8] = {25, 25, 25, 155, 155, 155, 25, 25};
  Control* log[1 + 3 + 16 + 1];
  n = 0;
  log[n++] = &gLogTitle;
  log[n++] = &gOnBaseFrame;
  log[n++] = &gDailyFrame;
  log[n++] = &gEnemyFrame;
  for (int32_t i = 0; i < 8; ++i) {
    // Maps a field to its label and rule: 0 troops, 1 supplies, 2 fuel. Field 4 gives 4 % 3 = 1,
    // daily supplies, and field 7 gives 7 - 6 = 1, enemy supplies.
    const int32_t kind = i < 6 ? i % 3 : i - 6;
    gStoreLabels[i] = {{nullptr, CTL_LABEL}, kLabelX[i], kY[i] + 2, kLabels[kind], 0, 0};
    gStores[i] = {{nullptr, CTL_NUMBER_FIELD}, kX[i], kY[i], kField6, 7, gStoreText[i],
                  kind == 0 ? Step<EdStepTroops> : Step<EdStepStores>};
    log[n++] = &gStoreLabels[i];
    log[n++] = &gStores[i];
  }
  log[n++] = &gLogCancel;
  EdLinkControls(log, n, &gLogOk);
  gEdBaseLogisticsDialog.controls = log[0];
  return true;
}

}  // namespace

Dialog gEdBaseDataDialog{170, 60, 260, 180, &gDataTitle, nullptr, nullptr};
// This dialog and the logistics one start without controls; Build fills in the list heads once the
// field arrays have been set up.
Dialog gEdBaseAircraftDialog{170, 60, 260, 230, nullptr, nullptr, nullptr};
Dialog gEdBaseLogisticsDialog{170, 60, 300, 240, nullptr, nullptr, nullptr};
Dialog gEdBaseRadarDialog{170, 60, 140, 200, &gRadarTitle, nullptr, nullptr};

// Enables everything first and then disables by port kind, so flags from a previously shown base
// do not linger. The dialog functions do not call this themselves and use the flags as the last
// call left them.
void EdBaseDialogsEnable(const Base& b) {
  for (RadioItem& item : gRunwayItems) item.disabled = 0;
  for (CtlField& f : gStores) f.disabled = 0;
  if (b.portKind == kKindPort || b.portKind == kKindNone)
    for (RadioItem& item : gRunwayItems) item.disabled = -1;
  // Entries 2 and 5 are the fuel on base and the daily fuel, open only for the two kinds with a
  // port.
  if (b.portKind != kKindPort && b.portKind != kKindPortAirfield) gStores[2].disabled = gStores[5].disabled = -1;
}

int32_t EdBaseDialog(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  Base& b = Current();
  // Taken before the dialog runs because RunwayValue changes the base at once.
  const int8_t condition = b.airfieldDamage;
  for (int32_t k = 0; k < 4; ++k) Write(gGuns[k], b.aaGuns[k]);
  Write(&gVictory, b.victoryPoints);
  if (Run(&gEdBaseDataDialog) == DLG_RESULT_OK) {
    // Step 0 sends a typed number through the same rule as the step buttons before it is narrowed
    // to 16 bits.
    for (int32_t k = 0; k < 4; ++k) b.aaGuns[k] = static_cast<int16_t>(EdStepGuns(Read(gGuns[k]), 0));
    b.victoryPoints = EdStepVictory(Read(&gVictory), 0);
  } else {
    b.airfieldDamage = condition;
  }
  return Finish();
}

int32_t EdBaseAircraftDialog(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  Base& b = Current();
  for (int32_t k = 0; k < 8; ++k) {
    const AircraftSlot slot = b.aircraft[k];
    Write(&gCountFields[k], slot.assigned);
    // The base stores 255 for an empty slot, while the dialog counts from 1 and keeps 0 for none:
    // stored type 3 becomes 4, and OK turns it back into 3.
    gTypeNumber[k] = slot.type == 255 ? 0 : slot.type + 1;
    ShowType(k);
  }
  // The type fields hold names, not digits, so gEdSpinOnly is set for this dialog alone; the
  // previous value is restored as soon as it closes.
  const int32_t spinOnly = gEdSpinOnly;
  gEdSpinOnly = 1;
  const int32_t result = Run(&gEdBaseAircraftDialog);
  gEdSpinOnly = spinOnly;
  // The loop also runs after CANCEL. Type and assigned count then keep their stored values, but
  // inHangar is set to the assigned count either way.
  for (int32_t k = 0; k < 8; ++k) {
    AircraftSlot slot = b.aircraft[k];
    if (result == DLG_RESULT_OK) {
      slot.assigned = static_cast<int16_t>(Read(&gCountFields[k]));
      slot.type = static_cast<uint8_t>(gTypeNumber[k] - 1);  // none (0) becomes 255
    }
    slot.inHangar = slot.assigned;
    b.aircraft[k] = slot;
  }
  return Finish();
}

int32_t EdBaseLogisticsDialog(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  Base& b = Current();
  // The order must match gStores and the write-back below, since the values are paired with the
  // fields by index alone.
  const int32_t values[8] = {b.troops, b.supplies, b.fuel, b.dailyTroops, b.dailySupplies,
                             b.dailyFuel, b.landedTroops, b.landedSupplies};
  for (int32_t i = 0; i < 8; ++i) Write(&gStores[i], values[i]);
  // The enemy fields are open only while ground combat is 1. This is set on each opening and
  // overrides what EdBaseDialogsEnable left in these two.
  gStores[6].disabled = gStores[7].disabled = b.groundCombat == 1 ? 0 : -1;
  if (Run(&gEdBaseLogisticsDialog) == DLG_RESULT_OK) {
    // A typed value is kept within its field's limits.
    auto troops = [](const CtlField& f) { return EdStepTroops(Read(&f), 0); };
    auto stores = [](const CtlField& f) { return EdStepStores(Read(&f), 0); };
    b.troops = troops(gStores[0]);
    b.supplies = stores(gStores[1]);
    b.fuel = stores(gStores[2]);
    b.dailyTroops = troops(gStores[3]);
    b.dailySupplies = stores(gStores[4]);
    b.dailyFuel = stores(gStores[5]);
    b.landedTroops = troops(gStores[6]);
    b.landedSupplies = stores(gStores[7]);
  }
  return Finish();
}

int32_t EdBaseRadarDialog(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  Base& b = Current();
  // The base stores -1 for none, 0 for primitive and 1 for advanced, while the radio items count
  // from 0. A stored 1 selects item 2, and OK writes 2 - 1 = 1 back.
  gEdDlgScratch[0] = b.surfaceRadar + 1;
  gEdDlgScratch[1] = b.airRadar + 1;
  if (Run(&gEdBaseRadarDialog) == DLG_RESULT_OK) {
    b.surfaceRadar = gEdDlgScratch[0] - 1;
    b.airRadar = gEdDlgScratch[1] - 1;
  }
  return Finish();
}

namespace {
// Placed last because objects in one file are initialised in order of definition: the buttons and
// dialogs above must be complete before Build links them and sets the list heads.
const bool gLinked = Build();
}  // namespace
