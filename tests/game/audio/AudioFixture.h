#pragma once
// Both audio handlers on a recording backend and a hand-moved clock, reset before each case (the
// handlers are one per process).
#include <gtest/gtest.h>

#include <memory>

#include "support/ManualTime.h"
#include "support/TraceCapture.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "runtime/audio/SilentAudio.h"

class AudioFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Audio::install(audio_);
    music().fnDestory();
    music().m_bMute(false);
    music().m_nVolume(1);
    sound().fnDestory();
    sound().m_bMute(false);
    sound().m_nVolume(1);
  }
  void TearDown() override {
    music().fnDestory();
    sound().fnDestory();
  }

  static KVRMusicHandler& music() { return KVRMusicHandler::fnGetInstance(); }
  static KVRSoundHandler& sound() { return KVRSoundHandler::fnGetInstance(); }
  rt::SilentAudio& audio() { return *audio_; }
  // The newest play, which the test expects to exist.
  const rt::SilentAudio::Play& lastPlay() {
    EXPECT_FALSE(audio_->plays().empty());
    return audio_->plays().back();
  }

  ManualTime time_;
  TraceCapture traces_;
  std::shared_ptr<rt::SilentAudio> audio_ = std::make_shared<rt::SilentAudio>();
};
