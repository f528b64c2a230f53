// What the headless host writes: screenshots (RGB PNG and the exact
// indexed image beside it) and the sound output as WAV.

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "drivers/headless/headless_state.h"

namespace {

// Writes screenshots and sound to disk and reads the indexed images back. A screenshot saves the
// same screen twice, as RGB and as palette plus pixels; HeadlessReadIndexed expects exactly the
// layout WriteIndexed produces. Sound is pulled as virtual time passes and gathers in
// gHeadless.audio until a take empties it.
HeadlessState& H() { return gHeadless; }

// The most sound kept between two takes: ten minutes at 22050 Hz.
constexpr size_t kMaxAudioSamples = size_t{22050} * 600;

// Low byte first on any machine, as WAV needs and HeadlessReadIndexed expects.
void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

bool WriteFile(const std::string& path, const std::string& head, const std::vector<uint8_t>& body) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
  ok = ok && (body.empty() || std::fwrite(body.data(), 1, body.size(), f) == body.size());
  // fclose comes first so that the file is closed after a failed write too; its own failure
  // counts, since buffered bytes may only be written then.
  return std::fclose(f) == 0 && ok;
}

bool WriteIndexed(const std::string& path) {
  const HostScreen& s = H().screen;
  std::string head = "PIDX";
  Put16(head, static_cast<uint32_t>(s.info.width));
  Put16(head, static_cast<uint32_t>(s.info.height));
  head.append(reinterpret_cast<const char*>(s.palette), sizeof s.palette);
  return WriteFile(path, head, s.pixels);
}

}  // namespace

std::string HeadlessIndexedPath(const std::string& pngPath) {
  const size_t n = pngPath.size();
  // "a.png" becomes "a.idx"; a name with another ending keeps it, so "a.bmp" becomes "a.bmp.idx".
  if (n >= 4 && (pngPath.compare(n - 4, 4, ".png") == 0 || pngPath.compare(n - 4, 4, ".PNG") == 0)) {
    return pngPath.substr(0, n - 4) + ".idx";
  }
  return pngPath + ".idx";
}

bool HeadlessScreenshot(const std::string& pngPath) {
  HeadlessState& h = H();
  if (h.cursorHook != nullptr) h.cursorHook(h.cursorUser, 0);
  std::vector<uint8_t> rgb;
  HostScreenToRgb(h.screen, rgb);
  const bool png = stbi_write_png(pngPath.c_str(), h.screen.info.width, h.screen.info.height, 3, rgb.data(),
                                  h.screen.info.width * 3) != 0;
  const bool idx = WriteIndexed(HeadlessIndexedPath(pngPath));
  if (h.cursorHook != nullptr) h.cursorHook(h.cursorUser, 1);
  return png && idx;
}

bool HeadlessReadIndexed(const std::string& path, HeadlessIndexed& image) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  uint8_t head[8];
  bool ok = std::fread(head, 1, sizeof head, f) == sizeof head && std::memcmp(head, "PIDX", 4) == 0;
  if (ok) {
    image.width = head[4] | (head[5] << 8);
    image.height = head[6] | (head[7] << 8);
    image.palette.resize(768);
    image.pixels.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
    // A short file or one with bytes left over is refused. The image may already be partly filled
    // when this returns false.
    ok = std::fread(image.palette.data(), 1, 768, f) == 768 &&
         std::fread(image.pixels.data(), 1, image.pixels.size(), f) == image.pixels.size() &&
         std::fgetc(f) == EOF;
  }
  std::fclose(f);
  return ok;
}

void HeadlessPullAudio() {
  HeadlessState& h = H();
  if (h.audioPull == nullptr) return;
  // Worked out from the start of the sound, so rounding does not add up: at 22050 Hz the first 10
  // ms give 220 samples and the next 441 - 220 = 221.
  const int64_t due = (h.elapsedUs - h.audioStartUs) * h.audioRate / 1000000 - h.samplesPulled;
  uint8_t chunk[4096];
  for (int64_t left = due; left > 0;) {
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(left, sizeof chunk));
    h.audioPull(h.audioUser, chunk, n);
    const int64_t endUs = h.audioStartUs + (h.samplesPulled + n) * 1000000 / h.audioRate;
    HostCdMixInto(h.cd, h.cdPlayer, chunk, n, h.audioRate, endUs / 10000);
    // The inner min keeps the unsigned subtraction from wrapping. Once the store is full, samples
    // are still pulled and counted but no longer kept, so the program's sound stays in step with
    // time.
    const size_t room = kMaxAudioSamples - std::min(kMaxAudioSamples, h.audio.size());
    h.audio.insert(h.audio.end(), chunk, chunk + std::min<size_t>(room, static_cast<size_t>(n)));
    h.samplesPulled += n;
    left -= n;
  }
}

std::vector<uint8_t> HeadlessTakeAudio() {
  // Brings the sound up to the present moment before the buffer is handed over.
  HeadlessPullAudio();
  std::vector<uint8_t> out;
  out.swap(H().audio);
  return out;
}

bool HeadlessWriteWav(const std::string& path) {
  // This empties the store, so each WAV holds only the sound since the previous take.
  const std::vector<uint8_t> samples = HeadlessTakeAudio();
  const uint32_t rate = static_cast<uint32_t>(std::max(H().audioRate, 1));
  std::string head = "RIFF";
  // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36.
  Put32(head, static_cast<uint32_t>(36 + samples.size()));
  head += "WAVEfmt ";
  Put32(head, 16);
  Put16(head, 1);  // PCM
  Put16(head, 1);  // mono
  Put32(head, rate);
  Put32(head, rate);  // bytes a second
  Put16(head, 1);     // block align
  Put16(head, 8);     // bits a sample
  head += "data";
  Put32(head, static_cast<uint32_t>(samples.size()));
  return WriteFile(path, head, samples);
}
