#pragma once
// A foot bar on a headless 720 x 1280 screen at the stage screen's place (0, 950), for Hard stage 57,
// with the store, sound output and analytics reset before each case. Taps go in at design positions
// through the host's pointer routing; what the bar raises is logged with what had been played then.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "GameConfig.h"
#include "db/Quiz.h"
#include "event/QXEvent.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/analytics/Analytics.h"
#include "runtime/analytics/RecordingAnalytics.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/headless/HeadlessHost.h"
#include "support/TraceCapture.h"
#include "ui/GameFootBar.h"

// One event the bar raised or let bubble: its detail, digit argument (0 when unset), whether it
// bubbles, and how many effects had been played when it arrived.
struct BarEvent {
  std::string detail;
  std::int64_t digit;
  bool bubbles;
  std::size_t plays;
};

class BarEar : public rt::Owner {
 public:
  BarEar(rt::EventDispatcher& on, const rt::SilentAudio& audio) : audio_(audio) {
    on.addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &BarEar::onEvent));
  }
  std::vector<BarEvent> events;

 private:
  void onEvent(rt::Event& e) {
    const auto& qx = static_cast<QXEvent&>(e);
    const auto* digit = std::get_if<std::int64_t>(&qx.m_eventArgs);
    events.push_back({qx.detail(), digit ? *digit : 0, qx.bubbles(), audio_.plays().size()});
  }
  const rt::SilentAudio& audio_;
};

class FootBarFixture : public ::testing::Test {
 protected:
  static constexpr double kBarY = 950;

  void SetUp() override {
    ASSERT_EQ(rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0);
    rt::Audio::install(audio);
    rt::Analytics::install(analytics);
    LocalSaver::instance().clear();
    fnSetStage(3, 57);
  }
  void TearDown() override {
    if (bar) bar->fnDestory();
    rt::Analytics::install(nullptr);
    GameConfig::stage_quiz = nullptr;
  }

  static void fnSetStage(std::uint32_t mode, std::uint32_t index) {
    GameConfig::stage_quiz = std::make_shared<Quiz>(index, mode, std::vector<int>{1, 2}, std::vector<int>{1},
                                                    std::vector<int>{3}, std::vector<int>{1, 0});
  }

  // A new bar in place of the last one (torn down as the stage screen does).
  void fnBuildBar() {
    if (bar) {
      bar->fnDestory();
      host.stage().removeChild(*bar);
    }
    bar = std::make_shared<GameFootBar>();
    bar->setY(kBarY);
    host.stage().addChild(bar);
    ear = std::make_unique<BarEar>(*bar, *audio);
  }

  // Bar coordinates to the stage's.
  void tapBar(double x, double y) { host.tap(x, kBarY + y); }
  // The middle of key d (keys 86 x 93, 9 apart) and of the bar's buttons.
  void tapKey(int d) {
    if (d <= 4) {
      tapBar(100 + d * 95 + 43, 15 + 46);
    } else {
      tapBar(130 + (d - 5) * 95 + 43, 126 + 46);
    }
  }
  void tapHint() { tapBar(35 + 43, 126 + 46); }
  void tapDel() { tapBar(625 + 43, 126 + 46); }
  void tapMemoToggle() { tapBar(595 + 43, 16 + 46); }
  void tapPadToggle() { tapBar(100 + 43, 16 + 46); }

  double padHeight() const { return bar->fnGetNotePanel()->height(); }
  double padOpenY() const { return -(padHeight() + 8); }
  // A pad position (the sheet centred on x 0, hanging down from y 0) on the stage, pad open.
  rt::Point padToStage(double x, double y) const { return {360 + x, kBarY + padOpenY() + y}; }
  // Opens the pad with its toggle and lets the slide end.
  void openPad() {
    tapPadToggle();
    host.advance(250);
  }

  std::size_t buttonPlays() const {
    std::size_t n = 0;
    for (const auto& p : audio->plays()) n += p.sound == "button";
    return n;
  }
  static rt::StoredValue stored(const std::string& key) { return LocalSaver::instance().getValue(key); }

  TraceCapture traces;
  rt::HeadlessHost host{720, 1280};
  std::shared_ptr<rt::SilentAudio> audio = std::make_shared<rt::SilentAudio>();
  std::shared_ptr<rt::RecordingAnalytics> analytics = std::make_shared<rt::RecordingAnalytics>();
  std::shared_ptr<GameFootBar> bar;
  std::unique_ptr<BarEar> ear;
};
