// Builds the shipped scenarios and random-battle halves into a game folder:
//   scenbuild GAMEDIR SOURCE.yaml...
// Each source data/scenarios/name.ext.yaml becomes SCENARIO/NAME.EXT. The
// ship database and the theatre maps of the game folder must be built: the
// builder names classes through the first and puts every ship to sea on the
// second. A source that fails the editor's save checks, the game's reader
// checks or the sea tests (ships and route legs) stops the build with the reason.
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/world/db.h"
#include "core/world/geo_land.h"
#include "core/world/scen.h"
#include "core/world/scen_validate.h"
#include "core/world/scenfile_write.h"
#include "core/world/theatre.h"
#include "platform/mem.h"
#include "tools/scenbuild/scenbuild.h"
#include "tools/tool_exit.h"

namespace {

// "calabria.scn.yaml" -> "CALABRIA.SCN": an 8.3 name of one of the game's
// scenario kinds.
std::string OutputName(const std::filesystem::path& source) {
  std::string name = source.stem().string();
  for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
  const size_t dot = name.find('.');
  const std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  const bool kind = ext == "SCN" || ext == "RCA" || ext == "RSS" || ext == "RSL";
  bool plain = dot != std::string::npos && dot >= 1 && dot <= 8;
  for (size_t i = 0; plain && i < dot; ++i) {
    plain = std::isalnum(static_cast<unsigned char>(name[i])) || name[i] == '_';
  }
  if (!kind || !plain) throw scenbuild::SourceError("source name is not NAME.SCN/.RCA/.RSS/.RSL.yaml in 8.3 form");
  return name;
}

// Every leg of a task force's route, from its flagship's start through each
// point, a clear sea line: the computer sails it straight.
void CheckRoutesAtSea(const ScenarioImage& image) {
  for (const auto& side : image.tail.taskForces) {
    for (const TaskForce& tf : side) {
      if (tf.flagship < 0 || size_t(tf.flagship) >= image.ships.size()) continue;
      int32_t x = image.ships[size_t(tf.flagship)].x;
      int32_t y = image.ships[size_t(tf.flagship)].y;
      for (int32_t p = 0; p < kTfRoutePoints && tf.route[p].x != -1; ++p) {
        if (GeoSeaLineClear(x, y, tf.route[p].x, tf.route[p].y) == 0) {
          throw scenbuild::SourceError("task force " + std::string(tf.name, strnlen(tf.name, sizeof tf.name)) +
                                       ": leg " + std::to_string(p + 1) + " of its route crosses land");
        }
        x = tf.route[p].x;
        y = tf.route[p].y;
      }
    }
  }
}

// Every ship on a sea cell of its theatre's land map.
void CheckAtSea(const ScenarioImage& image) {
  gTheatre = image.header.theatre;
  ScenLoadTheatreMaps();
  for (const ScenarioShip& e : image.ships) {
    const int32_t column = (e.x - kLandMapOrigin) / kLandCellSize;
    const int32_t row = (e.y - kLandMapOrigin) / kLandCellSize;
    if (GeoIsLand(column, row) != 0) {
      throw scenbuild::SourceError(std::string("ship ") + e.name + " is on land (cell " + std::to_string(column) +
                                   ", " + std::to_string(row) + ")");
    }
  }
}

// The file as the game reads it: decoded and checked by the game's own
// reader, so that no shipped file is refused at load.
void CheckAsGameReads(const ScenarioImage& image) {
  const std::vector<uint8_t> bytes = ScenFileEncode(image);
  ScenarioImage back;
  ScenFault fault = ScenFileDecode(bytes.data(), bytes.size(), back);
  if (fault == SCENFAULT_NONE) fault = ScenCheckImage(back);
  if (fault != SCENFAULT_NONE) throw scenbuild::SourceError(std::string("the game refuses it: ") + ScenFaultText(fault));
}

void Build(const std::filesystem::path& source) {
  const std::string name = OutputName(source);
  const ScenarioImage image = scenbuild::Assemble(YAML::LoadFile(source.string()));
  const ScenValidation v = ScenValidateImage(image);
  if (!v.ok) {
    throw scenbuild::SourceError(std::string("save check: ") + v.lines[0] + " " + v.lines[1] + " " + v.lines[2]);
  }
  CheckAsGameReads(image);
  CheckAtSea(image);
  CheckRoutesAtSea(image);
  if (!ScenFileWrite(("SCENARIO\\" + name).c_str(), image)) throw scenbuild::SourceError("cannot write " + name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: scenbuild GAMEDIR SOURCE.yaml...\n");
    return 2;
  }
  std::vector<std::filesystem::path> sources;
  for (int i = 2; i < argc; ++i) sources.push_back(std::filesystem::absolute(argv[i]));
  // The game's readers end the program through the fatal exit on a missing
  // or bad data file; check first so that the build sees a failure.
  std::error_code error;
  std::filesystem::current_path(argv[1], error);
  if (error || !std::filesystem::is_regular_file("DATA/SHIP.DAT") ||
      !std::filesystem::is_regular_file("DATA/AIRCRAFT.DAT")) {
    std::fprintf(stderr, "scenbuild: %s has no built ship database\n", argv[1]);
    return 1;
  }
  std::filesystem::create_directories("SCENARIO");
  tools::ToolInstallFatalExit("scenbuild");
  MemArenaInit(MEM_GAME_BLOCKS, MEM_GAME_REQUIRED_TEXT);
  DbLoadShips();
  DbLoadAircraft();
  DbLoadWeapons();
  for (const std::filesystem::path& source : sources) {
    try {
      Build(source);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", source.string().c_str(), e.what());
      return 1;
    }
  }
  return 0;
}
