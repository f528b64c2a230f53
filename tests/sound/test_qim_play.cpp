// Effects from the library to the mixer: the gate, volumes and pans, the
// handles, random rates, and the mix itself.
#include "tests/sound/qim_fixture.h"

namespace {

using qimtest::BankFile;
using qimtest::QimTest;
using qimtest::Sample;

// The sound files are written before the library starts, so a test only has to call Start and load
// bank 100. Tests of the mixer alone skip both and drive the voices themselves.
class QimPlay : public QimTest {
 protected:
  // Bank 100 of effect 8; effects 20..24 outside it.
  void SetUp() override {
    QimTest::SetUp();
    Write("Audio/100.bnk", BankFile({8, -1}));
    // Effect 8 holds a constant level of 160, 32 above the silent 128, and the others hold 100, 28
    // below it. At 11025 samples a second, 2000 samples last about 181 ms.
    WriteSample(8, Sample(11025, std::vector<uint8_t>(2000, 160)));
    for (int32_t id = 20; id < 25; ++id) WriteSample(id, Sample(11025, std::vector<uint8_t>(2000, 100)));
  }
};

TEST_F(QimPlay, TheGameStartsTheLibraryAndItsBank) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(QimHasDevice(QIM_DEVICE_CD));
  EXPECT_TRUE(QimHasDevice(QIM_DEVICE_DIGITAL));
  EXPECT_FALSE(QimPlaySound(8, 100, 64));  // no bank yet
  ASSERT_TRUE(QimLoadBank(100));
  EXPECT_TRUE(QimPlaySound(8, 100, 64));
  EXPECT_TRUE(QimIsSoundPlaying(8));
  EXPECT_FALSE(QimIsSoundPlaying(20));
  // A second start records its error and still says yes.
  EXPECT_TRUE(QimInit());
  ExpectError(QIM_ERR_ALREADY_INITIALISED, "api/src/api");
  // Sizes are fixed now; volumes are not.
  EXPECT_FALSE(QimSetHeapSize(5));
  ExpectError(QIM_ERR_AFTER_INIT, "api/src/api");
  EXPECT_EQ(QimGetHeapSize(), 1000000);
  EXPECT_EQ(QimSetSoundVolume(50), 50);
  EXPECT_TRUE(QimShutdown());
  EXPECT_FALSE(QimIsAvailable(QIM_SERVICE_INITIALISED));
  EXPECT_FALSE(QimShutdown());
  ExpectError(QIM_ERR_NOT_INITIALISED, "api/src/api");
}

// Start reports failure, yet the heap is made and the bank loads into it. Only the playing of
// effects and music is refused.
TEST_F(QimPlay, WithoutTheHostsOutputTheLibraryStaysSilentButKeepsItsHeap) {
  HostBind(nullptr);
  EXPECT_FALSE(Start());
  EXPECT_FALSE(QimHasDevice(QIM_DEVICE_DIGITAL));
  EXPECT_FALSE(QimHasDevice(QIM_DEVICE_CD));  // no drive either
  EXPECT_NE(gSampleHeap.base, nullptr);
  EXPECT_TRUE(QimLoadBank(100));
  EXPECT_FALSE(QimPlaySound(8, -1, -1));
  EXPECT_FALSE(QimPlayMusic(2, QIM_MUSIC_CD));
}

TEST_F(QimPlay, MutedEffectsAreRefusedWhileCdMusicPlays) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  // Too large a mask is brought down to 7 and not cut to its low bits, which would turn 9 into 1.
  EXPECT_TRUE(QimSetMuteMask(9));
  EXPECT_EQ(gSoundSettings.muteMask, 7);
  QimSetMuteMask(QIM_MUTE_EFFECTS);
  EXPECT_FALSE(QimPlaySound(8, 100, 64));
  // The refusal comes before a voice is taken for the effect.
  EXPECT_EQ(VoiceOf(8), nullptr);
  EXPECT_TRUE(QimPlayMusic(2, QIM_MUSIC_CD));
  EXPECT_TRUE(QimIsMusicPlaying(QIM_MUSIC_CD));
  EXPECT_FALSE(QimPlayMusic(3, 5));
  EXPECT_FALSE(QimPlayMusic(12, QIM_MUSIC_XMIDI));  // no XMIDI device
  // Muting music also acts on a track that is already playing, not just on later requests.
  QimSetMuteMask(QIM_MUTE_MUSIC);
  EXPECT_FALSE(QimIsMusicPlaying(QIM_MUSIC_CD));
}

TEST_F(QimPlay, VolumesAndPansAreClampedAndMapped) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  ASSERT_TRUE(QimPlaySound(8, 250, 300));
  EXPECT_EQ(MixVoiceVolume(VoiceOf(8)), 100);
  EXPECT_EQ(MixVoicePan(VoiceOf(8)), 127);
  EXPECT_TRUE(QimSetSoundVolumePan(8, -7, -9));  // -1 after clamping: both kept
  EXPECT_EQ(MixVoiceVolume(VoiceOf(8)), 100);
  EXPECT_EQ(MixVoicePan(VoiceOf(8)), 127);
  EXPECT_TRUE(QimSetSoundVolumePan(8, 30, 10));
  EXPECT_EQ(MixVoiceVolume(VoiceOf(8)), 30);
  EXPECT_EQ(MixVoicePan(VoiceOf(8)), 10);
  // When an effect starts, -1 stands for the defaults, here volume 100 and the middle pan 64. In a
  // later change the same -1 keeps the current value.
  ASSERT_TRUE(QimPlaySound(20, -1, -1));
  EXPECT_EQ(MixVoiceVolume(VoiceOf(20)), 100);
  EXPECT_EQ(MixVoicePan(VoiceOf(20)), 64);

  // The rows fit master * volume / 100 + adjust, with a floor of 10. The first gives 60 - 20 = 40.
  // The second gives 12 - 20 = -8, raised to 10, and even a master volume of 0 ends at 10.
  struct Case {
    int32_t master, volume, adjust, kit;
  };
  for (const Case c : {Case{60, 100, -20, 40}, Case{60, 20, -20, 10}, Case{100, 100, 27, 127}, Case{0, 50, 0, 10}}) {
    QimSetSoundVolume(c.master);
    EXPECT_EQ(QimAilKitVolume(c.volume, c.adjust), c.kit) << c.master << " " << c.volume << " " << c.adjust;
  }
}

TEST_F(QimPlay, AFifthEffectIsDroppedWhileFourPlay) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  for (int32_t id = 20; id < 24; ++id) ASSERT_TRUE(QimPlaySound(id, 100, 64)) << id;
  // The newcomer is turned away and no playing effect is cut off to make room, as the next loop
  // checks.
  EXPECT_FALSE(QimPlaySound(24, 100, 64));
  for (int32_t id = 20; id < 24; ++id) EXPECT_TRUE(QimIsSoundPlaying(id)) << id;
  // A stopped one frees its handle; a finished one can no longer be changed.
  EXPECT_TRUE(QimStopSound(21));
  EXPECT_FALSE(QimStopSound(21));
  EXPECT_FALSE(QimSetSoundVolumePan(21, 50, 50));
  EXPECT_TRUE(QimPlaySound(24, 100, 64));
  // Effect 21 was the second to start and so held handle 1. Effect 24 gets that freed handle.
  EXPECT_EQ(VoiceOf(24), gQimAilState.effectHandles[1]);
}

TEST_F(QimPlay, AnEffectEndsAfterItsPlays) {
  // The 441 samples are played twice, which makes 882 output samples at the output's own rate.
  WriteSample(30, Sample(22050, std::vector<uint8_t>(441, 200), 2));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  ASSERT_TRUE(QimPlaySound(30, 100, 64));
  std::vector<uint8_t> out(800);
  MixRender(out.data(), 800);
  EXPECT_TRUE(QimIsSoundPlaying(30));
  // 800 samples are already out, so 82 remain. They fill out[0] to out[81], and out[82] is the
  // first silent one. The level 200 lies 72 above silence, and 72 * 100 / 127 is cut to 56, giving
  // 184.
  MixRender(out.data(), 100);
  EXPECT_FALSE(QimIsSoundPlaying(30));
  // 882 samples played at kit volume 100 of 127, then silence.
  EXPECT_EQ(out[81], 128 + 72 * 100 / 127);
  EXPECT_EQ(out[82], 128);
}

TEST_F(QimPlay, RandomRatesLieBetweenTheBounds) {
  // A rate of -1 asks for a random one, drawn between the last two arguments: the upper bound,
  // which is never reached, then the lower one.
  WriteSample(40, Sample(-1, {128, 128}, 1, 0, 11025, 8000));
  WriteSample(41, Sample(-1, {128, 128}, 1, 0, 9000, 9000));
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(QimPlaySound(40, 100, 64));
    const int32_t rate = MixVoiceRate(VoiceOf(40));
    EXPECT_GE(rate, 8000);
    EXPECT_LT(rate, 11025);
    // Nothing is rendered in this loop, so a voice would not come to its end by itself.
    QimStopSound(40);
  }
  // Equal bounds leave nothing to draw, and the rate is the bound itself.
  ASSERT_TRUE(QimPlaySound(41, 100, 64));
  EXPECT_EQ(MixVoiceRate(VoiceOf(41)), 9000);
  // The program's generator gives the draws.
  QimSetRandomSource([](int32_t n) { return n - 1; });
  // The spread is 11025 - 8000 = 3025, the generator answers 3024, and the sum is 11024.
  EXPECT_EQ(QimRandomRange(11025, 8000), 11024);
  // With the bounds the wrong way round the second one is returned. Swapping them would have given
  // 5 + 3 = 8.
  EXPECT_EQ(QimRandomRange(5, 9), 9);
}

TEST_F(QimPlay, TheMixIsTheClippedSumOfTheVoicesAtTheirVolumes) {
  MixStartup();
  MixOpenOutput(22050);
  const std::vector<uint8_t> a = {128, 178, 78, 228, 28, 255, 0, 128};
  const std::vector<uint8_t> b = {128, 148, 108, 228, 28, 255, 0, 200};
  struct Voice {
    const std::vector<uint8_t>* pcm;
    int32_t volume, pan;
  };
  struct Case {
    Voice first, second;
    std::vector<uint8_t> expected;
  };
  // Samples are summed as distances from 128: 178 and 148 give 50 + 20 = 70, so 198, while 228
  // twice gives 328, clipped to 255. In the last row the second volume is 63, so 78 and 108 give
  // -50 - 9.92, cut toward zero to -59, hence 69.
  const Case cases[] = {
      // Full volume: the plain sum, clipped.
      {{&a, 127, 0}, {&b, 127, 127}, {128, 198, 58, 255, 0, 255, 0, 200}},
      // Pan does not change a mono mix.
      {{&a, 127, 64}, {&b, 127, 64}, {128, 198, 58, 255, 0, 255, 0, 200}},
      // Scaled by volume / 127 after summing.
      {{&a, 127, 64}, {&b, 0, 64}, a},
      {{&a, 127, 64}, {&b, 127 / 2, 64}, {128, 187, 69, 255, 0, 255, 0, 163}},
  };
  for (const Case& c : cases) {
    MixStartup();
    for (const Voice& v : {c.first, c.second}) {
      MixVoice* voice = MixVoiceClaim();
      MixVoiceSetData(voice, v.pcm->data(), static_cast<int32_t>(v.pcm->size()));
      MixVoiceSetRate(voice, 22050);
      MixVoiceSetVolume(voice, v.volume);
      MixVoiceSetPan(voice, v.pan);
      MixVoiceStart(voice);
    }
    // The buffer starts at 1, so a byte the mixer leaves unwritten shows up. It is two longer than
    // the samples, and those two must come out as silence.
    std::vector<uint8_t> out(10, 1);
    MixRender(out.data(), 10);
    std::vector<uint8_t> expected = c.expected;
    expected.resize(10, 128);
    EXPECT_EQ(out, expected);
  }
}

// Each output sample moves half a frame, so every second one is the mean of its neighbours: 178
// between 128 and 228. No volume is set, so the untouched 228 also shows that a claimed voice
// starts at full volume.
TEST_F(QimPlay, ASampleAtHalfTheOutputRateIsStretchedBetweenItsFrames) {
  MixStartup();
  MixOpenOutput(22050);
  const uint8_t pcm[] = {128, 228, 128};
  MixVoice* v = MixVoiceClaim();
  MixVoiceSetData(v, pcm, 3);
  MixVoiceSetRate(v, 11025);
  MixVoiceStart(v);
  uint8_t out[7];
  MixRender(out, 7);
  const uint8_t expected[] = {128, 178, 228, 178, 128, 128, 128};
  EXPECT_EQ(std::vector<uint8_t>(out, out + 7), std::vector<uint8_t>(expected, expected + 7));
}

TEST_F(QimPlay, TheStreamPlaysItsFileBufferByBuffer) {
  std::vector<uint8_t> raw(25000);
  // Neither 56 nor 200 is the silent level, so each output byte other than 128 can be counted as
  // one byte of the file.
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<uint8_t>(i % 2 ? 200 : 56);
  Write("talk.raw", raw);
  ASSERT_TRUE(Start());
  QimSetStreamDir("");
  EXPECT_FALSE(QimStreamOpen("missing.raw"));
  ASSERT_TRUE(QimStreamOpen("talk.raw"));
  EXPECT_FALSE(QimIsStreamPlaying());  // the buffers start it
  int32_t played = 0;
  std::vector<uint8_t> out(1000);
  for (int i = 0; i < 40; ++i) {
    // The service call must come before each render, since it feeds the buffers. Opening the file
    // alone starts nothing.
    ASSERT_TRUE(QimStreamService());
    MixRender(out.data(), 1000);
    for (uint8_t s : out) played += s != 128;
  }
  // 40000 samples were rendered for 25000 bytes. The exact count shows that none is lost or
  // repeated where buffers meet, and that silence follows the end.
  EXPECT_EQ(played, 25000);
  EXPECT_FALSE(QimIsStreamPlaying());
  EXPECT_TRUE(QimStreamClose());
  EXPECT_FALSE(QimStreamService());
  const std::string longName(90, 'n');
  EXPECT_FALSE(QimStreamOpen(longName.c_str()));
}

TEST_F(QimPlay, TheHeadlessOutputCarriesTheEffect) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  // Drops what the output has gathered so far, so that the size below covers only the time
  // advanced.
  HeadlessTakeAudio();
  ASSERT_TRUE(QimPlaySound(8, 100, 64));
  HeadlessAdvance(50000);
  const std::vector<uint8_t> audio = HeadlessTakeAudio();
  // 50000 microseconds at 22050 samples a second make 1102.5, cut to 1102. The effect lasts longer
  // than that, so nearly all of them should hold its level, 128 + 25 = 153.
  ASSERT_EQ(audio.size(), 1102u);
  EXPECT_GT(std::count(audio.begin(), audio.end(), 128 + 32 * 100 / 127), 1000);
}

}  // namespace
