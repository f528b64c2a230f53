/*
 * Gives the fuzz targets a throwaway game folder and a stub host, and turns the program's exits
 * into FuzzFatal exceptions. FuzzSetUp must run first, since it makes the probe file and the count
 * of free handles that the later checks rely on. The handle table is observed only through
 * FileOpen: opening the probe shows which number comes next, and opening it until it fails shows
 * how many are free. A target takes a mark before a run, then compares the count or closes the
 * handles given out since.
 */
#include "tests/fuzz/fuzz_harness.h"

#include <unistd.h>

#include <filesystem>

#include "platform/fatal.h"
#include "platform/file.h"
#include "platform/host/host.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kProbeName = "PROBE.TMP";
constexpr int16_t kLastHandle = 0x7FFF;
// More than the handle table holds, so that counting always finds its end.
constexpr int32_t kCountLimit = 1024;

std::string gFolder;
int32_t gFreeHandles = 0;

[[noreturn]] void ThrowFatal(int32_t code) { throw FuzzFatal{code}; }

// A host that says nothing and whose process exit comes back to the run.
// Only what the exit path and the readers may reach is filled in with real
// behaviour; the rest answers as a machine without mouse, sound or CD.
const HostInterface& SilentHost() {
  static const VideoDriverTable video{};
  // The table is filled once, on the first call; static storage keeps it valid after HostBind has
  // taken its address.
  static HostInterface host = [] {
    HostInterface h{};
    h.version = HOST_INTERFACE_VERSION;
    h.size = sizeof(HostInterface);
    h.video = &video;
    h.consoleWrite = [](const char*, int32_t) {};
    h.exitProcess = [](int32_t status) { ThrowFatal(status); };
    h.logEvent = [](const char*, const char*) {};
    h.setQuitHandler = [](HostQuitHandler, void*) {};
    h.setCursorHook = [](HostCursorHook, void*) {};
    h.poll = [] {};
    h.mouseReset = [] { return int32_t{0}; };
    h.mouseEnable = [] {};
    h.mouseSetHandler = [](int32_t, HostMouseHandler, void*) {};
    h.mouseButtons = [] { return int32_t{0}; };
    h.mouseReadMotion = [](int32_t* dx, int32_t* dy) { *dx = *dy = 0; };
    h.mouseSetPosition = [](int32_t, int32_t) {};
    h.keyRead = [] { return int32_t{-1}; };
    h.keyShift = [] { return uint8_t{0}; };
    h.setTickHook = [](HostTickHook, void*) {};
    h.ticks = [] { return uint32_t{0}; };
    h.timeOfDayCs = [] { return uint32_t{0}; };
    h.calendarSeconds = [] { return int64_t{0}; };
    h.freeMemory = [] { return uint32_t{16u << 20}; };
    h.audioOpen = [](int32_t, HostAudioPull, void*) { return int32_t{0}; };
    h.audioClose = [] {};
    h.cdInstallCheck = [](int32_t* count, int32_t* first) { *count = *first = 0; };
    h.cdRequest = [](int32_t, uint8_t*, uint8_t*) { return int32_t{-1}; };
    return h;
  }();
  return host;
}

int32_t CountFreeHandles() {
  std::vector<int16_t> taken;
  for (int32_t i = 0; i < kCountLimit; ++i) {
    const int16_t h = FileOpen(kProbeName);
    if (h == 0) break;
    taken.push_back(h);
  }
  // The handles are closed only after the count, since closing each at once would free its place
  // again and the table would never fill.
  for (int16_t h : taken) FileClose(h);
  return static_cast<int32_t>(taken.size());
}

}  // namespace

void FuzzSetUp() {
  if (!gFolder.empty()) return;
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/corvane-fuzz-XXXXXX";
  // mkdtemp writes the final name over the X's, so it needs a writable string.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  gFolder = pattern;
  for (const char* sub : {"DATA", "SCENARIO", "SAVE"}) fs::create_directory(gFolder + "/" + sub);
  fs::current_path(gFolder);
  // Registered after gFolder was constructed, so it runs before gFolder is destroyed. The
  // error_code form keeps a failed removal from throwing during exit.
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(gFolder, ignored);
  });
  // The probe must exist before the count below, or the first open would fail and the count would
  // be 0.
  FuzzWriteFile(kProbeName, std::vector<uint8_t>{0});

  HostBind(&SilentHost());
  FatalSetExitRoutine(ThrowFatal);
  gFreeHandles = CountFreeHandles();
}

void FuzzWriteFile(const std::string& name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(name.c_str(), "wb");
  if (f == nullptr || (size > 0 && std::fwrite(data, 1, size, f) != size)) {
    std::perror(name.c_str());
    std::abort();
  }
  std::fclose(f);
}

void FuzzWriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  FuzzWriteFile(name, bytes.data(), bytes.size());
}

int16_t FuzzHandleMark() {
  const int16_t h = FileOpen(kProbeName);
  FileClose(h);
  return h;
}

void FuzzCloseHandlesSince(int16_t mark) {
  // A full table gives no mark (0): then every handle goes.
  const int16_t end = FuzzHandleMark();
  // With mark 40 and end 43, handles 40, 41 and 42 are closed. Numbers wrap from kLastHandle to 1,
  // because 0 means a failed open.
  int16_t h = mark;
  for (int32_t i = 0; i < kLastHandle && h != end; ++i) {
    FileClose(h);
    h = h >= kLastHandle ? 1 : static_cast<int16_t>(h + 1);
  }
}

void FuzzCheckNoHandlesOpen() {
  if (CountFreeHandles() != gFreeHandles) FuzzFail("a reader that returned left a file handle open");
}
