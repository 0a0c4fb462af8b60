// The background track: load, loop, pause and resume, fades and mute, on the recording backend.
#include "handler/KVRMusicHandler.h"

#include <gtest/gtest.h>


#include "AudioFixture.h"
#include "Enum/EnumLocalSave.h"
#include "conf/musicConfig.h"
#include "orvenda/util/LocalSaver.h"

namespace {

// Two clocks are moved separately: time_ completes loads and runs fades, while audio() advances
// the playback position. A test can therefore fade without changing the position a resume should
// start from.
class MusicTest : public AudioFixture {
 protected:
  // What every screen does: start the track at 0.5, then let the load complete.
  void startMusic() {
    music().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
    time_.advance(0);
    // A fatal assertion in a helper returns from the helper only; the calling test goes on after
    // the failure is recorded.
    ASSERT_TRUE(music().m_bIsPlaying);
  }
  // 0 when no music is playing, so a test that needs the channel after a stop must keep the id
  // beforehand.
  rt::ChannelId channel() { return audio().musicChannel(); }
};

TEST_F(MusicTest, LoadsThenPlaysTheTrackFromTheStartAtHalfVolume) {
  music().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
  EXPECT_FALSE(music().m_bIsPlaying);  // loading
  EXPECT_TRUE(audio().plays().empty());
  time_.advance(0);
  EXPECT_TRUE(music().m_bIsPlaying);
  ASSERT_NE(channel(), 0u);
  EXPECT_TRUE(lastPlay().music);
  EXPECT_EQ(lastPlay().sound, musicConfig::GAME_MUSIC);
  EXPECT_EQ(lastPlay().fromMs, 0);
  EXPECT_DOUBLE_EQ(lastPlay().volume, 0.5);
  EXPECT_DOUBLE_EQ(music().m_nVolume(), 0.5);
}

TEST_F(MusicTest, AnUnreadableTrackIsTracedPlaysNothingAndIsLoadedAgainByTheNextScreen) {
  music().fnSelectMusic("resource/music/missing.mp3", 0.5);
  time_.advance(0);
  EXPECT_TRUE(traces_.has("sound IO error:"));
  EXPECT_FALSE(music().m_bIsPlaying);
  EXPECT_TRUE(audio().plays().empty());
  // With nothing loaded there is nothing to resume, and the failed load must not block the normal
  // start that follows.
  music().fnResume();
  EXPECT_TRUE(audio().plays().empty());
  startMusic();
}

TEST_F(MusicTest, TheTrackLoopsFromTheStartWithTheMuteStateOfThatMoment) {
  startMusic();
  audio().advance(30000);
  // Muted after playback began, so a loop that reused the volume from the start would play at 0.5
  // and fail the last check.
  music().m_bMute(true);
  const rt::ChannelId first = channel();
  audio().end(first);
  EXPECT_TRUE(music().m_bIsPlaying);
  EXPECT_NE(channel(), first);
  EXPECT_EQ(lastPlay().fromMs, 0);
  EXPECT_EQ(lastPlay().volume, 0);
}

struct PauseCase {
  bool mutedAtResume;
  double volumeAfter;
};

TEST_F(MusicTest, PauseThenResumeContinuesWhereItStoppedWithTheVolumeReapplied) {
  for (const PauseCase c : {PauseCase{false, 0.5}, PauseCase{true, 0}}) {
    SCOPED_TRACE(c.mutedAtResume);
    // Lifts any mute left by the previous case, so the cases do not depend on their order.
    music().m_bMute(false);
    startMusic();
    audio().advance(12345);
    const rt::ChannelId before = channel();
    music().fnPauseMusic();
    EXPECT_FALSE(music().m_bIsPlaying);
    EXPECT_FALSE(audio().isPlaying(before));
    music().fnPauseMusic();  // a second pause keeps the first one's position
    music().m_bMute(c.mutedAtResume);
    music().fnResume();
    EXPECT_TRUE(music().m_bIsPlaying);
    EXPECT_EQ(lastPlay().fromMs, 12345);
    EXPECT_DOUBLE_EQ(audio().volume(channel()), c.volumeAfter);
  }
}

TEST_F(MusicTest, ResumeUndoesAPauseAndNothingElse) {
  enum class Before { Stopped, FadedOut, Playing };
  for (const Before before : {Before::Stopped, Before::FadedOut, Before::Playing}) {
    SCOPED_TRACE(static_cast<int>(before));
    startMusic();
    audio().advance(5000);
    if (before == Before::Stopped) music().fnStopMusic();
    if (before == Before::FadedOut) {
      music().fnFadeOut(0.5);
      // 600 ms is past the 500 ms fade, so the music has already stopped when the pause comes.
      time_.advance(600);
    }
    const std::size_t played = audio().plays().size();
    // Read before the pause, which clears the flag itself.
    const bool wasPlaying = music().m_bIsPlaying;
    music().fnPauseMusic();  // a deactivation after the music stopped finds no channel
    music().fnResume();
    if (before == Before::Playing) {
      EXPECT_EQ(audio().plays().size(), played + 1);  // the pause came first, so it resumes
      EXPECT_EQ(lastPlay().fromMs, 5000);
    } else {
      EXPECT_FALSE(wasPlaying);
      EXPECT_EQ(audio().plays().size(), played);
      EXPECT_FALSE(music().m_bIsPlaying);
      EXPECT_EQ(channel(), 0u);
    }
    // Counted again because the Playing case has just added a play; the extra resume must add none
    // in any of the three cases.
    const std::size_t afterResume = audio().plays().size();
    music().fnResume();  // an activation without a deactivation
    EXPECT_EQ(audio().plays().size(), afterResume);
  }
}

TEST_F(MusicTest, FadeOutEasesTheVolumeToSilenceThenStops) {
  startMusic();
  const rt::ChannelId ch = channel();
  music().fnFadeOut(0.5);
  // Half of the 500 ms fade: a volume going from 0.5 to 0 should stand near 0.25.
  time_.advance(250);
  // easeInOutQuad is at half its change half-way.
  EXPECT_NEAR(audio().volume(ch), 0.25, 0.03);
  EXPECT_TRUE(music().m_bIsPlaying);
  EXPECT_TRUE(traces_.has("strans:"));
  // 550 ms in total, just past the end of the fade.
  time_.advance(300);
  EXPECT_FALSE(audio().isPlaying(ch));
  EXPECT_FALSE(music().m_bIsPlaying);
}

TEST_F(MusicTest, SettingTheMuteStoresIt) {
  // True comes first, so the second pass has to overwrite a stored true and the setting ends
  // unmuted.
  for (const bool bMute : {true, false}) {
    music().m_bMute(bMute);
    EXPECT_EQ(LocalSaver::instance().getValue(EnumLocalSave::MUSIC_MUTE), rt::StoredValue(bMute));
  }
}

TEST_F(MusicTest, MutedWhenAStageIsPassedTheTrackPlaysOnSilently) {
  startMusic();
  music().m_bMute(true);
  const rt::ChannelId ch = channel();
  music().fnFadeOut(0.5);
  // Four times the length of the fade, so a stop at its end would have shown by now.
  time_.advance(2000);
  EXPECT_TRUE(audio().isPlaying(ch));
  EXPECT_TRUE(music().m_bIsPlaying);
  EXPECT_EQ(audio().volume(ch), 0);
  // The volume comes back at the full 0.5, which shows that the fade requested while muted did not
  // lower it.
  music().m_bMute(false);
  EXPECT_DOUBLE_EQ(audio().volume(ch), 0.5);
}

TEST_F(MusicTest, MutingDuringAFadeKeepsTheMusicSilentToTheFadesEnd) {
  startMusic();
  const rt::ChannelId ch = channel();
  music().fnFadeOut(1);
  time_.advance(200);
  music().m_bMute(true);
  // A fade step could write an audible volume over the mute, so silence is checked every 100 ms
  // from 300 to 800 ms, while the fade is still under way.
  for (int step = 0; step < 6; ++step) {
    time_.advance(100);
    EXPECT_EQ(audio().volume(ch), 0) << step;
  }
  // Brings the total to 1100 ms, past the one-second fade, which must still stop the music
  // although it was muted on the way.
  time_.advance(300);
  EXPECT_FALSE(audio().isPlaying(ch));
  EXPECT_FALSE(music().m_bIsPlaying);
}

TEST_F(MusicTest, APauseDuringAFadeResumedBeforeItsEndIsFadedOutToo) {
  startMusic();
  audio().advance(8000);
  music().fnFadeOut(0.5);
  time_.advance(100);
  music().fnPauseMusic();
  music().fnResume();
  EXPECT_EQ(lastPlay().fromMs, 8000);
  // The resumed play starts at the full 0.5 rather than the partly faded volume; the fade must
  // then still stop this new channel.
  EXPECT_DOUBLE_EQ(lastPlay().volume, 0.5);
  // 600 ms since the fade began, counting the 100 before the pause.
  time_.advance(500);
  EXPECT_EQ(channel(), 0u);
  EXPECT_FALSE(music().m_bIsPlaying);
}

TEST_F(MusicTest, AScreenBuiltDuringAFadeStartsNothingAndTheMusicStaysOff) {
  startMusic();
  music().fnFadeOut(0.5);
  time_.advance(100);
  const std::size_t played = audio().plays().size();
  // Only 100 ms into the fade the music still counts as playing, so the condition is false and no
  // track is selected.
  if (!music().m_bIsPlaying) music().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);  // the lobby's rule
  time_.advance(1000);
  EXPECT_EQ(audio().plays().size(), played);
  EXPECT_FALSE(music().m_bIsPlaying);
  // The same rule once the fade has ended: the flag is now false, so the track is selected and
  // plays after its load.
  if (!music().m_bIsPlaying) music().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
  time_.advance(0);
  EXPECT_TRUE(music().m_bIsPlaying);
}

TEST_F(MusicTest, SelectingTheTrackWhileItPlaysRestartsItFromTheBeginning) {
  startMusic();
  audio().advance(4000);
  // The pause leaves a kept position of 4000 ms. Selecting the track must discard it, so the play
  // after the load begins at 0.
  music().fnPauseMusic();
  music().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
  EXPECT_EQ(channel(), 0u);
  time_.advance(0);
  EXPECT_EQ(lastPlay().fromMs, 0);
}

TEST_F(MusicTest, DestroyStopsEverythingAndAPendingLoadNeverPlays) {
  music().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
  // Comes before the clock moves, while the load is still pending. In the other tests advance(0)
  // is enough to complete a load, so 100 ms would reveal one that survived.
  music().fnDestory();
  time_.advance(100);
  EXPECT_TRUE(audio().plays().empty());
  EXPECT_FALSE(music().m_bIsPlaying);
}

}  // namespace
