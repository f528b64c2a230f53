// The notice box through which the game core reports to the player: three
// lines in a modal box that the player closes with CONTINUE.
#pragma once

// A null line shows as empty. Until the dialog framework brings the box, the
// three lines go to standard error, one notice a line.
void UiNoticeBox(const char* line1, const char* line2, const char* line3);
