// datacheck's sound check on the built game folder, and on copies of its
// Audio folder broken the ways the check exists to catch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "sound/qim.h"
#include "tools/datacheck/check.h"

namespace {

namespace fs = std::filesystem;

// Copies the built Audio folder to a temporary one, breaks one file in it and expects datacheck to
// name the file or effect at fault; the folder as built must give no errors. WriteBytes and Sample
// make the broken files, Sample giving a header with a chosen rate and loop count. Each case works
// on its own copy, so a break reaches neither the game folder nor the next case.
void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::remove(path);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The ten data bytes keep the file from being refused as a bare header, so only the rate or the
// loop count can be at fault.
std::vector<uint8_t> Sample(int32_t rate, int32_t loops) {
  const SampleHeader h{0, rate, 0, 0, loops, 0};
  std::vector<uint8_t> bytes(sizeof h + 10, 128);
  std::memcpy(bytes.data(), &h, sizeof h);
  return bytes;
}

bool Mentions(const datacheck::Report& r, const std::string& fragment) {
  for (const std::string& e : r.errors)
    if (e.find(fragment) != std::string::npos) return true;
  return false;
}

TEST(DatacheckSounds, TheBuiltGameFolderPasses) {
  datacheck::Report r;
  datacheck::CheckSounds(CORVANE_GAME_DIR, r);
  for (const std::string& e : r.errors) ADD_FAILURE() << e;
}

TEST(DatacheckSounds, BrokenSoundsAreRefused) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> breakIt;
    const char* mentions;
  };
  const Case cases[] = {
      {"a spoken report missing", [](const fs::path& a) { fs::remove(a / "3058.qim"); }, "3058.qim: missing"},
      {"a rate of 0", [](const fs::path& a) { WriteBytes(a / "8.qim", Sample(0, 1)); }, "8.qim: a playback rate"},
      {"a sample without end", [](const fs::path& a) { WriteBytes(a / "28.qim", Sample(11025, 0)); },
       "28.qim: plays without end"},
      {"a header and nothing else", [](const fs::path& a) { WriteBytes(a / "6.qim", std::vector<uint8_t>(24)); },
       "6.qim: missing"},
      {"a bank of part of a record", [](const fs::path& a) { WriteBytes(a / "100.bnk", {1, 0, 0, 0}); },
       "100.bnk: missing, or not whole records"},
      {"an effect not in the bank",
       [](const fs::path& a) {
         // 72 bytes are two records of 36, each starting with its effect id. Listing 8 and then -1
         // leaves 28 out, while the size is still whole records.
         std::vector<uint8_t> bank(72, 0);
         const int32_t ids[2] = {8, -1};
         std::memcpy(&bank[0], &ids[0], 4);
         std::memcpy(&bank[36], &ids[1], 4);
         WriteBytes(a / "100.bnk", bank);
       },
       "does not list effect 28"},
      {"a track missing", [](const fs::path& a) { fs::remove(a / "CD" / "TRACK07.OGG"); }, "CD/TRACK07.OGG: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // mkdtemp writes the folder's name over the X's, so the array must be writable and new for
    // each case.
    char tmpl[] = "/tmp/corvane-sounds-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path game = tmpl;
    // Recursive, as the tracks lie in the CD folder below Audio.
    fs::copy(fs::path(CORVANE_GAME_DIR) / "Audio", game / "Audio", fs::copy_options::recursive);
    c.breakIt(game / "Audio");
    datacheck::Report r;
    datacheck::CheckSounds(game.string(), r);
    EXPECT_TRUE(Mentions(r, c.mentions));
    fs::remove_all(game);
  }
}

}  // namespace
