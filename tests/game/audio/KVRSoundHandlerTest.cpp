// The effects: overlapping plays, the newest followed, mute, and pause and resume with the app.
#include "handler/KVRSoundHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AudioFixture.h"
#include "event/KVRSoundEvent.h"

namespace {

// Counts the handler's finished notices.
struct FinishedListener : rt::Owner {
  FinishedListener() {
    KVRSoundHandler::fnGetInstance().addEventListener(KVRSoundEvent::SOUND_EVENT,
                                                      rt::Handler<rt::Event&>(this, &FinishedListener::onEvent));
  }
  void onEvent(rt::Event& e) {
    if (static_cast<KVRSoundEvent&>(e).detail() == KVRSoundEvent::SOUND_PLAY_FINISHED_EVENT) ++finished;
  }
  int finished = 0;
};

class SoundTest : public AudioFixture {
 protected:
  // The host's deactivate and activate, effects part.
  void deactivate() { sound().fnPauseSound(); }
  void activate() { sound().fnResume(); }
  rt::ChannelId newest() { return lastPlay().id; }
};

TEST_F(SoundTest, EachPlayOperationPlaysItsOwnEffectOnceFromTheStart) {
  using Op = void (KVRSoundHandler::*)();
  const std::vector<std::pair<Op, std::string>> table = {
      {&KVRSoundHandler::fnEmbeddedSoundButton, "button"}, {&KVRSoundHandler::fnEmbeddedSoundNumber, "number"},
      {&KVRSoundHandler::fnEmbeddedSoundResult, "result"}, {&KVRSoundHandler::fnEmbeddedSoundCheer, "cheer"},
      {&KVRSoundHandler::fnEmbeddedSoundCoin, "coin"},     {&KVRSoundHandler::fnEmbeddedSoundWrong, "wrong"},
      {&KVRSoundHandler::fnEmbeddedSoundPage, "page"},     {&KVRSoundHandler::fnEmbeddedSoundBubble, "bubble"},
      {&KVRSoundHandler::fnEmbeddedSoundSkip, "skip"}};
  for (const auto& [op, name] : table) {
    (sound().*op)();
    EXPECT_EQ(lastPlay().sound, name);
    EXPECT_FALSE(lastPlay().music);
    EXPECT_EQ(lastPlay().fromMs, 0);
    EXPECT_EQ(lastPlay().loops, 0);
    EXPECT_EQ(lastPlay().volume, 1);
  }
  EXPECT_EQ(audio().plays().size(), table.size());
}

TEST_F(SoundTest, WhileMutedEffectsStartSilentRaiseNoNoticeAndAreNotResumed) {
  FinishedListener listener;
  sound().m_bMute(true);
  sound().fnEmbeddedSoundCoin();
  EXPECT_EQ(lastPlay().volume, 0);
  const rt::ChannelId coin = newest();
  sound().fnEmbeddedSoundBubble();
  audio().end(coin);
  audio().advance(30);
  deactivate();
  activate();
  EXPECT_EQ(audio().plays().size(), 2u);
  audio().end(newest());
  EXPECT_EQ(listener.finished, 0);
}

TEST_F(SoundTest, OverlappingEffectsBothSoundAndMutingSilencesOnlyTheNewest) {
  sound().fnEmbeddedSoundBubble();
  const rt::ChannelId first = newest();
  time_.advance(50);
  sound().fnEmbeddedSoundBubble();
  const rt::ChannelId second = newest();
  EXPECT_TRUE(audio().isPlaying(first));
  sound().m_bMute(true);
  EXPECT_EQ(audio().volume(first), 1);
  EXPECT_EQ(audio().volume(second), 0);
  sound().m_bMute(false);
  EXPECT_EQ(audio().volume(second), 1);
}

TEST_F(SoundTest, AnEffectInterruptedByDeactivationContinuesFromThereOnActivation) {
  sound().m_nVolume(0.8);
  sound().fnEmbeddedSoundCheer();
  const rt::ChannelId cheer = newest();
  audio().advance(700);
  deactivate();
  EXPECT_FALSE(audio().isPlaying(cheer));
  activate();
  EXPECT_EQ(lastPlay().sound, "cheer");
  EXPECT_EQ(lastPlay().fromMs, 700);
  EXPECT_EQ(lastPlay().loops, 1);
  EXPECT_DOUBLE_EQ(lastPlay().volume, 0.8);
  activate();  // a second activation replays nothing more
  EXPECT_EQ(audio().plays().size(), 2u);
}

TEST_F(SoundTest, AnEffectThatEndedBeforeTheDeactivationIsNotPlayedAgain) {
  FinishedListener listener;
  sound().fnEmbeddedSoundResult();
  audio().end(newest());
  EXPECT_EQ(listener.finished, 1);
  deactivate();
  activate();
  EXPECT_EQ(audio().plays().size(), 1u);
}

TEST_F(SoundTest, AnEarlierEffectsEndLeavesTheNewestFollowedAndEachEndIsNoticed) {
  FinishedListener listener;
  sound().fnEmbeddedSoundCoin();
  const rt::ChannelId coin = newest();
  sound().fnEmbeddedSoundCheer();
  const rt::ChannelId cheer = newest();
  audio().advance(200);
  audio().end(coin);
  EXPECT_EQ(listener.finished, 1);
  deactivate();
  EXPECT_FALSE(audio().isPlaying(cheer));
  activate();
  EXPECT_EQ(lastPlay().sound, "cheer");
  EXPECT_EQ(lastPlay().fromMs, 200);
  audio().end(lastPlay().id);
  EXPECT_EQ(listener.finished, 2);
}

TEST_F(SoundTest, AResumedEffectThatHasEndedIsNotReplayedByALaterPause) {
  sound().fnEmbeddedSoundPage();
  audio().advance(100);
  deactivate();
  activate();
  const rt::ChannelId resumed = newest();
  audio().advance(150);
  audio().end(resumed);
  deactivate();
  activate();
  EXPECT_EQ(audio().plays().size(), 2u);
}

TEST_F(SoundTest, AResumedEffectStillSoundingIsPausedAndResumedAgainFromWhereItGot) {
  sound().fnEmbeddedSoundCheer();
  audio().advance(300);
  deactivate();
  activate();
  audio().advance(400);  // the resumed channel started at 300
  deactivate();
  activate();
  EXPECT_EQ(lastPlay().fromMs, 700);
}

TEST_F(SoundTest, MutedWhileAwayTheInterruptedEffectStaysSilent) {
  sound().fnEmbeddedSoundCheer();
  deactivate();
  sound().m_bMute(true);
  activate();
  EXPECT_EQ(audio().plays().size(), 1u);
}

TEST_F(SoundTest, DestroyStopsTheNewestAndNoLaterEndIsNoticed) {
  FinishedListener listener;
  sound().fnEmbeddedSoundCoin();
  const rt::ChannelId coin = newest();
  sound().fnEmbeddedSoundWrong();
  const rt::ChannelId wrong = newest();
  sound().fnDestory();
  EXPECT_FALSE(audio().isPlaying(wrong));
  audio().end(coin);
  EXPECT_EQ(listener.finished, 0);
}

}  // namespace
