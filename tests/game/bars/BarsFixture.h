#pragma once
// A headless 720 x 1280 stage with the game's clips, a recording audio backend and analytics
// client, an empty store and the hand clock, for the bars, the clock, the coin counter and the pass
// panels. GameConfig's state is put back after each case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Enum/EnumLang.h"
#include "GameConfig.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/analytics/Analytics.h"
#include "runtime/analytics/RecordingAnalytics.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/headless/HeadlessHost.h"
#include "support/StageDriver.h"
#include "support/TraceCapture.h"

// Hears every "QX_EVENT" raised on what it listens on, with the current record at that moment.
class QXLog : public rt::Owner {
 public:
  void listen(rt::EventDispatcher& on) {
    on.addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &QXLog::onEvent));
  }
  std::vector<std::string> details;
  std::vector<bool> hadRecord;  // whether GameConfig::stage_quiz was set when each was heard
  std::vector<bool> bubbled;

 private:
  void onEvent(rt::Event& e) {
    details.push_back(static_cast<QXEvent&>(e).detail());
    hadRecord.push_back(GameConfig::stage_quiz != nullptr);
    bubbled.push_back(e.bubbles());
  }
};

class BarsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Audio::install(audio);
    rt::Analytics::install(analytics);
    ASSERT_EQ(rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0);
    LocalSaver::instance().clear();
    KVRSoundHandler::fnGetInstance().m_bMute(false);
    GameConfig::stage_quiz = nullptr;
    GameConfig::stage_mode = 0;
    GameConfig::object_adjuct_position_x = 0;
    GameConfig::device_Language = EnumLang::EN;
  }
  void TearDown() override {
    GameConfig::stage_quiz = nullptr;
    GameConfig::stage_mode = 0;
    GameConfig::object_adjuct_position_x = 0;
    GameConfig::device_Language = EnumLang::EN;
    rt::Analytics::install(nullptr);
  }

  // Stage `index` of mode `mode` becomes the current record, and the mode the current mode.
  static void fnSetQuiz(unsigned mode, unsigned index) {
    GameConfig::stage_mode = static_cast<int>(mode);
    GameConfig::stage_quiz = std::make_shared<Quiz>(index, mode, std::vector<int>{1, 2, 3, 4}, std::vector<int>{1, 1, 1, 1},
                                                    std::vector<int>{3, 7, 4, 6}, std::vector<int>{1, 1, 1, 1});
  }
  static rt::StoredValue stored(const std::string& key) { return LocalSaver::instance().getValue(key); }
  int played(const std::string& effect) const {
    int n = 0;
    for (const auto& p : audio->plays()) n += p.sound == effect;
    return n;
  }
  // The events sent, oldest first, of one category.
  std::vector<rt::AnalyticsHit> events(const std::string& category) const {
    std::vector<rt::AnalyticsHit> out;
    for (const auto& h : analytics->m_hits)
      if (h.kind == rt::AnalyticsHit::Kind::Event && h.name == category) out.push_back(h);
    return out;
  }
  // The frames of a row of glyph clips, in order.
  static std::vector<int> frames(const rt::Container& row) {
    std::vector<int> out;
    for (const auto& child : row.children())
      if (auto clip = std::dynamic_pointer_cast<rt::Clip>(child)) out.push_back(clip->currentFrame());
    return out;
  }
  static std::vector<double> xs(const rt::Container& row) {
    std::vector<double> out;
    for (const auto& child : row.children()) out.push_back(child->x());
    return out;
  }
  // The texts of the language layers shown in a clip.
  static std::vector<std::string> layersShown(const rt::Container& mc) {
    std::vector<std::string> out;
    for (const auto& child : mc.children()) {
      if (!child->visible() || child->name().empty()) continue;
      if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) out.push_back(field->name() + ":" + field->text());
      // a layer written in both scripts: the form shown
      if (auto forms = std::dynamic_pointer_cast<rt::Container>(child))
        for (const auto& form : forms->children())
          if (auto field = std::dynamic_pointer_cast<rt::TextField>(form); field && field->visible())
            out.push_back(child->name() + ":" + field->text());
    }
    return out;
  }

  rt::HeadlessHost host;
  StageDriver driver{host};
  TraceCapture traces;
  std::shared_ptr<rt::SilentAudio> audio = std::make_shared<rt::SilentAudio>();
  std::shared_ptr<rt::RecordingAnalytics> analytics = std::make_shared<rt::RecordingAnalytics>();
};
