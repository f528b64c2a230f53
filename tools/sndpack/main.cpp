// Writes the game's sample files and its bank from the sample table and the
// 8-bit WAV files beside it: for every row ID.qim (the sample header, then
// the PCM), and 100.bnk listing the rows marked for the bank, ended by -1.
// Usage: sndpack TABLE WAV_DIR OUT_DIR
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "sound/qim.h"

namespace {

// Names the bank file, 100.bnk. A row with id 100 writes 100.qim, so the two do not collide.
constexpr int32_t kBank = 100;

struct Wav {
  int32_t rate = 0;
  std::vector<uint8_t> pcm;
};

// Each byte is widened before its shift, so a top byte of 0x80 or more does not shift into the
// sign of an int. Bytes 44 AC 00 00 give 0xAC44, or 44100.
uint32_t Le32(const uint8_t* p) { return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// An unsigned 8-bit mono PCM WAV; anything else is refused.
bool ReadWav(const std::string& path, Wav& wav, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty buffer, so it is reported as "not a WAV file" by
  // the size test.
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    why = "not a WAV file";
    return false;
  }
  bool format = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t len = Le32(&b[at + 4]);
    // The loop condition keeps this subtraction from wrapping. A chunk that claims more bytes than
    // remain ends the walk, and the chunks read before it decide the result.
    if (len > b.size() - at - 8) break;
    const uint8_t* body = &b[at + 8];
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && len >= 16) {
      if (Le16(body) != 1 || Le16(body + 2) != 1 || Le16(body + 14) != 8) {
        why = "not 8-bit mono PCM";
        return false;
      }
      wav.rate = static_cast<int32_t>(Le32(body + 4));
      format = true;
    } else if (std::memcmp(&b[at], "data", 4) == 0) {
      wav.pcm.assign(body, body + len);
    }
    // RIFF chunks are padded to even length: a 5-byte body advances by 8 + 5 + 1 = 14.
    at += 8 + len + (len & 1);
  }
  if (!format || wav.pcm.empty()) {
    why = "no format or no samples";
    return false;
  }
  return true;
}

bool WriteFile(const std::string& path, const void* a, size_t an, const void* b, size_t bn) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(a, 1, an, f) == an && (bn == 0 || std::fwrite(b, 1, bn, f) == bn);
  // fclose stands first so that the file is closed even after a failed write. Its result counts
  // because buffered bytes may reach the disk only here.
  ok = std::fclose(f) == 0 && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: sndpack TABLE WAV_DIR OUT_DIR\n";
    return 2;
  }
  const std::string wavDir = argv[2], outDir = argv[3];
  std::ifstream table(argv[1]);
  if (!table) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  std::vector<BankEntry> bank;
  std::string line;
  for (int lineNo = 1; std::getline(table, line); ++lineNo) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    int32_t id = 0;
    std::string inBank, rate;
    // Skips blank and comment-only lines, and also any line that does not start with a number.
    if (!(words >> id)) continue;
    SampleHeader header{};
    if (!(words >> inBank >> rate)) {
      std::cerr << argv[1] << ":" << lineNo << ": a row needs ID BANK RATE LOOPS ADJUST\n";
      return 1;
    }
    if (rate == "random") {
      header.rate = -1;
      // A missing or non-numeric bound leaves the stream failed, so the check below rejects the
      // row.
      words >> header.rateHigh >> header.rateLow;
    } else if (rate != "file") {
      std::cerr << argv[1] << ":" << lineNo << ": RATE is file or random HIGH LOW\n";
      return 1;
    }
    if (!(words >> header.loopCount >> header.volumeAdjust) || id < 0 || id > 32767 ||
        (inBank != "yes" && inBank != "no")) {
      std::cerr << argv[1] << ":" << lineNo << ": bad row\n";
      return 1;
    }
    Wav wav;
    std::string why;
    const std::string wavPath = wavDir + "/" + std::to_string(id) + ".wav";
    if (!ReadWav(wavPath, wav, why)) {
      std::cerr << wavPath << ": " << why << "\n";
      return 1;
    }
    // -1 marks a random rate and must survive; otherwise the WAV's own rate goes into the header.
    if (header.rate != -1) header.rate = wav.rate;
    const std::string qim = outDir + "/" + std::to_string(id) + ".qim";
    // The header is written as it lies in memory, so changing the layout of SampleHeader changes
    // the file format.
    if (!WriteFile(qim, &header, sizeof header, wav.pcm.data(), wav.pcm.size())) {
      std::cerr << qim << ": cannot be written\n";
      return 1;
    }
    if (inBank == "yes") bank.push_back(BankEntry{id, 0, -1, SampleHeader{}});
  }
  bank.push_back(BankEntry{-1, 0, -1, SampleHeader{}});
  const std::string bnk = outDir + "/" + std::to_string(kBank) + ".bnk";
  // The bank is written last: a bad row returns earlier, leaving the .qim files already written
  // but no new bank.
  if (!WriteFile(bnk, bank.data(), bank.size() * sizeof(BankEntry), nullptr, 0)) {
    std::cerr << bnk << ": cannot be written\n";
    return 1;
  }
  return 0;
}
