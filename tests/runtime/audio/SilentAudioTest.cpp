// The recording backend and the end-notice rules every backend shares.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/audio/EmbeddedSounds.h"
#include "runtime/audio/SilentAudio.h"

namespace {

// Each onEnd call appends one entry, so an empty list means no notice ran and a size of 1 means
// exactly one did. One test below destroys its listener while the channel still plays, which is
// why the handler is built from an rt::Owner.
struct Listener : rt::Owner {
  std::vector<std::string> heard;
  void onEnd() { heard.push_back("end"); }
};

TEST(SilentAudio, EndNoticeRunsOnceForANaturalEndAndNeverForAStop) {
  rt::SilentAudio audio;
  Listener listener;
  const rt::ChannelId a = audio.playEffect("coin", 0, 1, 0);
  const rt::ChannelId b = audio.playEffect("coin", 0, 1, 0);
  audio.listenForEnd(a, rt::Handler<>(&listener, &Listener::onEnd));
  audio.listenForEnd(b, rt::Handler<>(&listener, &Listener::onEnd));
  // Both channels report to the same listener, so a stray notice from b would show in heard.
  // Stopping b must drop its notice, and the end() that follows must not bring it back.
  audio.stop(b);
  audio.end(b);
  EXPECT_TRUE(listener.heard.empty());
  audio.end(a);
  // The second end() must find the notice already spent: the size stays 1, not 2.
  audio.end(a);
  EXPECT_EQ(listener.heard.size(), 1u);
}

TEST(SilentAudio, EndNoticeOfADestroyedOwnerDoesNotRun) {
  rt::SilentAudio audio;
  const rt::ChannelId id = audio.playEffect("page", 0, 1, 0);
  // Held on the heap so that the test can destroy it before the channel ends.
  auto listener = std::make_unique<Listener>();
  audio.listenForEnd(id, rt::Handler<>(listener.get(), &Listener::onEnd));
  listener.reset();
  audio.end(id);  // must not reach the destroyed listener (ASan would report it)
  SUCCEED();
}

TEST(SilentAudio, RecordsPlaysWithFreshIdsAndMovesPositions) {
  rt::SilentAudio audio;
  ASSERT_TRUE(audio.loadMusic("resource/music/background.mp3"));
  const rt::ChannelId m1 = audio.playMusic(250, 0.5);
  const rt::ChannelId m2 = audio.playMusic(0, 0.5);  // replaces the first music channel
  EXPECT_NE(m1, m2);
  EXPECT_FALSE(audio.isPlaying(m1));
  EXPECT_EQ(audio.musicChannel(), m2);
  const rt::ChannelId fx = audio.playEffect("bubble", 40, 0.3, 1);
  // Both live channels move by the same 100 ms, each from its own start: m2 from 0 to 100, fx from
  // 40 to 140.
  audio.advance(100);
  EXPECT_DOUBLE_EQ(audio.position(m2), 100);
  EXPECT_DOUBLE_EQ(audio.position(fx), 140);
  audio.setVolume(fx, 0);
  EXPECT_DOUBLE_EQ(audio.volume(fx), 0);
  // plays() is a history, not a list of live channels: m1 was replaced but still counts beside m2
  // and fx.
  ASSERT_EQ(audio.plays().size(), 3u);
  EXPECT_TRUE(audio.plays()[0].music);
  EXPECT_EQ(audio.plays()[0].fromMs, 250);
  EXPECT_EQ(audio.plays()[2].sound, "bubble");
  EXPECT_EQ(audio.plays()[2].loops, 1);
}

TEST(SilentAudio, RefusesWhatCannotPlay) {
  rt::SilentAudio audio;
  // A refused play returns id 0 and, as the last check shows, leaves no record.
  EXPECT_EQ(audio.playMusic(0, 1), 0u);  // nothing loaded
  EXPECT_FALSE(audio.loadMusic("resource/music/missing.mp3"));
  EXPECT_EQ(audio.playMusic(0, 1), 0u);
  EXPECT_EQ(audio.playEffect("trumpet", 0, 1, 0), 0u);
  EXPECT_TRUE(audio.plays().empty());
}

TEST(SilentAudio, RecordsTheFilesItCanReadAsEffectsAndRefusesOthers) {
  rt::SilentAudio audio;
  // QUIZCUBE_DATA_DIR must be set and name a writable folder, because the result of getenv goes
  // straight into a path.
  const auto dir = std::filesystem::path(std::getenv("QUIZCUBE_DATA_DIR"));
  const std::string file = (dir / "silent.ogg").string();
  // The temporary stream closes at the end of this statement, so the bytes are on disk before
  // playFile reads them. Four bytes are enough here, since nothing has to be decoded.
  std::ofstream(file, std::ios::binary) << "OggS";
  const rt::ChannelId id = audio.playFile(file, 120, 0.4, 1);
  ASSERT_NE(id, 0u);
  EXPECT_TRUE(audio.isPlaying(id));
  // A file plays as an effect, so the music channel stays at 0.
  EXPECT_EQ(audio.musicChannel(), 0u);
  ASSERT_EQ(audio.plays().size(), 1u);
  EXPECT_FALSE(audio.plays()[0].music);
  EXPECT_EQ(audio.plays()[0].sound, file);
  EXPECT_EQ(audio.plays()[0].fromMs, 120);
  EXPECT_DOUBLE_EQ(audio.plays()[0].volume, 0.4);
  EXPECT_EQ(audio.plays()[0].loops, 1);
  EXPECT_EQ(audio.playFile((dir / "missing.ogg").string(), 0, 1, 0), 0u);
  EXPECT_EQ(audio.playFile(dir.string(), 0, 1, 0), 0u);
  EXPECT_EQ(audio.plays().size(), 1u);
}

TEST(SilentAudio, RecordsSoundBytesFromMemoryUnderTheirNameAndRefusesNoBytes) {
  rt::SilentAudio audio;
  Listener listener;
  const std::vector<std::uint8_t> bytes{'O', 'g', 'g', 'S'};
  const rt::ChannelId id = audio.playBytes("hello", bytes, 250, 0.7, 2);
  ASSERT_NE(id, 0u);
  audio.listenForEnd(id, rt::Handler<>(&listener, &Listener::onEnd));
  ASSERT_EQ(audio.plays().size(), 1u);
  const rt::SilentAudio::Play& play = audio.plays()[0];
  EXPECT_EQ(play.id, id);
  EXPECT_FALSE(play.music);
  EXPECT_EQ(play.sound, "hello");
  EXPECT_EQ(play.fromMs, 250);
  EXPECT_DOUBLE_EQ(play.volume, 0.7);
  EXPECT_EQ(play.loops, 2);
  audio.advance(50);
  // Started at 250 ms and moved by 50.
  EXPECT_DOUBLE_EQ(audio.position(id), 300);
  audio.end(id);
  EXPECT_EQ(listener.heard.size(), 1u);

  EXPECT_EQ(audio.playBytes("nothing", {}, 0, 1, 0), 0u);
  // An empty file holds no bytes either.
  const std::string empty = (std::filesystem::path(std::getenv("QUIZCUBE_DATA_DIR")) / "empty.ogg").string();
  // Opening the stream creates the file; nothing is written to it.
  std::ofstream(empty, std::ios::binary).flush();
  EXPECT_EQ(audio.playFile(empty, 0, 1, 0), 0u);
  EXPECT_EQ(audio.plays().size(), 1u);
}

TEST(SilentAudio, OneEffectTooManyStopsTheOldestWithoutNotice) {
  rt::SilentAudio audio;
  Listener listener;
  std::vector<rt::ChannelId> ids;
  // Fills the effects up to the limit; ids.front() is the oldest.
  for (int i = 0; i < rt::Audio::kMaxEffects; ++i) ids.push_back(audio.playEffect("number", 0, 1, 0));
  audio.listenForEnd(ids.front(), rt::Handler<>(&listener, &Listener::onEnd));
  const rt::ChannelId extra = audio.playEffect("number", 0, 1, 0);
  EXPECT_TRUE(audio.isPlaying(extra));
  EXPECT_FALSE(audio.isPlaying(ids.front()));
  // Only one channel gives way per extra effect, so the second oldest plays on.
  EXPECT_TRUE(audio.isPlaying(ids[1]));
  // Being pushed out counts as a stop: ending the channel afterwards must stay silent too.
  audio.end(ids.front());
  EXPECT_TRUE(listener.heard.empty());
}

TEST(EmbeddedSounds, AllNineEffectsAreCompiledInAsOggVorbis) {
  for (const char* name : {"button", "number", "result", "cheer", "coin", "wrong", "page", "bubble", "skip"}) {
    const auto bytes = rt::EmbeddedSounds::find(name);
    ASSERT_TRUE(bytes) << name;
    // The size is checked first because the next line reads four bytes.
    ASSERT_GT(bytes->size(), 4u) << name;
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "OggS") << name;
  }
  // Names are matched with their case.
  EXPECT_FALSE(rt::EmbeddedSounds::find("Button"));
}

}  // namespace
