// Writes the seed corpus of every fuzz target: small sound files made by
// the fixture builders, and the files of a built game folder when one is
// given. Usage: fuzz_seeds OUT_DIR [GAME_DIR]. Targets whose first input
// byte picks the file get that byte in front of each seed.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/world/cust.h"
#include "core/world/scenfile_write.h"
#include "tests/fuzz/fuzz_fixtures.h"
#include "tests/support/res_fixtures.h"

namespace {

namespace fs = std::filesystem;
using fuzzfix::Bytes;

fs::path gOut;

void Seed(const std::string& target, const std::string& name, const Bytes& bytes, int selector = -1) {
  const fs::path dir = gOut / target;
  fs::create_directories(dir);
  Bytes out;
  if (selector >= 0) out.push_back(static_cast<uint8_t>(selector));
  out.insert(out.end(), bytes.begin(), bytes.end());
  FILE* f = std::fopen((dir / name).c_str(), "wb");
  if (f == nullptr) {
    std::perror((dir / name).c_str());
    std::exit(1);
  }
  if (!out.empty()) std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
}

Bytes ReadFile(const fs::path& path) {
  Bytes bytes;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return bytes;
  uint8_t chunk[65536];
  size_t got;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
  std::fclose(f);
  return bytes;
}

// The sound target's input: the bank, then the samples of ids 1, 2, ...,
// each behind its uint16 length.
Bytes SoundInput(const Bytes& bank, const std::vector<Bytes>& samples) {
  Bytes out;
  auto put = [&out](const Bytes& b) {
    out.push_back(static_cast<uint8_t>(b.size()));
    out.push_back(static_cast<uint8_t>(b.size() >> 8));
    out.insert(out.end(), b.begin(), b.end());
  };
  put(bank);
  for (const Bytes& s : samples) put(s);
  return out;
}

// A sample file: its header (a random rate between 8000 and 11025 when the
// rate is -1) and the PCM.
Bytes SampleFile(int32_t rate, int32_t loops, const Bytes& pcm) {
  const int32_t header[6] = {0, rate, 11025, 8000, loops, -10};
  Bytes out(reinterpret_cast<const uint8_t*>(header), reinterpret_cast<const uint8_t*>(header) + sizeof header);
  out.insert(out.end(), pcm.begin(), pcm.end());
  return out;
}

// The game folder's files in `sub` whose extension is one of `exts`
// (upper case), each given to `take`.
template <typename Take>
void GameFiles(const fs::path& game, const char* sub, std::initializer_list<const char*> exts, Take take) {
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(game / sub, ec)) {
    std::string ext = e.path().extension().string();
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const char* want : exts) {
      if (ext == want) take(e.path().filename().string(), ReadFile(e.path()));
    }
  }
}

void Be16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}
void Be32(Bytes& b, uint32_t v) {
  Be16(b, v >> 16);
  Be16(b, v & 0xFFFF);
}
void Chunk(Bytes& b, const char* tag, const Bytes& data) {
  b.insert(b.end(), tag, tag + 4);
  Be32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  if (data.size() % 2 != 0) b.push_back(0);
}

// An IFF picture of the given type ("ILBM" planes or "PBM " chunky).
Bytes Iff(const char* type, uint16_t w, uint16_t h, uint8_t compression, const Bytes& body) {
  Bytes bmhd;
  Be16(bmhd, w);
  Be16(bmhd, h);
  Be32(bmhd, 0);
  bmhd.insert(bmhd.end(), {8, 0, compression, 0});
  Be16(bmhd, 0x0007);
  Be32(bmhd, 0x0101);
  Be32(bmhd, 0);
  Bytes chunks(type, type + 4);
  Chunk(chunks, "BMHD", bmhd);
  Chunk(chunks, "CMAP", {252, 128, 8, 0, 63, 200});
  Chunk(chunks, "BODY", body);
  Bytes file = {'F', 'O', 'R', 'M'};
  Be32(file, static_cast<uint32_t>(chunks.size()));
  file.insert(file.end(), chunks.begin(), chunks.end());
  return file;
}

// A GIF of w x h pixels whose LZW stream sends a clear code before every
// pixel, so that its codes stay 9 bits wide and no table entry is needed.
Bytes Gif(uint16_t w, uint16_t h, bool interlaced) {
  Bytes g = {'G', 'I', 'F', '8', '9', 'a', uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8), 0xF7, 0, 0};
  for (int32_t i = 0; i < 256; ++i) g.insert(g.end(), {uint8_t(i), uint8_t(255 - i), uint8_t(i / 2)});
  g.insert(g.end(), {0x21, 0xF9, 4, 1, 0, 0, 3, 0});  // a graphic control extension
  g.insert(g.end(), {0x2C, 0, 0, 0, 0, uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8),
                     uint8_t(interlaced ? 0x40 : 0)});
  Bytes packed;
  uint32_t acc = 0;
  int32_t held = 0;
  auto put = [&](int32_t code) {
    acc |= static_cast<uint32_t>(code) << held;
    for (held += 9; held >= 8; held -= 8, acc >>= 8) packed.push_back(static_cast<uint8_t>(acc));
  };
  for (int32_t i = 0; i < w * h; ++i) {
    put(256);
    put(i % 251);
  }
  put(257);
  if (held > 0) packed.push_back(static_cast<uint8_t>(acc));
  g.push_back(8);
  for (size_t i = 0; i < packed.size(); i += 255) {
    const size_t n = std::min<size_t>(255, packed.size() - i);
    g.push_back(static_cast<uint8_t>(n));
    g.insert(g.end(), packed.begin() + static_cast<long>(i), packed.begin() + static_cast<long>(i + n));
  }
  g.insert(g.end(), {0, 0x3B});
  return g;
}

Bytes CodedPcx(uint16_t w, uint16_t h) {
  Bytes data;
  std::vector<uint8_t> line(w);
  for (uint16_t y = 0; y < h; ++y) {
    for (uint16_t x = 0; x < w; ++x) line[x] = static_cast<uint8_t>(x < w / 2 ? 7 : 190 + x + y);
    fixture::PcxCodeLine(data, line.data(), line.size());
  }
  Bytes palette(768);
  for (size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<uint8_t>(i);
  return fixture::Pcx(static_cast<uint16_t>(w - 1), static_cast<uint16_t>(h - 1), w, data, palette);
}

void WriteFixtureSeeds() {
  const dbfix::Files files = fuzzfix::GameFiles();

  const ScenarioImage scenario = fuzzfix::Scenario();
  Seed("scenario", "fixture.scn", ScenFileEncode(scenario));
  ScenarioImage oneSide = scenario;
  oneSide.ships.resize(3);
  ScenFileSetSides(oneSide.header, 3, 0);
  for (TaskForce& tf : oneSide.tail.taskForces[1]) tf.flagship = tf.guide = -1;
  Seed("scenario", "one_side.scn", ScenFileEncode(oneSide));

  // Saved games: the good file untouched, a ship count raised, and a cut.
  Seed("save_game", "good.bin", Bytes{2});
  Seed("save_game", "ship_count.bin", Bytes{2, 0xC6, 0xEA, 0x00, 0x09});
  Seed("save_game", "cut.bin", Bytes{3, 0x10, 0x00, 0x00, 0x00});

  CustSetDefaults();
  const auto* pairs = reinterpret_cast<const uint8_t*>(gCustomizer);
  Seed("settings", "defaults.cst", Bytes(pairs, pairs + sizeof gCustomizer));
  Seed("settings", "short.cst", Bytes(pairs, pairs + 100));

  const char* dbFiles[] = {"SHIP.DAT",     "AIRCRAFT.DAT", "WEAPONS.DAT",  "3dships.shp", "3dships.dat",
                           "3dsprite.shp", "2dsprite.shp", "3dair_4.shp", "2dships.dat", "2dguns.shp"};
  for (int i = 0; i < 10; ++i) Seed("databases", dbFiles[i], files.at(std::string("DATA/") + dbFiles[i]), i);

  Seed("theatre_maps", "land.mpp", files.at(fuzzfix::kLandMapFile), 0);
  Seed("theatre_maps", "grid.mpl", files.at(fuzzfix::kPathGridFile), 1);
  Seed("theatre_maps", "display.mpd", files.at(fuzzfix::kDisplayMapFile), 2);

  // Runs, skips and literals in each shape; one entry with a palette block.
  const Bytes rows = {6, 5, 0, 1, 1, 7, 3, 4, 9, 0};
  Seed("shape_bank", "two.shp",
       fixture::Bank({fixture::Shape(-1, -1, 2, 0, rows), fixture::Shape(0, 0, 0, 0, {3, 8, 0})},
                     {{}, {7, 10, 20, 30, 8, 1, 2, 3}}));
  Seed("shape_bank", "empty.shp", dbfix::ShapeBank(3));

  Seed("font", "small.fnt",
       fixture::Font(2, 0, {{'A', 2, {1, 2, 3, 4}}, {'B', 3, {5, 0, 5, 0, 5, 0}}, {255, 1, {9, 9}}}));

  Seed("pcx", "coded.pcx", CodedPcx(12, 5));
  Seed("pcx", "odd_line.pcx", CodedPcx(7, 3));

  Seed("ilbm", "chunky.lbm", Iff("PBM ", 3, 2, 0, {1, 2, 3, 0, 4, 5, 6, 0}));
  Bytes planes = {15};
  for (int32_t p = 0; p < 16; ++p) planes.push_back(static_cast<uint8_t>(0x81 >> (p % 8)));
  Seed("ilbm", "planar.lbm", Iff("ILBM", 5, 1, 1, planes));

  // A bank of two samples, one outside it, and a random rate.
  Seed("sound_bank", "two.bin",
       SoundInput({1, 0, 0, 0, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},
                  {SampleFile(11025, 1, {128, 200, 56, 128}), SampleFile(-1, 2, {90, 160}), SampleFile(22050, 0, {1})}));

  Seed("gif", "plain.gif", Gif(6, 3, false));
  Seed("gif", "interlaced.gif", Gif(4, 9, true));
}

void WriteGameSeeds(const fs::path& game) {
  // The shipped bank with its first samples.
  const Bytes bank = ReadFile(game / "Audio" / "100.bnk");
  if (!bank.empty()) {
    std::vector<Bytes> samples;
    for (int id : {1, 3, 4}) samples.push_back(ReadFile(game / "Audio" / (std::to_string(id) + ".qim")));
    Seed("sound_bank", "shipped.bin", SoundInput(Bytes(bank.begin(), bank.begin() + 36 * 2), samples));
  }
  GameFiles(game, "SCENARIO", {".SCN", ".SCU", ".RCA", ".RSS", ".RSL"},
            [](const std::string& name, const Bytes& b) { Seed("scenario", name, b); });
  GameFiles(game, "DATA", {".MPP"}, [](const std::string& name, const Bytes& b) { Seed("theatre_maps", name, b, 0); });
  GameFiles(game, "DATA", {".MPL"}, [](const std::string& name, const Bytes& b) { Seed("theatre_maps", name, b, 1); });
  GameFiles(game, "DATA", {".MPD"}, [](const std::string& name, const Bytes& b) { Seed("theatre_maps", name, b, 2); });
  GameFiles(game, "DATA", {".SHP"}, [](const std::string& name, const Bytes& b) { Seed("shape_bank", name, b); });
  GameFiles(game, "ART", {".SHP"}, [](const std::string& name, const Bytes& b) { Seed("shape_bank", name, b); });
  GameFiles(game, "DATA", {".FNT"}, [](const std::string& name, const Bytes& b) { Seed("font", name, b); });
  GameFiles(game, "ART", {".PCX"}, [](const std::string& name, const Bytes& b) { Seed("pcx", name, b); });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR [GAME_DIR]\n", argv[0]);
    return 2;
  }
  gOut = argv[1];
  WriteFixtureSeeds();
  if (argc > 2) WriteGameSeeds(argv[2]);
  return 0;
}
