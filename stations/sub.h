// Submarine operations (station 16), a modal dialog.
#pragma once

// Runs the SUB OPS dialog; returns when it is closed.
void SubRunOpsDialog();
// The menu's request of station 16.
void SubOpsMenuItem();
