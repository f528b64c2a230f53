// CD audio over the host's CD device: the table of contents, plays and the
// busy state, and the drives it refuses.
#include "tests/sound/qim_fixture.h"

namespace {

using qimtest::QimTest;

// Each test drives the CD module through a copy of the headless host whose CD request hook counts
// calls before passing them to the simulated drive. Tests lay out a disc, start the module, then
// check its return values against the drive's own play range, moving simulated time forward where
// a track must end.
class Cda : public QimTest {
 protected:
  // The base set-up has to run first because it binds the host copied here. Binding the copy lets
  // a test swap single hooks later without touching the headless driver's own table.
  void SetUp() override {
    QimTest::SetUp();
    host_ = *gHost;
    HostBind(&host_);
    host_.cdRequest = Counted;
    gRequests = 0;
  }
  // Simulated microseconds divided by 10000 give the drive hundredths of a second, so playback
  // moves only when a test advances the clock.
  static int32_t Counted(int32_t drive, uint8_t* request, uint8_t* control) {
    ++gRequests;
    return HostCdRequest(gHeadless.cd, drive, request, control, gHeadless.elapsedUs / 10000);
  }
  static void Disc(int32_t tracks, int32_t seconds) {
    std::vector<int32_t> lengths(static_cast<size_t>(tracks), seconds);
    HostCdSetTracks(gHeadless.cd, lengths.data(), tracks);
  }
  static inline int gRequests = 0;
  HostInterface host_{};
};

TEST_F(Cda, ElevenTracksAndTheLeadOutAfterThem) {
  Disc(11, 100);
  ASSERT_EQ(CdaInit(), 1);
  EXPECT_EQ(gCdAudio.trackCount, 11);
  EXPECT_EQ(gCdAudio.driveLetter, 3);
  // Track 1 starts after the 2-second lead-in; each is 100 s long.
  EXPECT_EQ(CdaMsfToFrames(CdaTrackStart(1)), 150);
  EXPECT_EQ(CdaMsfToFrames(CdaTrackStart(11)), 150 + 10 * 7500);
  EXPECT_EQ(CdaTrackStart(12), gCdAudio.leadOut);
  EXPECT_EQ(CdaMsfToFrames(CdaTrackStart(12)), 150 + 11 * 7500);
  EXPECT_EQ(CdaTrackStart(13), 0u);

  EXPECT_EQ(CdaPlayTrack(11), 1);
  EXPECT_EQ(gCdAudio.currentTrack, 11);
  EXPECT_EQ(gHeadless.cd.playFrom, 150u + 10 * 7500);
  EXPECT_EQ(gHeadless.cd.playTo, 150u + 11 * 7500);  // up to the lead-out
  EXPECT_EQ(CdaIsBusy(), 1);
  HeadlessAdvance(int64_t{99} * 1000000);
  EXPECT_EQ(CdaIsBusy(), 1);
  // 99 s plus these 2 s make 101 s, just past the end of the 100 s track.
  HeadlessAdvance(int64_t{2} * 1000000);
  EXPECT_EQ(CdaIsBusy(), 0);

  const int before = gRequests;
  EXPECT_EQ(CdaPlayTrack(12), 0);
  EXPECT_EQ(CdaPlayTrack(0), 0);
  EXPECT_EQ(gRequests, before);  // nothing sent
  EXPECT_EQ(CdaPlayTrack(3), 1);
  EXPECT_EQ(CdaStop(), 1);
  EXPECT_EQ(gCdAudio.currentTrack, -1);
  EXPECT_EQ(CdaIsBusy(), 0);
  EXPECT_EQ(CdaResume(), 1);
  EXPECT_EQ(CdaIsBusy(), 1);
  CdaShutdown();
  EXPECT_EQ(CdaIsBusy(), 0);
  EXPECT_EQ(CdaPlayTrack(3), 0);
}

TEST_F(Cda, RedBookAddresses) {
  // Minute, second and frame take one byte each, with the frame lowest: 2:03:04 is 9000 + 225 + 4
  // = 9229 frames.
  EXPECT_EQ(CdaMsfToFrames(0x00020304), 2 * 4500 + 3 * 75 + 4);
  EXPECT_EQ(CdaMsfToFrames(0), 0);
}

TEST_F(Cda, NinetyNineTracksPutTheLeadOutInEntryOneHundred) {
  Disc(99, 30);
  ASSERT_EQ(CdaInit(), 1);
  EXPECT_EQ(CdaTrackStart(100), gCdAudio.leadOut);
  EXPECT_EQ(CdaPlayTrack(99), 1);
  EXPECT_EQ(gHeadless.cd.playTo, 150u + 99 * 30 * 75);
}

TEST_F(Cda, DrivesAndDiscsItRefuses) {
  struct Case {
    const char* what;
    void (*installCheck)(int32_t*, int32_t*);
    int32_t tracks;
  };
  // The hook reports the number of drives and then the first drive. The last case passes that
  // check with one drive, so only its empty disc can cause the refusal.
  const Case cases[] = {
      {"two drive letters", [](int32_t* n, int32_t* f) { *n = 2, *f = 3; }, 11},
      {"no drive", [](int32_t* n, int32_t* f) { *n = 0, *f = 0; }, 11},
      {"a disc without tracks", [](int32_t* n, int32_t* f) { *n = 1, *f = 3; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host_.cdInstallCheck = c.installCheck;
    Disc(c.tracks, 60);
    EXPECT_EQ(CdaInit(), 0);
    EXPECT_EQ(gCdAudio.ready, 0);
    EXPECT_EQ(CdaPlayTrack(1), 0);
    // With the game's devices the library then stays silent.
    qimtest::ResetLibrary();
    EXPECT_FALSE(Start());
    EXPECT_FALSE(QimHasDevice(QIM_DEVICE_CD));
    qimtest::ResetLibrary();
  }
}

TEST_F(Cda, AFailedRequestReadsAsBusy) {
  Disc(11, 60);
  ASSERT_EQ(CdaInit(), 1);
  // Swapped in only after CdaInit, which needs working requests to succeed.
  host_.cdRequest = [](int32_t, uint8_t*, uint8_t*) { return -1; };
  EXPECT_EQ(CdaIsBusy(), 1);
  EXPECT_EQ(CdaStop(), 0);
  EXPECT_EQ(CdaPlayTrack(2), 1);  // a play reports the track whatever the drive did
}

TEST_F(Cda, LoopingAndPlayingToTheEnd) {
  Disc(3, 10);
  ASSERT_EQ(CdaInit(), 1);
  ASSERT_EQ(CdaReadDiscLayout(), 1);
  ASSERT_EQ(CdaPlayToEnd(2), 1);
  EXPECT_EQ(gHeadless.cd.playTo, 150u + 3 * 750);
  CdaPlayTrack(1);
  CdaSetPlayAdjust(150, 0);  // one track and the next together
  EXPECT_EQ(CdaPlayTrack(1), 1);
  // Track 1 covers frames 150 to 900. After 10.5 s the drive is near frame 937, inside track 2,
  // which it reaches only because the adjustment extends the play.
  HeadlessAdvance(int64_t{10500000});
  EXPECT_EQ(CdaLoopTrack(), 1);  // the drive has gone on to 2: play 1 again
  EXPECT_EQ(gHeadless.cd.playFrom, 150u);
  // Track 1 has just been restarted, so this second call finds nothing to replay and returns 2
  // instead of 1.
  EXPECT_EQ(CdaLoopTrack(), 2);
  EXPECT_EQ(CdaDeviceStatus(), 0u);
}

TEST_F(Cda, TheLibraryPlaysTracksAsCdMusic) {
  Disc(11, 60);
  ASSERT_TRUE(Start());
  EXPECT_TRUE(QimPlayMusic(CD_TRACK_TITLE, QIM_MUSIC_CD));
  EXPECT_TRUE(QimIsMusicPlaying(QIM_MUSIC_CD));
  // The disc has 11 tracks, so 40 starts nothing and the title track keeps playing, as the next
  // check shows.
  EXPECT_TRUE(QimPlayMusic(40, QIM_MUSIC_CD));  // true whatever the module did
  EXPECT_TRUE(QimIsMusicPlaying(QIM_MUSIC_CD));
  EXPECT_TRUE(QimStopMusic(QIM_MUSIC_CD));
  EXPECT_FALSE(QimIsMusicPlaying(QIM_MUSIC_CD));
  EXPECT_TRUE(QimStopMusic(QIM_MUSIC_CD));  // harmless when nothing plays
}

}  // namespace
