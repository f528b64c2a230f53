// Our data set's sounds as the programs use them: bank 100, every effect and
// spoken report, the CD tracks and the XMIDI piece.
#include "sound/ail/src/xmidi.h"
#include "tests/sound/qim_fixture.h"

namespace {

using qimtest::QimTest;

constexpr int32_t kEffects[] = {1,  3,  4,  5,  6,  7,  8,  9,  12, 16, 17, 19, 20, 21, 22, 24,
                                27, 28, 30, 33, 35, 36, 37, 39, 45, 46, 47, 48, 49, 93, 95};

class ShippedSounds : public QimTest {
 protected:
  void SetUp() override {
    QimTest::SetUp();
    std::filesystem::remove("Audio");
    std::filesystem::create_directory_symlink(std::string(CORVANE_GAME_DIR) + "/Audio", "Audio");
    // The host lays out its disc from the track files it finds.
    HostBind(HeadlessOpen(HeadlessConfig{}));
  }
  static bool Loud(const std::vector<uint8_t>& audio) {
    return std::count_if(audio.begin(), audio.end(), [](uint8_t s) { return s < 112 || s > 144; }) > 100;
  }
};

TEST_F(ShippedSounds, BankHundredHoldsEveryEffectAndEachPlays) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  for (int32_t id : kEffects) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(QimBankHasSound(id));
    HeadlessTakeAudio();
    ASSERT_TRUE(QimPlaySound(id, 100, 64));
    HeadlessAdvance(500000);
    const std::vector<uint8_t> audio = HeadlessTakeAudio();
    EXPECT_TRUE(std::any_of(audio.begin(), audio.end(), [](uint8_t s) { return s != 128; }));
    QimStopSound(id);
  }
}

TEST_F(ShippedSounds, EverySpokenReportIsThereInFourVoices) {
  ASSERT_TRUE(Start());
  ASSERT_TRUE(QimLoadBank(100));
  for (int32_t voice : {1000, 2000, 3000, 4000}) {
    // The bank's 30 spare entries hold two voices' worth of reports at once;
    // a new bank load empties them.
    ASSERT_TRUE(QimLoadBank(100));
    for (int32_t id = 50; id <= 69; ++id) {
      SCOPED_TRACE(voice + id);
      EXPECT_FALSE(QimBankHasSound(voice + id));  // loaded when first spoken
      ASSERT_TRUE(QimPlaySound(voice + id, 100, 64));
      QimStopSound(voice + id);
    }
  }
}

TEST_F(ShippedSounds, TheTitleTrackSoundsFromTheDisc) {
  EXPECT_EQ(gHeadless.cd.trackCount, 11);
  ASSERT_TRUE(Start());
  HeadlessTakeAudio();
  ASSERT_TRUE(QimPlayMusic(CD_TRACK_TITLE, QIM_MUSIC_CD));
  HeadlessAdvance(3000000);
  EXPECT_TRUE(Loud(HeadlessTakeAudio()));
  ASSERT_TRUE(QimStopMusic(QIM_MUSIC_CD));
  HeadlessAdvance(1000000);
  const std::vector<uint8_t> after = HeadlessTakeAudio();
  EXPECT_EQ(std::count(after.begin(), after.end(), 128), static_cast<long>(after.size()));
}

TEST_F(ShippedSounds, TheXmidiPiecePlaysAndStops) {
  constexpr uint8_t kAll = QIM_DEVICE_XMIDI | QIM_DEVICE_CD | QIM_DEVICE_DIGITAL;
  ASSERT_TRUE(Start(1000000, kAll, 65536));
  QimSetMusicDir("Audio\\");
  ASSERT_TRUE(QimPlayMusic(1, QIM_MUSIC_XMIDI));
  EXPECT_TRUE(QimIsMusicPlaying(QIM_MUSIC_XMIDI));
  EXPECT_EQ(QimGetMusicVolume(), 127);
  EXPECT_EQ(QimSetMusicVolume(200), 127);
  HeadlessTakeAudio();
  HeadlessAdvance(2000000);
  const std::vector<uint8_t> audio = HeadlessTakeAudio();
  // Silent, not failing, where no General MIDI soundfont is installed.
  if (std::filesystem::exists("/usr/share/sounds/sf2/TimGM6mb.sf2")) {
    EXPECT_TRUE(Loud(audio));
  }
  ASSERT_TRUE(QimStopMusic(QIM_MUSIC_XMIDI));
  EXPECT_FALSE(QimIsMusicPlaying(QIM_MUSIC_XMIDI));
  EXPECT_FALSE(QimPlayMusic(2, QIM_MUSIC_XMIDI));  // no such piece
  // A piece larger than the load buffer is refused.
  qimtest::ResetLibrary();
  ASSERT_TRUE(Start(1000000, kAll, 100));
  QimSetMusicDir("Audio\\");
  EXPECT_FALSE(QimPlayMusic(1, QIM_MUSIC_XMIDI));
}

// A sequence of two notes: C4 for a second, then E4 half a second later for
// a quarter of a second.
std::vector<uint8_t> TwoNotes() {
  const std::vector<uint8_t> evnt = {0xC0, 0x38, 0x90, 60, 100, 0x78, 60, 0x90, 64, 90, 0x1E, 0x7F, 0x7F, 0x0E, 0xFF, 0x2F, 0};
  auto chunk = [](const char* id, std::vector<uint8_t> body) {
    std::vector<uint8_t> out(id, id + 4);
    const uint32_t n = static_cast<uint32_t>(body.size());
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(n >> s));
    out.insert(out.end(), body.begin(), body.end());
    if (n & 1) out.push_back(0);
    return out;
  };
  std::vector<uint8_t> form = {'X', 'M', 'I', 'D'};
  const std::vector<uint8_t> ev = chunk("EVNT", evnt);
  form.insert(form.end(), ev.begin(), ev.end());
  std::vector<uint8_t> cat = {'X', 'M', 'I', 'D'};
  const std::vector<uint8_t> f = chunk("FORM", form);
  cat.insert(cat.end(), f.begin(), f.end());
  return chunk("CAT ", cat);
}

TEST(XmiRead, EventsInTimeOrderWithTheirNoteOffs) {
  const std::vector<uint8_t> file = TwoNotes();
  std::vector<XmiEvent> events;
  ASSERT_TRUE(XmiReadSequence(file.data(), static_cast<int32_t>(file.size()), 0, events));
  ASSERT_EQ(events.size(), 5u);
  const uint32_t ticks[] = {0, 0, 60, 90, 120};
  const uint8_t status[] = {0xC0, 0x90, 0x90, 0x80, 0x80};
  const uint8_t keys[] = {0x38, 60, 64, 64, 60};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].tick, ticks[i]);
    EXPECT_EQ(events[i].status, status[i]);
    EXPECT_EQ(events[i].data1, keys[i]);
  }
  EXPECT_FALSE(XmiReadSequence(file.data(), static_cast<int32_t>(file.size()), 1, events));
}

TEST(XmiRead, BrokenFilesAreRefused) {
  const std::vector<uint8_t> good = TwoNotes();
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {{"empty", {}}, {"not XMIDI", std::vector<uint8_t>(64, 'x')}};
  for (size_t cut : {4u, 10u, 30u, 40u, 45u}) cases.push_back({"cut short", {good.begin(), good.begin() + cut}});
  std::vector<uint8_t> longChunk = good;
  longChunk[7] = 0xFF;  // the CAT chunk claims more than the file
  cases.push_back({"chunk past the end", longChunk});
  std::vector<uint8_t> badEvent = good;
  badEvent[badEvent.size() - 4] = 0xF3;  // a system event the format does not have
  cases.push_back({"unknown event", badEvent});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<XmiEvent> events;
    EXPECT_FALSE(XmiReadSequence(c.bytes.data(), static_cast<int32_t>(c.bytes.size()), 0, events));
    EXPECT_TRUE(events.empty());
  }
}

}  // namespace
