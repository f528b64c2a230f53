// The notice box through which the game core reports to the player: three
// lines in a modal box that the player closes with CONTINUE.
#pragma once

// A null line shows as empty. Every notice is logged as one "notice" event
// (the three lines joined by " | "); it is shown in the PRIORITY MESSAGE
// box once the display is up. Without a display (tools, and tests of the
// simulation) the logged line goes to standard error instead, and the
// program goes on as after CONTINUE.
void UiNoticeBox(const char* line1, const char* line2, const char* line3);
