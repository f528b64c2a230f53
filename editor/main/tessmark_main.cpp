// The scenario editor program's entry.

#include "editor/ed_main.h"

int main(int argc, char** argv) { EdMain(argc, argv); }
