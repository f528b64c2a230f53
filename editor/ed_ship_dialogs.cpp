// The SHIP screen's dialogs: SETUP (where the ship starts), AIRCRAFT, CARGO
// and RADAR. Their number fields move through the step rules; OK writes
// them back to the ship.
#include <cstdio>
#include <cstdlib>

#include "core/world/db.h"
#include "core/world/world.h"
#include "editor/ed_base.h"
#include "editor/ed_class.h"
#include "editor/ed_controls.h"
#include "editor/ed_frame.h"
#include "editor/ed_main.h"
#include "editor/ed_scen.h"
#include "editor/ed_screen.h"
#include "editor/ed_ship.h"
#include "editor/ed_tf.h"
#include "platform/ctl.h"

namespace {

constexpr int32_t kSfxCommand = 6, kCentre = 64;
constexpr int32_t kTextBytes = 24;
// The values are the positions of the items in gLocationItems, so both must keep the same order.
enum Location : int32_t { AT_SEA, IN_PORT, IN_TRANSIT };

// Null when nothing is selected or the side is empty, where the last slot is -1.
ScenarioShip* Current() {
  if (gEdShip < 0 || gEdShip > gEdSideRange[gEdSide][1]) return nullptr;
  return &gEdShips[gEdSide][gEdShip];
}

// atoi gives 0 for an empty or non-numeric text, so a blank field counts as 0.
int32_t Read(const CtlField* f) { return std::atoi(f->buffer); }
// The field's size includes the closing zero. A field of size 4 holds up to 999; a longer number
// would be cut to its first three digits and read back as a smaller one.
void Write(CtlField* f, int32_t value) { std::snprintf(f->buffer, static_cast<size_t>(f->size), "%d", value); }

// Used after OK and CANCEL alike: the -1 has the screen entered again, so the panel shows the ship
// as it is now.
int32_t Finish() {
  gEdScreen = -1;
  return DLG_RESULT_OK;
}

CtlButton Ok(int32_t x, int32_t y) { return {{nullptr, CTL_BUTTON}, x, y, 58, "OK", CmdOk, 0, 0, 0}; }
CtlButton Cancel(int32_t x, int32_t y) { return {{nullptr, CTL_BUTTON}, x, y, 58, "CANCEL", CmdCancel, 0, 0, 0}; }

// SETUP.
int32_t gLocation = AT_SEA, gPort = -1, gArrival = -1, gTf = -1;
char gPortText[kTextBytes], gArrivalText[8], gTfText[kTextBytes];
CtlField gPortField, gArrivalField, gTfField;
// Brings texts and fields in line with the working values and has to follow every change to them.
// The task force can be stepped only at sea and the arrival day only in transit. gPort and gTf
// must be negative or valid indices, as they are used without a range test.
void ShowSetup() {
  if (gPort < 0) std::snprintf(gPortText, sizeof gPortText, "NONE");
  else std::snprintf(gPortText, sizeof gPortText, "%.22s", gEdTail.bases[gPort].name);
  std::snprintf(gArrivalText, sizeof gArrivalText, "%d", static_cast<int>(gArrival));
  if (gTf < 0) std::snprintf(gTfText, sizeof gTfText, "NONE");
  else std::snprintf(gTfText, sizeof gTfText, "%.22s", gEdTail.taskForces[gEdSide][gTf].name);
  gTfField.disabled = gLocation == AT_SEA ? 0 : -1;
  gArrivalField.disabled = gLocation == IN_TRANSIT ? 0 : -1;
  gEdShipSetupDialog.redraw = -1;
}
int32_t LocationValue(int32_t set, Control*, int32_t value) {
  // With set 0 this only reports the location. Choosing the item that is already active changes
  // nothing, so an arrival day stepped earlier is kept.
  if (set != 0 && value != gLocation) {
    gLocation = value;
    // Going from sea to transit starts the arrival at day 1 and drops the task force; going back
    // to sea sets the arrival to -1.
    gArrival = value == AT_SEA ? -1 : 1;
    if (value != AT_SEA) gTf = -1;
    ShowSetup();
  }
  return gLocation;
}
void StepPort(Control*, int32_t step) {
  if (step == 0) return;
  gPort = EdStepPort(gPort, step);
  ShowSetup();
}
void StepArrival(Control*, int32_t step) {
  if (step == 0) return;
  gArrival = EdStepArrival(gArrival, step);
  ShowSetup();
}
void StepTf(Control*, int32_t step) {
  if (step == 0) return;
  gTf = EdStepTfField(gTf, step);
  ShowSetup();
}
RadioItem gLocationItems[3] = {{35, 50, "AT SEA", 0, 0}, {35, 65, "IN PORT", 0, 0}, {35, 80, "IN TRANSIT", 0, 0}};
CtlTitleBar gSetupTitle{{nullptr, CTL_TITLE_BAR}, "SETUP", nullptr};
CtlFrame gLocationFrame{{nullptr, CTL_FRAME}, 20, 40, 140, 95, "Location"};
CtlRadioGroup gLocationRadio{{nullptr, CTL_RADIO_GROUP}, 3, gLocationItems, LocationValue};
CtlFrame gPortFrame{{nullptr, CTL_FRAME}, 160, 45, 280, 85, "Port"};
CtlFrame gArrivalFrame{{nullptr, CTL_FRAME}, 20, 105, 140, 145, "Arrival Day"};
CtlFrame gTfFrame{{nullptr, CTL_FRAME}, 160, 105, 280, 145, "TF"};
CtlButton gSetupCancel = Cancel(68, 154), gSetupOk = Ok(166, 154);

// AIRCRAFT.
int32_t gTypeNumber[8];
char gTypeText[8][kTextBytes], gCountText[8][8];
CtlField gTypeFields[8], gCountFields[8];
CtlTitleBar gAirTitle{{nullptr, CTL_TITLE_BAR}, "AIRCRAFT", nullptr};
CtlButton gAirCancel = Cancel(48, 204), gAirOk = Ok(146, 204);

// Carriers take carrier aircraft, other ships the aircraft other ships carry.
bool Suits(int32_t type) {
  const Ship& cls = gEdClass.tmpl;
  // Both indices are tested before the table is read. A class without a valid nation therefore
  // suits no aircraft.
  if (cls.nation < 0 || cls.nation >= kNationCount || type < 0 || type >= gAircraftTypeCount[cls.nation]) return false;
  return gAircraftTypes[cls.nation][type].carrierUse == (cls.type == SHIPTYPE_CV ? 2 : 1);
}
void ShowType(int32_t k) {
  std::snprintf(gTypeText[k], kTextBytes, "%.22s",
                gTypeNumber[k] == 0 ? "NONE" : EdAircraftName(gEdClass.tmpl.nation, gTypeNumber[k] - 1));
  // A slot without a type has no count to step, so its count field is disabled until a type is
  // chosen.
  gCountFields[k].disabled = gTypeNumber[k] == 0 ? -1 : 0;
}
// Moves a slot to the next aircraft that suits the ship, passing through NONE. The numbers form a
// ring from 0 to n: with n = 5, a step up from 5 gives 6 and wraps to 0, and a step down from 0
// gives -1 and wraps to 5.
void StepType(Control* control, int32_t step) {
  if (step == 0) return;
  // The slot is the control's position in gTypeFields, so this handler works only for elements of
  // that array.
  const auto k = static_cast<int32_t>(static_cast<CtlField*>(control) - gTypeFields);
  const int32_t nation = gEdClass.tmpl.nation;
  // A nation out of range gives n = 0, which leaves NONE as the one possible choice.
  const int32_t n = nation >= 0 && nation < kNationCount ? gAircraftTypeCount[nation] : 0;
  auto wrap = [&](int32_t t) { return t < 0 ? n : (t > n ? 0 : t); };
  int32_t t = wrap(gTypeNumber[k] + step);
  // Unsuitable types are skipped, while 0 is accepted without asking Suits. The limit on tries
  // ends the loop whatever the step; with steps of one, NONE is reached before it.
  for (int32_t tries = 0; t != 0 && !Suits(t - 1) && tries <= n; ++tries) t = wrap(t + step);
  gTypeNumber[k] = t;
  ShowType(k);
  gEdShipAircraftDialog.redraw = -1;
}
void StepCount(Control* control, int32_t step) {
  if (step == 0) return;
  const auto k = static_cast<int32_t>(static_cast<CtlField*>(control) - gCountFields);
  int32_t counts[8];
  // All eight counts are read, not just the stepped one, because the slots share one hangar and
  // the step rule needs the other counts to apply its capacity.
  for (int32_t i = 0; i < 8; ++i) counts[i] = Read(&gCountFields[i]);
  Write(&gCountFields[k], EdStepAircraftCount(counts, k, step, gEdClass.tmpl.hangarCapacity));
  gEdShipAircraftDialog.redraw = -1;
}

// CARGO.
char gTroopsText[8], gSuppliesText[8], gFuelText[12], gCapacityText[12];
CtlField gTroops, gSupplies, gFuel;
void StepTroops(Control*, int32_t step) {
  if (step == 0) return;
  // Troops and supplies share the cargo capacity, so each step rule also gets the other amount as
  // the dialog shows it now, not as the ship has it stored.
  Write(&gTroops, EdStepCargoTroops(Read(&gTroops), Read(&gSupplies), gEdClass.tmpl.cargoCapacity, step));
  gEdShipCargoDialog.redraw = -1;
}
void StepSupplies(Control*, int32_t step) {
  if (step == 0) return;
  Write(&gSupplies, EdStepCargoSupplies(Read(&gSupplies), Read(&gTroops), gEdClass.tmpl.cargoCapacity, step));
  gEdShipCargoDialog.redraw = -1;
}
void StepFuel(Control*, int32_t step) {
  if (step == 0) return;
  // Fuel has a capacity of its own and does not count against the cargo.
  Write(&gFuel, EdStepShipFuel(Read(&gFuel), static_cast<int32_t>(gEdClass.tmpl.fuelCapacity), step));
  gEdShipCargoDialog.redraw = -1;
}
const char* CapacityText(Control*) {
  std::snprintf(gCapacityText, sizeof gCapacityText, "%d", static_cast<int>(gEdClass.tmpl.cargoCapacity));
  return gCapacityText;
}
CtlTitleBar gCargoTitle{{nullptr, CTL_TITLE_BAR}, "CARGO", nullptr};
CtlFrame gCargoFrame{{nullptr, CTL_FRAME}, 20, 40, 150, 130, "ON BOARD"};
CtlLabel gTroopsLabel{{nullptr, CTL_LABEL}, 28, 52, "Troops", 0, 0};
CtlLabel gSuppliesLabel{{nullptr, CTL_LABEL}, 28, 72, "Supplies", 0, 0};
CtlLabel gCapacityLabel{{nullptr, CTL_LABEL}, 28, 92, "CAPACITY", 0, 0};
CtlDynamicText gCapacity{{nullptr, CTL_DYNAMIC_TEXT}, 85, 92, 140, 100, CapacityText, 0, 0, CTL_ALIGN_LEFT};
CtlLabel gFuelLabel{{nullptr, CTL_LABEL}, 28, 112, "Fuel", 0, 0};
CtlButton gCargoCancel = Cancel(28, 144), gCargoOk = Ok(106, 144);

// RADAR.
RadioItem gRadarItems[3][3] = {
    {{35, 50, "NONE", 0, 0}, {35, 65, "PRIMITIVE", 0, 0}, {35, 80, "ADVANCED", 0, 0}},
    {{35, 110, "NONE", 0, 0}, {35, 125, "PRIMITIVE", 0, 0}, {35, 140, "ADVANCED", 0, 0}},
    {{35, 170, "NONE", 0, 0}, {35, 185, "PRIMITIVE", 0, 0}, {35, 200, "ADVANCED", 0, 0}}};
int32_t gRadarValue[3];
// One function per radar kind, so each radio group reaches its own element of gRadarValue without
// having to look at the control passed in.
template <int32_t Kind>
int32_t RadarValue(int32_t set, Control*, int32_t value) {
  if (set != 0) gRadarValue[Kind] = value;
  return gRadarValue[Kind];
}
CtlTitleBar gRadarTitle{{nullptr, CTL_TITLE_BAR}, "RADAR", nullptr};
CtlFrame gRadarFrames[3] = {{{nullptr, CTL_FRAME}, 20, 40, 120, 95, "Surface"},
                            {{nullptr, CTL_FRAME}, 20, 100, 120, 155, "Air"},
                            {{nullptr, CTL_FRAME}, 20, 160, 120, 215, "Fire Control"}};
CtlRadioGroup gRadarRadios[3] = {{{nullptr, CTL_RADIO_GROUP}, 3, gRadarItems[0], RadarValue<0>},
                                 {{nullptr, CTL_RADIO_GROUP}, 3, gRadarItems[1], RadarValue<1>},
                                 {{nullptr, CTL_RADIO_GROUP}, 3, gRadarItems[2], RadarValue<2>}};
CtlButton gRadarCancel = Cancel(10, 225), gRadarOk = Ok(72, 225);

// Fills in the number fields and chains the controls of the four dialogs. Each field gets the
// buffer and step function it works with; the sizes given here are also the limits Write obeys, so
// they must not exceed the buffers.
bool Build() {
  gPortField = {{nullptr, CTL_NUMBER_FIELD}, 170, 55, 95, kTextBytes, gPortText, StepPort};
  gArrivalField = {{nullptr, CTL_NUMBER_FIELD}, 45, 120, 26, 4, gArrivalText, StepArrival};
  gTfField = {{nullptr, CTL_NUMBER_FIELD}, 170, 120, 95, kTextBytes, gTfText, StepTf};
  Control* setup[] = {&gSetupTitle, &gLocationFrame, &gLocationRadio, &gPortFrame, &gPortField, &gArrivalFrame,
                      &gArrivalField, &gTfFrame, &gTfField, &gSetupCancel, &gSetupOk};
  EdLinkControls(setup, 11, nullptr);
  gEdShipSetupDialog.controls = setup[0];

  // Title, eight pairs of fields and two buttons: 19 entries, all used.
  Control* air[1 + 16 + 2];
  int32_t n = 0;
  air[n++] = &gAirTitle;
  for (int32_t k = 0; k < 8; ++k) {
    // Slots are 20 apart, from 40 for the first to 40 + 20 * 7 = 180 for the eighth, just above
    // the buttons at 204.
    gTypeFields[k] = {{nullptr, CTL_NUMBER_FIELD}, 30, 40 + 20 * k, 115, kTextBytes, gTypeText[k], StepType};
    gCountFields[k] = {{nullptr, CTL_NUMBER_FIELD}, 180, 40 + 20 * k, 26, 4, gCountText[k], StepCount};
    air[n++] = &gTypeFields[k];
    air[n++] = &gCountFields[k];
  }
  air[n++] = &gAirCancel;
  air[n++] = &gAirOk;
  EdLinkControls(air, n, nullptr);
  gEdShipAircraftDialog.controls = air[0];

  gTroops = {{nullptr, CTL_NUMBER_FIELD}, 85, 50, 44, 6, gTroopsText, StepTroops};
  gSupplies = {{nullptr, CTL_NUMBER_FIELD}, 85, 70, 44, 6, gSuppliesText, StepSupplies};
  gFuel = {{nullptr, CTL_NUMBER_FIELD}, 85, 110, 44, 8, gFuelText, StepFuel};
  Control* cargo[] = {&gCargoTitle, &gCargoFrame, &gTroopsLabel, &gTroops, &gSuppliesLabel, &gSupplies,
                      &gCapacityLabel, &gCapacity, &gFuelLabel, &gFuel, &gCargoCancel, &gCargoOk};
  EdLinkControls(cargo, 12, nullptr);
  gEdShipCargoDialog.controls = cargo[0];

  Control* radar[] = {&gRadarTitle, &gRadarFrames[0], &gRadarRadios[0], &gRadarFrames[1], &gRadarRadios[1],
                      &gRadarFrames[2], &gRadarRadios[2], &gRadarCancel, &gRadarOk};
  EdLinkControls(radar, 9, nullptr);
  gEdShipRadarDialog.controls = radar[0];
  return true;
}

// A task force that its flagship leaves is dissolved.
void Dissolve(int32_t t) {
  TaskForce tf = gEdTail.taskForces[gEdSide][t];
  tf.flagship = -1;
  gEdTail.taskForces[gEdSide][t] = tf;
  for (int32_t k = 0; k <= gEdSideRange[gEdSide][1]; ++k)
    if (gEdShips[gEdSide][k].taskForce == t) gEdShips[gEdSide][k].taskForce = -1;
}

}  // namespace

Dialog gEdShipSetupDialog{170, 60, 300, 180, nullptr, nullptr, nullptr};
Dialog gEdShipAircraftDialog{170, 60, 260, 230, nullptr, nullptr, nullptr};
Dialog gEdShipCargoDialog{170, 60, 180, 170, nullptr, nullptr, nullptr};
Dialog gEdShipRadarDialog{170, 60, 140, 250, nullptr, nullptr, nullptr};

// Works out where the ship starts now, lets the dialog change working copies and writes them back
// on OK. A flagship that is put in port or in transit dissolves its task force.
int32_t EdShipSetup(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  ScenarioShip* s = Current();
  if (s == nullptr) return Finish();
  // The three values decide the location. Base 3 with arrival 0 is IN PORT, base 3 with arrival 5
  // is IN TRANSIT, and base -1 with arrival 0 or -1 is AT SEA.
  const int32_t b = s->base, a = s->arrivalDelay, t = s->taskForce;
  // A ship at sea carries arrival -1: it starts AT SEA, not IN TRANSIT.
  gLocation = a != 0 && !(b == -1 && a == -1) ? IN_TRANSIT : (b != -1 ? IN_PORT : AT_SEA);
  gArrival = a;
  gPort = b;
  gTf = -1;
  if (gLocation == AT_SEA) {
    gArrival = -1;
    // A ship at sea without a task force is offered the first one in use.
    gTf = t >= 0 ? t : EdTfFirstInUse();
    // A ship at sea has no port, but one is prepared so that switching to IN PORT shows a base of
    // the side at once.
    if (gPort == -1) gPort = EdBaseFirstOfSide(gEdSide);
  } else if (gLocation == IN_TRANSIT && gPort == -1) {
    gPort = EdBaseFirstOfSide(gEdSide);
  }
  ShowSetup();
  // Changed only for the time the dialog runs and restored before the result is looked at, so
  // CANCEL restores it too.
  const int32_t spinOnly = gEdSpinOnly;
  gEdSpinOnly = 1;
  const int32_t result = DlgRunModal(&gEdShipSetupDialog);
  gEdSpinOnly = spinOnly;
  if (result != DLG_RESULT_OK) return Finish();
  ScenarioShip ship = *s;
  if (gLocation == AT_SEA) {
    ship.base = -1;
    ship.arrivalDelay = -1;
    ship.taskForce = static_cast<int16_t>(gTf);
  } else {
    ship.base = static_cast<int8_t>(gPort);
    // In port the stored delay must be 0, while LocationValue leaves gArrival at 1 for that
    // choice, so the working value is used only in transit.
    ship.arrivalDelay = static_cast<int16_t>(gLocation == IN_PORT ? 0 : gArrival);
    if (t >= 0 && t < kTaskForcesPerSide) {
      if (gEdTf == t) gEdTf = -1;
      // The ship is stored before Dissolve runs. The copy still names task force t, and storing it
      // afterwards would undo the clearing that Dissolve does in the ship's slot.
      if (gEdTail.taskForces[gEdSide][t].flagship == gEdShip) {
        *s = ship;
        Dissolve(t);
        return Finish();
      }
    }
  }
  *s = ship;
  return Finish();
}

int32_t EdShipAircraftDialog(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  ScenarioShip* s = Current();
  if (s == nullptr) return Finish();
  for (int32_t k = 0; k < 8; ++k) {
    const ScenarioAircraft a = s->aircraft[k];
    Write(&gCountFields[k], a.count);
    // The record marks an empty slot with 255 and the dialog with 0; other types move up by one.
    gTypeNumber[k] = a.type == 255 ? 0 : a.type + 1;
    // Sets the type's text and also whether the count field can be used, so it has to run for
    // every slot before the dialog opens.
    ShowType(k);
  }
  const int32_t spinOnly = gEdSpinOnly;
  gEdSpinOnly = 1;
  const int32_t result = DlgRunModal(&gEdShipAircraftDialog);
  gEdSpinOnly = spinOnly;
  if (result == DLG_RESULT_OK) {
    for (int32_t k = 0; k < 8; ++k) {
      // Starts from the stored record so that only count and type change.
      ScenarioAircraft a = s->aircraft[k];
      a.count = static_cast<int16_t>(Read(&gCountFields[k]));
      a.type = static_cast<uint8_t>(gTypeNumber[k] - 1);  // none (0) becomes 255
      s->aircraft[k] = a;
    }
  }
  return Finish();
}

int32_t EdShipCargoDialog(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  ScenarioShip* s = Current();
  if (s == nullptr) return Finish();
  // -1 (the class's default load) shows as 0 and stays -1 unless edited.
  const int32_t troops = s->troops < 0 ? 0 : s->troops, supplies = s->supplies < 0 ? 0 : s->supplies;
  const int32_t fuel = s->fuel < 0 ? 0 : s->fuel;
  Write(&gTroops, troops);
  Write(&gSupplies, supplies);
  Write(&gFuel, fuel);
  if (DlgRunModal(&gEdShipCargoDialog) == DLG_RESULT_OK) {
    // Compared with the amounts first shown, not with the stored ones. Troops and supplies are
    // written as a pair: if both were -1 and troops become 50, the ship gets 50 and 0.
    if (Read(&gTroops) != troops || Read(&gSupplies) != supplies) {
      s->troops = Read(&gTroops);
      s->supplies = Read(&gSupplies);
    }
    // Fuel is judged on its own, so a change of cargo leaves a fuel of -1 in place.
    if (Read(&gFuel) != fuel) s->fuel = Read(&gFuel);
  }
  return Finish();
}

int32_t EdShipRadarDialog(Control*) {
  EdPlaySound(kSfxCommand, kCentre, 0);
  if (Current() == nullptr) return Finish();
  // Same place in all three radar rows: side 1, slot 3 is 200 + 3 = 203.
  const int32_t at = gEdSide * kRadarBytesPerSide + gEdShip;
  // Grades -1 to 1 become radio items 0 to 2 here, and OK takes the one off again, so NONE is
  // stored as -1.
  for (int32_t k = 0; k < 3; ++k) gRadarValue[k] = gEdTail.radar[k][at] + 1;
  if (DlgRunModal(&gEdShipRadarDialog) == DLG_RESULT_OK)
    for (int32_t k = 0; k < 3; ++k) gEdTail.radar[k][at] = static_cast<int8_t>(gRadarValue[k] - 1);
  return Finish();
}

namespace {
// Has to be the last object of the file: Build uses the buttons and dialogs above, which are
// initialized in the order they are written.
const bool gLinked = Build();
}  // namespace
