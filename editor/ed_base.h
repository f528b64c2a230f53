// The BASE screen: the bases of the scenario, which of them are in play,
// and their stocks, defences and aircraft.
#pragma once

#include <cstdint>

struct InputEvent;

// The screen's operations as the screen switch calls them; leave's
// argument is not used.
void EdBaseEnter();
void EdBaseUpdate();
void EdBaseLeave(int32_t unused);
void EdBaseKey(int32_t key, const InputEvent* event);
void EdBaseMouse(const InputEvent* event);

struct Base;
struct Control;
struct Dialog;

// The bases of gEdSide in table order: the next after gEdBase (wrapping to
// the first) and the previous (wrapping to the highest); 0 when the side
// has none.
int32_t EdBaseNextOfSide();
int32_t EdBasePrevOfSide();

// Step rules of the number fields: the value after a step (+1 or -1) of
// the field's own size, kept at 0 or more and capped as the field says.
int32_t EdStepGuns(int32_t value, int32_t step);     // 1, above 99 -> 99
int32_t EdStepVictory(int32_t value, int32_t step);  // 1, above 99,999 -> 99,999
int32_t EdStepTroops(int32_t value, int32_t step);   // 10, above 29,999 -> 29,990
int32_t EdStepStores(int32_t value, int32_t step);   // 10, above 99,999 -> 99,990
// An aircraft count after a step: 0..99, and unchanged when the step
// would lift the sum of the eight counts above the hangar capacity.
int32_t EdStepAircraftCount(const int32_t (&counts)[8], int32_t slot, int32_t step, int32_t hangar);
// Whether aircraft type `type` of the base's nation may be stocked there,
// and the 1-based type number (0 none) after a step, skipping types that
// do not suit; `types` is the nation's type count.
bool EdAircraftSuits(const Base& base, int32_t type);
int32_t EdStepAircraftType(const Base& base, int32_t number, int32_t step, int32_t types);

// The name of aircraft type `type` of a nation, "NONE" when there is none.
const char* EdAircraftName(int32_t nation, int32_t type);
// The base's hangar capacity, which caps its aircraft total.
int32_t EdBaseHangar(const Base& base);
// Enables the dialogs' fields by the base's kind and invasion flag.
void EdBaseDialogsEnable(const Base& base);

// The commands of the lower panel; each returns -2 and re-enters.
int32_t EdBaseChangeSide(Control* control);
int32_t EdBaseRadarDialog(Control* control);
int32_t EdBaseDialog(Control* control);
int32_t EdBaseAircraftDialog(Control* control);
int32_t EdBaseLogisticsDialog(Control* control);
int32_t EdBaseNext(Control* control);
int32_t EdBasePrev(Control* control);
int32_t EdBaseStatusRadio(int32_t set, Control* control, int32_t value);

// The screen's panels and dialogs, for the layout test.
extern Dialog gEdBaseRight;
extern Dialog gEdBaseLower;
extern Dialog gEdBaseDataDialog;
extern Dialog gEdBaseAircraftDialog;
extern Dialog gEdBaseLogisticsDialog;
extern Dialog gEdBaseRadarDialog;
