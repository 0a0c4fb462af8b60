// The effects: overlapping plays, the newest followed, mute, pause and resume with the app, sound
// files by path, and the reaction to a play notice.
#include "handler/KVRSoundHandler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "event/KVRSoundEvent.h"
#include "orvenda/util/EventManager.h"

namespace {

// Counts the handler's finished notices.
struct FinishedListener : rt::Owner {
  FinishedListener() {
    KVRSoundHandler::fnGetInstance().addEventListener(KVRSoundEvent::SOUND_EVENT,
                                                      rt::Handler<rt::Event&>(this, &FinishedListener::onEvent));
  }
  // Play and finished notices share one event type, so the detail alone tells them apart.
  void onEvent(rt::Event& e) {
    if (static_cast<KVRSoundEvent&>(e).detail() == KVRSoundEvent::SOUND_PLAY_FINISHED_EVENT) ++finished;
  }
  int finished = 0;
};

// Two clocks are at work in these tests: audio().advance moves the play positions of sounding
// channels, while time_.advance runs what waits on the hand clock, such as the load of a sound
// file. Resuming makes a new play in the record, so the count of plays shows whether something was
// resumed.
class SoundTest : public AudioFixture {
 protected:
  // The host's deactivate and activate, effects part.
  void deactivate() { sound().fnPauseSound(); }
  void activate() { sound().fnResume(); }
  // Reads the last recorded play, so a test must take the channel right after the play it means;
  // the next play or resume changes the answer.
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
  // The loop looks at the last play alone; this total, nine for nine operations, catches one that
  // plays twice.
  EXPECT_EQ(audio().plays().size(), table.size());
}

// A muted effect still opens a channel, at volume 0, so the two effects count as two plays; a
// third would mean that the activation had resumed one.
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
  // A pause ends the channel, and the resume is a new play that starts where the old one stopped:
  // at 700 after advance(700). It is recorded with loops 1, where a first play has 0.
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
  // The resumed channel's end is noticed like that of a first play. The count goes from 1 to 2,
  // not 3, so the stop made by the pause raised no notice.
  audio().end(lastPlay().id);
  EXPECT_EQ(listener.finished, 2);
}

// The handler has to listen for the end of the channel it made on resuming. Without that, the
// second activation would play the page again and give a third play.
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
  // The start offset of 300 plus the 400 since then make 700; a position measured from the
  // resumption alone would give 400.
  EXPECT_EQ(lastPlay().fromMs, 700);
}

// The mute state is looked at on activation, not only when the effect starts: the cheer began
// audible, yet no second play is made, not even a silent one.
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

TEST_F(SoundTest, TheNewestEffectsNaturalEndIsNoticedAfterAnEarlierEffectHasEnded) {
  FinishedListener listener;
  sound().fnEmbeddedSoundCoin();
  const rt::ChannelId coin = newest();
  sound().fnEmbeddedSoundCheer();
  const rt::ChannelId cheer = newest();
  audio().end(coin);
  audio().end(cheer);
  EXPECT_EQ(listener.finished, 2);
  deactivate();
  activate();
  EXPECT_EQ(audio().plays().size(), 2u);
}

// A file in the test's data folder; the recording backend only needs it to be readable.
std::string soundFile(const std::string& name) {
  const auto path = std::filesystem::path(std::getenv("QUIZCUBE_DATA_DIR")) / name;
  // The stream is a temporary, flushed and closed at the end of this statement, so the four bytes
  // are written out before the path is returned.
  std::ofstream(path, std::ios::binary) << "OggS";
  return path.string();
}

TEST_F(SoundTest, ASelectedFileStopsTheNewestEffectThenPlaysOnceWithTheMuteStateOfItsLoad) {
  for (const bool muted : {false, true}) {
    SCOPED_TRACE(muted);
    FinishedListener listener;
    const std::string path = soundFile("tada.ogg");
    // In the second pass the handler is still muted by the flip near the end of the first; both
    // effects have to start audible.
    sound().m_bMute(false);
    sound().fnEmbeddedSoundCoin();
    const rt::ChannelId coin = newest();
    sound().fnEmbeddedSoundCheer();
    const rt::ChannelId cheer = newest();
    const std::size_t played = audio().plays().size();
    sound().fnSelectSound(path);
    EXPECT_FALSE(audio().isPlaying(cheer));
    EXPECT_TRUE(audio().isPlaying(coin));  // only the newest is stopped
    EXPECT_EQ(audio().plays().size(), played);  // nothing before the load completes
    // Set between the selection and the end of the load, so the file's volume shows which moment
    // counts: it is the one when the load completes.
    sound().m_bMute(muted);
    time_.advance(0);
    ASSERT_EQ(audio().plays().size(), played + 1);
    EXPECT_EQ(lastPlay().sound, path);
    EXPECT_EQ(lastPlay().fromMs, 0);
    EXPECT_EQ(lastPlay().loops, 0);
    EXPECT_EQ(lastPlay().volume, muted ? 0 : 1);
    const rt::ChannelId file = newest();
    sound().m_bMute(!muted);  // the file's channel is now the newest one
    EXPECT_EQ(audio().volume(file), muted ? 1 : 0);
    audio().end(coin);
    audio().end(file);
    // The mute was flipped before the ends, so the counts show that the state at the start decides
    // about the notice. The coin began audible and counts in both passes; the file counts when it
    // began unmuted, giving 2, and not when it began muted, giving 1.
    EXPECT_EQ(listener.finished, muted ? 1 : 2);
    time_.advance(100);
    EXPECT_EQ(audio().plays().size(), played + 1);  // played once
  }
}

TEST_F(SoundTest, AFileInterruptedByDeactivationContinuesFromThereOnActivation) {
  const std::string path = soundFile("long.ogg");
  sound().fnSelectSound(path);
  time_.advance(0);
  audio().advance(400);
  deactivate();
  // Unlike a selection, the resume needs no step of the clock: the play is there as soon as
  // activate returns.
  activate();
  EXPECT_EQ(lastPlay().sound, path);
  EXPECT_EQ(lastPlay().fromMs, 400);
  EXPECT_EQ(lastPlay().loops, 1);
  EXPECT_EQ(audio().plays().size(), 2u);
}

TEST_F(SoundTest, AStoppedEffectIsNotResumedByTheApp) {
  sound().fnEmbeddedSoundCheer();
  const rt::ChannelId cheer = newest();
  audio().advance(200);
  sound().fnStopSound();
  EXPECT_FALSE(audio().isPlaying(cheer));
  deactivate();
  activate();
  EXPECT_EQ(audio().plays().size(), 1u);
  sound().fnEmbeddedSoundCheer();  // stopping leaves the next effect followed as before
  deactivate();
  activate();
  EXPECT_EQ(audio().plays().size(), 3u);
}

// Each path that cannot be read as a sound file: traced, nothing played, the app's thread never
// waits (a pipe with no writer would block a plain open).
TEST_F(SoundTest, AFileThatCannotBeReadIsTracedAndPlaysNothing) {
  const auto dir = std::filesystem::path(std::getenv("QUIZCUBE_DATA_DIR"));
  const std::string pipe = (dir / "pipe.ogg").string();
  // Fails when the name already exists, so the pipe is removed at the end; the folder may stay, as
  // create_directory accepts one that is there.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string folder = (dir / "folder.ogg").string();
  std::filesystem::create_directory(folder);
  for (const std::string& path : {(dir / "missing.ogg").string(), folder, pipe, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    traces_.lines.clear();
    sound().fnEmbeddedSoundCheer();
    const rt::ChannelId cheer = newest();
    const std::size_t played = audio().plays().size();
    sound().fnSelectSound(path);
    time_.advance(0);
    EXPECT_EQ(audio().plays().size(), played);
    EXPECT_TRUE(traces_.has("sound IO error: " + path));
    // The selection stops the newest effect whatever becomes of the load, so a failed file leaves
    // nothing for the activation below to resume.
    EXPECT_FALSE(audio().isPlaying(cheer));
    deactivate();
    activate();
    EXPECT_EQ(audio().plays().size(), played);
  }
  std::filesystem::remove(pipe);
}

TEST_F(SoundTest, ALoadInFlightIsReplacedByTheNextSelectionAndDroppedAtTeardown) {
  const std::string first = soundFile("first.ogg");
  const std::string second = soundFile("second.ogg");
  sound().fnSelectSound(first);
  sound().fnSelectSound(second);
  // Both selections were made before the clock moved, so the first load was still pending and is
  // given up; one play, of the second file, results.
  time_.advance(0);
  ASSERT_EQ(audio().plays().size(), 1u);
  EXPECT_EQ(lastPlay().sound, second);
  sound().fnSelectSound(first);
  sound().fnDestory();
  time_.advance(100);
  EXPECT_EQ(audio().plays().size(), 1u);
  EXPECT_FALSE(traces_.has("sound IO error:"));
}

// The reaction, registered as a caller would, on the bus under the notice's type.
TEST_F(SoundTest, APlayNoticeReactionPlaysTheEffectNamedInItsArgumentAndNothingElse) {
  struct NoticeCase {
    const char* detail;
    KyEventArgs args;
    const char* played;  // null: nothing plays
  };
  // One known name, then a name no effect has, a number and no argument at all; the last case
  // carries a valid name under the other detail, so the name alone must not be enough to play.
  const NoticeCase cases[] = {
      {KVRSoundEvent::SOUND_PLAY_EVENT, std::string("coin"), "coin"},
      {KVRSoundEvent::SOUND_PLAY_EVENT, std::string("trumpet"), nullptr},
      {KVRSoundEvent::SOUND_PLAY_EVENT, std::int64_t{3}, nullptr},
      {KVRSoundEvent::SOUND_PLAY_EVENT, std::monostate{}, nullptr},
      {KVRSoundEvent::SOUND_PLAY_FINISHED_EVENT, std::string("coin"), nullptr},
  };
  const EventManager::Handler reaction(&sound(), &KVRSoundHandler::fnOnSoundPlay);
  EventManager::instance().register_(KVRSoundEvent::SOUND_EVENT, reaction);
  for (const NoticeCase& c : cases) {
    for (const bool muted : {false, true}) {
      SCOPED_TRACE(std::string(c.detail) + (muted ? " muted" : ""));
      sound().m_bMute(muted);
      audio().clearPlays();
      traces_.lines.clear();
      KVRSoundEvent notice(KVRSoundEvent::SOUND_EVENT, c.detail);
      notice.m_eventArgs = c.args;
      EventManager::instance().trigger(notice);
      if (!c.played) {
        EXPECT_TRUE(audio().plays().empty());
        // The trace appears for play notices that name no effect, and not for finished notices,
        // which the reaction passes over.
        EXPECT_EQ(traces_.has("SOUND_PLAY_EVENT"), c.detail == std::string(KVRSoundEvent::SOUND_PLAY_EVENT));
        continue;
      }
      ASSERT_EQ(audio().plays().size(), 1u);
      EXPECT_EQ(lastPlay().sound, c.played);
      EXPECT_EQ(lastPlay().volume, muted ? 0 : 1);
      audio().advance(50);
      deactivate();
      activate();
      // The second play is the resume after the pause; an effect that started muted is not
      // resumed, which leaves one.
      EXPECT_EQ(audio().plays().size(), muted ? 1u : 2u);  // followed as the newest effect
    }
  }
  EventManager::instance().remove(KVRSoundEvent::SOUND_EVENT, reaction);
}

}  // namespace
