// datacheck GAME_DIR [MANIFEST]: checks the built data set of a game folder
// and prints every fault it finds; exit status 1 when there is any.

#include <cstdio>

#include "tools/datacheck/check.h"
#include "tools/tool_exit.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: datacheck GAME_DIR [MANIFEST]\n");
    return 2;
  }
  tools::ToolInstallFatalExit("datacheck");
  datacheck::Report report = datacheck::CheckGameFolder(argv[1], argc == 3 ? argv[2] : "");
  datacheck::CheckMaps(argv[1], report);
  datacheck::CheckSounds(argv[1], report);
  datacheck::CheckMapArt(argv[1], report);
  datacheck::CheckViewArt(argv[1], report);
  datacheck::CheckGunArt(argv[1], report);
  datacheck::CheckBriefArt(argv[1], report);
  for (const std::string& e : report.errors) std::fprintf(stderr, "datacheck: %s\n", e.c_str());
  if (!report.Ok()) return 1;
  std::printf("datacheck: %s: data set intact\n", argv[1]);
  return 0;
}
