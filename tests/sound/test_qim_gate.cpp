// The sound library as it answers when no audio device could be opened:
// it takes its settings, refuses to start, and then refuses every effect
// and music request, so that the programs run silently.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "sound/qim.h"

namespace {

bool ReadStub(const char*, void*, int32_t) { return true; }
int32_t SizeStub(const char*) { return 1; }
void* AllocStub(int32_t) { return nullptr; }
int32_t FreeStub(void*) { return 0; }

void ExpectError(uint8_t number, uint8_t severity, const char* module) {
  ASSERT_TRUE(QimHasError());
  const QimErrorRecord* e = QimGetErrorRecord();
  EXPECT_EQ(e->number, number);
  EXPECT_EQ(e->severity, severity);
  EXPECT_STREQ(e->module, module);
  EXPECT_GT(e->line, 0);
}

// The game's sound start-up, in its order.
void GameSetUp() {
  EXPECT_TRUE(QimSetDevices(QIM_DEVICE_CD | QIM_DEVICE_DIGITAL));
  EXPECT_TRUE(QimSetFormatFlags(QIM_FORMAT_BITS8 | QIM_FORMAT_MONO));
  EXPECT_TRUE(QimSetStreamRate(22050));
  EXPECT_TRUE(QimSetOutputRate(22050));
  EXPECT_TRUE(QimSetHeapSize(1000000));
  EXPECT_TRUE(QimSetMusicBufferSize(0));
  EXPECT_TRUE(QimSetStreamBufferSize(10000));
  EXPECT_TRUE(QimSetSoundDir("Audio\\"));
  EXPECT_TRUE(QimSetMusicDir(" "));
  EXPECT_TRUE(QimSetStreamDir(" "));
  EXPECT_EQ(QimSetSoundVolume(100), 100);
  EXPECT_EQ(QimSetStreamVolume(100), 100);
  EXPECT_TRUE(QimSetFileCallbacks(ReadStub, SizeStub));
  EXPECT_TRUE(QimSetMemoryCallbacks(AllocStub, FreeStub));
}

TEST(QimGate, SetUpIsTakenBeforeInit) {
  GameSetUp();
  EXPECT_FALSE(QimHasError());
  EXPECT_TRUE(QimHasDevice(QIM_DEVICE_CD));
  EXPECT_TRUE(QimHasDevice(QIM_DEVICE_DIGITAL));
  EXPECT_FALSE(QimHasDevice(QIM_DEVICE_XMIDI));
  EXPECT_TRUE(QimHasFormatFlag(QIM_FORMAT_MONO));
  EXPECT_FALSE(QimHasFormatFlag(QIM_FORMAT_STEREO));
  EXPECT_EQ(QimGetHeapSize(), 1000000);
  EXPECT_EQ(QimGetMusicBufferSize(), 0);
  EXPECT_EQ(QimGetStreamBufferSize(), 10000);
  EXPECT_EQ(QimGetOutputRate(), 22050);
  EXPECT_EQ(QimGetStreamRate(), 22050);
  EXPECT_STREQ(QimGetSoundDir(), "Audio\\");
  EXPECT_STREQ(QimGetMusicDir(), " ");
  EXPECT_STREQ(QimGetStreamDir(), " ");
}

TEST(QimGate, InitFailsAndSwitchesEveryDeviceOff) {
  GameSetUp();
  EXPECT_FALSE(QimInit());
  // A device that fails to start records nothing; only the result tells.
  // Without effects the sample heap is still made, and with an allocator
  // that gives nothing its slot table is refused.
  ExpectError(QIM_ERR_SLOT_TABLE_ALLOC, QIM_SEVERITY_SETUP, "api/src/heap");
  EXPECT_FALSE(QimHasDevice(QIM_DEVICE_XMIDI));
  EXPECT_FALSE(QimHasDevice(QIM_DEVICE_DIGITAL));
  EXPECT_FALSE(QimHasDevice(QIM_DEVICE_CD));
  // Still uninitialised, so the size settings are still taken.
  EXPECT_TRUE(QimSetHeapSize(64000));
  EXPECT_EQ(QimGetHeapSize(), 64000);
}

TEST(QimGate, EveryServiceIsRefused) {
  GameSetUp();
  QimInit();
  const uint8_t kinds[] = {QIM_SERVICE_XMIDI,  QIM_SERVICE_CD, QIM_SERVICE_EFFECTS,
                           QIM_SERVICE_STREAM, QIM_SERVICE_INITIALISED, 0, 3, 32};
  for (uint8_t k : kinds) EXPECT_FALSE(QimIsAvailable(k)) << int(k);
  EXPECT_FALSE(QimPlaySound(8, 100, 64));
  EXPECT_FALSE(QimPlaySound(1055, -1, -1));
  EXPECT_FALSE(QimIsSoundPlaying(48));
  EXPECT_FALSE(QimPlayMusic(2, QIM_MUSIC_CD));
  EXPECT_FALSE(QimPlayMusic(12, QIM_MUSIC_XMIDI));
  EXPECT_FALSE(QimPlayMusic(3, 5));
  EXPECT_FALSE(QimIsMusicPlaying(QIM_MUSIC_CD));
  EXPECT_FALSE(QimStopMusic(QIM_MUSIC_CD));
}

TEST(QimGate, BankAndShutdownFailWithTheirErrors) {
  GameSetUp();
  QimInit();
  EXPECT_FALSE(QimLoadBank(100));
  ExpectError(QIM_ERR_NO_HEAP, QIM_SEVERITY_FAILURE, "api/src/heap");
  EXPECT_FALSE(QimShutdown());
  ExpectError(QIM_ERR_NOT_INITIALISED, QIM_SEVERITY_FAILURE, "api/src/api");
  // Effects are refused by the gate before they touch the record ...
  EXPECT_FALSE(QimPlaySound(8, 100, 64));
  EXPECT_EQ(QimGetErrorRecord()->number, QIM_ERR_NOT_INITIALISED);
  // ... while every music operation clears it first.
  EXPECT_FALSE(QimStopMusic(QIM_MUSIC_CD));
  EXPECT_FALSE(QimHasError());
  EXPECT_EQ(QimGetErrorRecord()->number, 0);
  EXPECT_EQ(QimGetErrorRecord()->line, 0);
}

TEST(QimGate, CallbacksMustBothBeGiven) {
  EXPECT_FALSE(QimSetFileCallbacks(nullptr, SizeStub));
  ExpectError(QIM_ERR_NO_FILE_CALLBACK, QIM_SEVERITY_SETUP, "api/src/file");
  EXPECT_FALSE(QimSetFileCallbacks(ReadStub, nullptr));
  ExpectError(QIM_ERR_NO_FILE_CALLBACK, QIM_SEVERITY_SETUP, "api/src/file");
  EXPECT_FALSE(QimSetMemoryCallbacks(AllocStub, nullptr));
  ExpectError(QIM_ERR_NULL_CALLBACK, QIM_SEVERITY_FAILURE, "api/src/memory");
  EXPECT_FALSE(QimSetMemoryCallbacks(nullptr, FreeStub));
  ExpectError(QIM_ERR_NULL_CALLBACK, QIM_SEVERITY_FAILURE, "api/src/memory");
  // A good call clears the record.
  EXPECT_TRUE(QimSetMemoryCallbacks(AllocStub, FreeStub));
  EXPECT_FALSE(QimHasError());
}

TEST(QimGate, VolumesAreClamped) {
  EXPECT_EQ(QimSetSoundVolume(150), 100);
  EXPECT_EQ(QimGetSoundVolume(), 100);
  EXPECT_EQ(QimSetSoundVolume(-5), 0);
  EXPECT_EQ(QimGetSoundVolume(), 0);
  EXPECT_EQ(QimSetStreamVolume(101), 100);
  EXPECT_EQ(QimSetStreamVolume(42), 42);
  EXPECT_EQ(QimGetStreamVolume(), 42);
}

TEST(QimGate, LongDirectoryIsCutInsideItsField) {
  const std::string longDir(200, 'a');
  EXPECT_TRUE(QimSetSoundDir(longDir.c_str()));
  EXPECT_EQ(std::strlen(QimGetSoundDir()), 79u);
  EXPECT_TRUE(QimSetMusicDir(nullptr));
  EXPECT_STREQ(QimGetMusicDir(), "");
}

}  // namespace
