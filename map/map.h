// The strategic map view.
#pragma once

// Centres the view on the current base or the current ship; once at the
// start of every new session.
void MapCentreOnSelection();
