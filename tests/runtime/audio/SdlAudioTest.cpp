// The SDL_mixer backend on SDL's dummy driver: the mixer runs in real time without a sound card, so
// these tests wait (briefly, bounded) for the mixer thread to report ends.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/audio/EmbeddedSounds.h"
#include "runtime/sdl/SdlAudio.h"
#include "runtime/sdl/SdlAudioOpening.h"
#include "support/TraceCapture.h"

namespace {

// Counts calls, so a test can tell one end from none and from a repeated one.
struct Listener : rt::Owner {
  int ends = 0;
  void onEnd() { ++ends; }
};

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The driver name must be in the environment before this call, since SDL reads it when it
    // opens audio. A skip here also skips the test body, so the tests use audio_ without checking
    // it.
    audio_ = rt::SdlAudio::open();
    if (!audio_) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  }
  // Delivers ends until `done` holds or two seconds pass.
  template <class F>
  bool pumpUntil(F done) {
    // At most 200 waits of 10 ms. The condition is tested before each wait, so the loop ends as
    // soon as it holds.
    for (int i = 0; i < 200 && !done(); ++i) {
      SDL_Delay(10);
      // Handlers run inside this call, on the test's own thread, so the counters need no lock.
      audio_->deliverEnds();
    }
    return done();
  }
  // Gives the mixer a few buffers' time to report anything it would report.
  void settle() {
    // About 150 ms in all. It is used where no end is expected, so there is no condition to wait
    // for.
    for (int i = 0; i < 15; ++i) {
      SDL_Delay(10);
      audio_->deliverEnds();
    }
  }
  std::shared_ptr<rt::SdlAudio> audio_;
};

TEST_F(SdlAudioTest, EachEffectReportsItsOwnEndOnTheCallingThreadAndAStopReportsNone) {
  Listener a, b;
  const rt::ChannelId first = audio_->playEffect("number", 0, 1, 0);   // 35 ms
  const rt::ChannelId second = audio_->playEffect("cheer", 0, 1, 0);   // 1.9 s
  ASSERT_NE(first, 0u);
  ASSERT_NE(second, 0u);
  audio_->listenForEnd(first, rt::Handler<>(&a, &Listener::onEnd));
  audio_->listenForEnd(second, rt::Handler<>(&b, &Listener::onEnd));
  // Nothing has been delivered yet, so the count is 0 even if the short sound has already
  // finished.
  EXPECT_EQ(a.ends, 0);  // never before the host delivers
  EXPECT_TRUE(pumpUntil([&] { return a.ends == 1; }));
  EXPECT_EQ(b.ends, 0);
  // The second effect is still playing when it is stopped; settle() then gives a wrongly reported
  // end time to arrive.
  audio_->stop(second);
  settle();
  EXPECT_EQ(b.ends, 0);
}

TEST_F(SdlAudioTest, EveryCompiledInEffectDecodesAndPlays) {
  for (const char* name : {"button", "number", "result", "cheer", "coin", "wrong", "page", "bubble", "skip"}) {
    const rt::ChannelId id = audio_->playEffect(name, 0, 0, 0);
    EXPECT_NE(id, 0u) << name;
    // Stopping each effect before the next one keeps the nine from piling up on channels.
    audio_->stop(id);
  }
}

TEST_F(SdlAudioTest, AnEffectStartedPartWayReportsItsPositionFromTheSoundsStart) {
  const rt::ChannelId id = audio_->playEffect("cheer", 1000, 0.5, 0);
  ASSERT_NE(id, 0u);
  // The position counts from the beginning of the sound, not from the moment of playing, so it is
  // at least the 1000 ms it was started at.
  EXPECT_GE(audio_->position(id), 1000);
  EXPECT_EQ(audio_->playEffect("number", 5000, 1, 0), 0u);  // past its end: nothing to play
}

TEST_F(SdlAudioTest, StreamsTheTrackFromAPositionAndRefusesAMissingFile) {
  EXPECT_FALSE(audio_->loadMusic("resource/music/missing.mp3"));
  // The failed load leaves no track to play, and 0 is the id for nothing started.
  EXPECT_EQ(audio_->playMusic(0, 1), 0u);
  ASSERT_TRUE(audio_->loadMusic("resource/music/background.mp3"));
  Listener l;
  const rt::ChannelId id = audio_->playMusic(2000, 0.5);
  ASSERT_NE(id, 0u);
  audio_->listenForEnd(id, rt::Handler<>(&l, &Listener::onEnd));
  // Allows 100 ms below the requested 2000, since a seek in a compressed track need not land
  // exactly.
  EXPECT_GE(audio_->position(id), 1900);
  audio_->stop(id);
  settle();
  EXPECT_EQ(l.ends, 0);
  // A stopped id no longer has a position, and asking for one gives 0.
  EXPECT_EQ(audio_->position(id), 0);
}

// A compiled-in effect written out as a file of the test's data folder.
std::string effectFile(const char* name) {
  // The environment variable must be set before the test program runs, because its value is used
  // without a check.
  const auto path = std::filesystem::path(std::getenv("QUIZCUBE_DATA_DIR")) / (std::string(name) + ".ogg");
  const auto bytes = rt::EmbeddedSounds::find(name);
  // The unnamed stream is closed at the end of this statement, so the file is complete before its
  // path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes->data()),
                                              static_cast<std::streamsize>(bytes->size()));
  return path.string();
}

TEST_F(SdlAudioTest, PlaysASoundFileLikeAnEffectAndRefusesOneThatIsNoSound) {
  Listener l;
  const rt::ChannelId shortOne = audio_->playFile(effectFile("number"), 0, 0, 0);  // 35 ms
  ASSERT_NE(shortOne, 0u);
  audio_->listenForEnd(shortOne, rt::Handler<>(&l, &Listener::onEnd));
  EXPECT_TRUE(pumpUntil([&] { return l.ends == 1; }));
  const rt::ChannelId part = audio_->playFile(effectFile("cheer"), 1000, 0, 0);
  ASSERT_NE(part, 0u);
  EXPECT_GE(audio_->position(part), 1000);
  audio_->stop(part);
  EXPECT_EQ(audio_->playFile(effectFile("cheer"), 5000, 0, 0), 0u);  // past its end
  const auto text = std::filesystem::path(std::getenv("QUIZCUBE_DATA_DIR")) / "text.ogg";
  // The name ends in .ogg but the content is plain text, so the refusal has to come from decoding
  // and not from the name.
  std::ofstream(text) << "not a sound";
  EXPECT_EQ(audio_->playFile(text.string(), 0, 1, 0), 0u);
  // A folder is refused in the same way as a file without sound.
  EXPECT_EQ(audio_->playFile(text.parent_path().string(), 0, 1, 0), 0u);
  settle();
  // Still one: the short sound's end must not be delivered a second time during the later plays
  // and refusals.
  EXPECT_EQ(l.ends, 1);
}

TEST_F(SdlAudioTest, PlaysSoundBytesHeldInMemoryAndRefusesBytesThatAreNoSound) {
  Listener l;
  const auto number = rt::EmbeddedSounds::find("number");  // 35 ms
  ASSERT_TRUE(number);
  const std::vector<std::uint8_t> bytes(number->begin(), number->end());
  const rt::ChannelId id = audio_->playBytes("number clip", bytes, 0, 0, 0);
  ASSERT_NE(id, 0u);
  audio_->listenForEnd(id, rt::Handler<>(&l, &Listener::onEnd));
  EXPECT_TRUE(pumpUntil([&] { return l.ends == 1; }));

  const auto cheer = rt::EmbeddedSounds::find("cheer");  // 1.9 s
  // The vector is a temporary that is gone once the call returns, yet the position is read
  // afterwards, so playing must not depend on the caller's bytes.
  const rt::ChannelId part = audio_->playBytes("cheer clip", std::vector<std::uint8_t>(cheer->begin(), cheer->end()), 1000, 0, 0);
  ASSERT_NE(part, 0u);
  EXPECT_GE(audio_->position(part), 1000);
  audio_->stop(part);

  const std::string text = "not a sound";
  EXPECT_EQ(audio_->playBytes("text", std::vector<std::uint8_t>(text.begin(), text.end()), 0, 1, 0), 0u);
  // Empty input is refused with 0 like any other bytes that do not decode.
  EXPECT_EQ(audio_->playBytes("nothing", {}, 0, 1, 0), 0u);
  // Half a sound does not decode either.
  EXPECT_EQ(audio_->playBytes("half", std::span(bytes).first(bytes.size() / 2), 0, 1, 0), 0u);
  settle();
  EXPECT_EQ(l.ends, 1);
}

// The device opened on a thread of its own reaches the app's thread through the event queue, once.
TEST(SdlAudioOpening, HandsTheOpenedDeviceToTheAppsThreadWithAWakeEventAndOnlyOnce) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  rt::SdlAudioOpening opening;
  bool woken = false;
  SDL_Event e;
  for (int i = 0; i < 200 && !woken; ++i) {
    // The audio subsystem (and with it SDL's event queue) starts on the opening thread.
    if (SDL_WasInit(SDL_INIT_EVENTS) && SDL_WaitEventTimeout(&e, 10)) {
      woken = e.type == rt::SdlAudio::wakeEvent();
    } else {
      SDL_Delay(10);
    }
  }
  ASSERT_TRUE(woken);
  auto opened = opening.take();
  ASSERT_TRUE(opened.has_value());
  if (!*opened) GTEST_SKIP() << "SDL's dummy audio driver is not available";
  const rt::ChannelId id = (*opened)->playEffect("button", 0, 0, 0);
  EXPECT_NE(id, 0u);
  (*opened)->stop(id);
  EXPECT_FALSE(opening.take().has_value());
}

// ALSA's complaints about a device it cannot open are trace lines, never the console's.
TEST(SdlAudioOpening, TheSoundLibrarysMessagesGoToTheTrace) {
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  ::setenv("AUDIODEV", "quizcube_no_such_pcm", 1);
  TraceCapture traces;
  testing::internal::CaptureStderr();
  const auto audio = rt::SdlAudio::open();
  const std::string console = testing::internal::GetCapturedStderr();
  ::unsetenv("AUDIODEV");
  if (traces.has("no audio device")) GTEST_SKIP() << "SDL has no ALSA driver here";
  EXPECT_EQ(audio, nullptr);
  EXPECT_TRUE(traces.has("audio: ALSA lib ")) << (traces.lines.empty() ? "" : traces.lines.front());
  EXPECT_TRUE(traces.has("Unknown PCM quizcube_no_such_pcm"));
  EXPECT_TRUE(traces.has("audio: cannot open the audio device"));
  EXPECT_EQ(console, "");
}

}  // namespace
