// What the hot keys and the message bar call: the menu commands, the
// customizer and the game's menu bar (core/cmd.h, core/cust_pages.h), and in
// modules that are not built yet the save dialog, the station menu items and
// reports, the spoken-report switch and the game's sprite bank. Each of
// these keeps the name its module will give it; until that module lands,
// keys_cmds_pending.cpp holds bodies that do nothing, and each name goes from
// both files as its module brings it.
#pragma once

#include <cstdint>

#include "core/cmd.h"
#include "core/cust_pages.h"
#include "core/snd.h"
#include "core/startup.h"

struct ShapeBank;

// SAVE GAME.
void SaveGameDialog();
// Station requests of the menu: submarine operations (16) and the four
// briefings (10 to 13); the STATISTICS and SHIP ARRIVAL reports.
void SubOpsMenuItem();
void BriefShipsMenuItem();
void BriefAircraftMenuItem();
void BriefGunsMenuItem();
void BriefTorpsMenuItem();
void RptShowStatistics();
void RptShowReinforcements();
