// A private folder with an Audio directory, the headless host bound (its
// audio output and its CD, whose disc has 11 silent tracks here), and the
// sound library returned to its defaults around every test.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drivers/headless/headless.h"
#include "drivers/headless/headless_state.h"
#include "platform/host/host.h"
#include "platform/kit.h"
#include "sound/ail/src/ailstub_state.h"
#include "sound/ail/src/mix.h"
#include "sound/ail/src/qim_ail.h"
#include "sound/api/src/qim_internal.h"
#include "sound/cd/cda.h"
#include "sound/qim.h"

namespace qimtest {

inline int gSizeCalls = 0;
inline int gReadCalls = 0;
// The programs' own callbacks (the kit's whole-file helpers), counted.
inline bool CountedRead(const char* path, void* buffer, int32_t length) {
  ++gReadCalls;
  return KitReadFile(path, buffer, length) != nullptr;
}
inline int32_t CountedSize(const char* path) {
  ++gSizeCalls;
  const int32_t size = KitFileSize(path);
  return size < 0 ? 0 : size;
}
inline void* HeapAlloc(int32_t bytes) { return std::malloc(bytes > 0 ? static_cast<size_t>(bytes) : 1); }
inline int32_t HeapFree(void* block) {
  std::free(block);
  return 0;
}

// Everything the library keeps between calls, back to its start.
inline void ResetLibrary() {
  if (gSoundSettings.initialised) QimShutdown();
  QimHeapRelease();
  CdaShutdown();
  MixShutdown();
  KitSetAllocHook(nullptr);
  KitSetFreeHook(nullptr);
  gSoundSettings = SoundSettings{};
  gQimAilState = QimAilState{};
  QimClearError();
}

inline std::vector<uint8_t> Sample(int32_t rate, const std::vector<uint8_t>& pcm, int32_t loops = 1,
                                   int32_t adjust = 0, int32_t high = 0, int32_t low = 0) {
  SampleHeader h{0, rate, high, low, loops, adjust};
  std::vector<uint8_t> bytes(sizeof h);
  std::memcpy(bytes.data(), &h, sizeof h);
  bytes.insert(bytes.end(), pcm.begin(), pcm.end());
  return bytes;
}

inline std::vector<uint8_t> BankFile(const std::vector<int32_t>& ids) {
  std::vector<uint8_t> bytes(ids.size() * 36, 0xEE);  // what the loader must not trust
  for (size_t i = 0; i < ids.size(); ++i) std::memcpy(&bytes[i * 36], &ids[i], 4);
  return bytes;
}

class QimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/corvane-qim-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    std::filesystem::create_directory("Audio");
    ResetLibrary();
    HostBind(HeadlessOpen(HeadlessConfig{}));
    gSizeCalls = gReadCalls = 0;
  }
  void TearDown() override {
    ResetLibrary();
    HostBind(nullptr);
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }

  static void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static void WriteSample(int32_t id, const std::vector<uint8_t>& bytes) {
    Write("Audio/" + std::to_string(id) + ".qim", bytes);
  }

  // The programs' start-up with a heap of the given size; true when the
  // library started.
  static bool Start(int32_t heapBytes = 1000000, uint8_t devices = QIM_DEVICE_CD | QIM_DEVICE_DIGITAL,
                    int32_t musicBufferBytes = 0) {
    QimSetDevices(devices);
    QimSetHeapSize(heapBytes);
    QimSetMusicBufferSize(musicBufferBytes);
    QimSetSoundDir("Audio\\");
    QimSetMusicDir(" ");
    QimSetStreamDir(" ");
    QimSetFileCallbacks(CountedRead, CountedSize);
    QimSetMemoryCallbacks(HeapAlloc, HeapFree);
    return QimInit();
  }

  static void ExpectError(uint8_t number, const char* module) {
    ASSERT_TRUE(QimHasError()) << "expected error " << int(number);
    EXPECT_EQ(QimGetErrorRecord()->number, number);
    EXPECT_STREQ(QimGetErrorRecord()->module, module);
  }

  // The voice that plays the id, null when none.
  static MixVoice* VoiceOf(int32_t id) {
    for (int32_t i = 0; i < gQimAilState.effectHandleCount; ++i)
      if (gQimAilState.effectIds[i] == id) return gQimAilState.effectHandles[i];
    return nullptr;
  }

  std::string dir_;
  std::filesystem::path old_;
};

}  // namespace qimtest
