// Scenario files in the editor: the two pickers over the shipped (".SCN")
// and the user's (".SCU") scenarios, the load of a file into the editor's
// records, and SAVE SCENARIO with the checks a scenario must pass first.
//
// A file is read whole and checked by the game's own reader before any of
// it is used: a file the game would refuse is refused here too, with its
// notice, and the scenario being edited stays as it was. A save writes a
// temporary file and renames it over the old one, so a failed write never
// loses a scenario, and it writes nothing the game's reader would refuse.
#pragma once

#include <cstdint>

#include "core/world/scen_validate.h"

// The name SAVE SCENARIO offers, 8 characters at most; "UNNAMED" at start.
inline constexpr int32_t kEdScenarioNameChars = 8;
extern char gEdScenarioName[kEdScenarioNameChars + 1];

// The pickers: 0 when a scenario was loaded, -3 when nothing was (no file
// listed or readable, CANCEL, or the chosen file refused).
int32_t EdPickOriginalScenario();
int32_t EdPickUserScenario();
// The header of the picker's previewed file into the preview: -1 when it
// was read, 0 when the file cannot be opened.
int32_t EdScenarioListDraw();

// Loads the named file ("SCENARIO\NAME.SCN") and applies the editor's
// fix-ups. 0 when loaded; -3 when it cannot be opened or was refused, and
// then nothing changed.
int32_t EdScenarioLoad(const char* path);

// The checks of a save on the editor's records, first failure first.
ScenValidation EdScenarioCheck();
// SAVE SCENARIO: the checks (a failure shows its notice and writes
// nothing), the name dialog, the overwrite question and the write.
// Always 0.
int32_t EdScenarioSave();
// The header fields and the file image as the save writes them, from the
// current records (the task forces converted to file-wide indices).
void EdScenarioSetHeader();
void EdScenarioImage(ScenarioImage& image);
// Writes the records to the named file; true when the new file is in place.
bool EdScenarioWrite(const char* path);
