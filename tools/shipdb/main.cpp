// shipdb: builds SHIP.DAT, AIRCRAFT.DAT and WEAPONS.DAT from the navies' YAML
// sources, in the programs' own record layouts.
//
//   shipdb OUT_DIR NATION.yaml...   writes the three files into OUT_DIR
//   shipdb --art NATION.yaml...     prints each class's model and profile
//                                   numbers, the lines data/MANIFEST records
//
// The classes go into SHIP.DAT nation by nation (the order of NATION_), each
// navy's in the order of its file.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/world/db.h"
#include "tools/shipdb/hull.h"
#include "tools/shipdb/source.h"
#include "tools/shipdb/types.h"

namespace {

using shipdb::NationSource;
using Bytes = std::vector<uint8_t>;

template <typename T>
void Append(Bytes& out, const T& value) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&value);
  out.insert(out.end(), p, p + sizeof(T));
}

// An int16 byte length and the records, as the type databases hold them.
template <typename T>
void AppendTable(Bytes& out, const std::vector<T>& records, const char* what) {
  const size_t bytes = records.size() * sizeof(T);
  if (bytes > 32767) throw std::runtime_error(std::string("too many ") + what + " for one nation");
  Append(out, static_cast<int16_t>(bytes));
  for (const T& r : records) Append(out, r);
}

// Written beside the target and renamed over it, so that a failed build
// never leaves a half-written database in the game folder.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
  const std::filesystem::path temp = path.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temp.string());
  }
  std::filesystem::rename(temp, path);
}

std::vector<NationSource> ReadAll(const std::vector<std::string>& files) {
  std::vector<NationSource> nations;
  for (const std::string& f : files) nations.push_back(shipdb::ReadNation(f));
  std::sort(nations.begin(), nations.end(), [](const NationSource& a, const NationSource& b) { return a.nation < b.nation; });
  for (size_t i = 1; i < nations.size(); ++i) {
    if (nations[i].nation == nations[i - 1].nation) throw std::runtime_error("two files for one nation");
  }
  return nations;
}

void PrintArt(const std::vector<NationSource>& nations) {
  const std::vector<shipdb::ArtNumbers> art = shipdb::ArtNumbersFor(nations);
  size_t k = 0;
  for (const NationSource& n : nations) {
    for (const shipdb::ClassSource& c : n.classes) {
      const shipdb::ArtNumbers& a = art[k];
      std::printf("class %zu nation %d \"%s\" model %d scale %d profile %d layout %d\n", k, n.nation, c.name.c_str(),
                  a.model, a.scale, a.profile, a.layout);
      ++k;
    }
  }
}

void Build(const std::filesystem::path& outDir, const std::vector<NationSource>& nations) {
  const std::vector<shipdb::ArtNumbers> art = shipdb::ArtNumbersFor(nations);
  if (art.size() > static_cast<size_t>(kMaxShipClasses)) throw std::runtime_error("more than 256 classes");

  Bytes index, records;
  size_t k = 0;
  for (const NationSource& n : nations) {
    for (const shipdb::ClassSource& c : n.classes) {
      shipdb::ClassImage img = shipdb::BuildClass(n, c, art[k++]);
      const Bytes rec = shipdb::EncodeClass(img);
      img.entry.length = static_cast<int32_t>(rec.size());
      Append(index, img.entry);
      records.insert(records.end(), rec.begin(), rec.end());
    }
  }
  Bytes ship;
  Append(ship, static_cast<int16_t>(art.size()));
  ship.insert(ship.end(), index.begin(), index.end());
  ship.insert(ship.end(), records.begin(), records.end());

  Bytes aircraft, weapons;
  for (int32_t nation = 0; nation < kNationCount; ++nation) {
    std::vector<AircraftType> air;
    std::vector<GunType> guns;
    std::vector<TorpedoType> torps;
    for (const NationSource& n : nations) {
      if (n.nation != nation) continue;
      for (const auto& a : n.aircraft) air.push_back(shipdb::EncodeAircraft(a));
      for (const auto& g : n.guns) guns.push_back(shipdb::EncodeGun(g));
      for (const auto& t : n.torpedoes) torps.push_back(shipdb::EncodeTorpedo(t));
    }
    AppendTable(aircraft, air, "aircraft types");
    AppendTable(weapons, guns, "gun types");
    AppendTable(weapons, torps, "torpedo types");
  }

  std::filesystem::create_directories(outDir);
  WriteFile(outDir / "SHIP.DAT", ship);
  WriteFile(outDir / "AIRCRAFT.DAT", aircraft);
  WriteFile(outDir / "WEAPONS.DAT", weapons);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: shipdb OUT_DIR NATION.yaml... | shipdb --art NATION.yaml...\n");
    return 2;
  }
  try {
    const std::vector<std::string> files(argv + 2, argv + argc);
    const std::vector<NationSource> nations = ReadAll(files);
    if (std::string(argv[1]) == "--art") {
      PrintArt(nations);
    } else {
      Build(argv[1], nations);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "shipdb: %s\n", e.what());
    return 1;
  }
  return 0;
}
