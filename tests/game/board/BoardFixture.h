#pragma once
// A small rectangular board that counts its checks, with the store, the clock and the sound output
// of a test: everything a board touches, reset before each case.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameConfig.h"
#include "base/ModeBase.h"
#include "event/QXEvent.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/input/PointerEvent.h"
#include "support/ManualTime.h"
#include "support/TraceCapture.h"
#include "ui/mode/ModeRectangle.h"

class GridBoard : public ModeRectangle {
 public:
  GridBoard(int w, int h) : ModeRectangle(w, h) {}

  // What the tests look at.
  using ModeBase::fnCalculateAnswer;
  using ModeBase::m_arCube;
  using ModeBase::m_arShow;
  using ModeBase::m_currrentSelectCube;
  using ModeBase::m_hashCube;
  using ModeBase::m_nGapWidth;
  using ModeBase::m_nGapHeight;
  using ModeBase::m_sp;

  int calculations = 0;  // how often the check ran

 protected:
  void fnCalculateAns() override {
    ++calculations;
    ModeRectangle::fnCalculateAns();
  }
};

// Hears every "QX_EVENT" of what it listens on.
class EventLog : public rt::Owner {
 public:
  void listen(rt::EventDispatcher& on) {
    on.addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &EventLog::onEvent));
  }
  int count(const std::string& detail) const {
    int n = 0;
    for (const auto& d : details) n += d == detail;
    return n;
  }
  std::vector<std::string> details;
  std::vector<double> times;  // on the scheduler's clock

 private:
  void onEvent(rt::Event& e) {
    details.push_back(static_cast<QXEvent&>(e).detail());
    times.push_back(rt::Scheduler::instance().now());
  }
};

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Audio::install(audio);
    LocalSaver::instance().clear();
    fnSetQuiz(kEasyNumber, kEasyOperator, kEasyAnswer, {1, 1, 0, 1});
  }
  void TearDown() override { GameConfig::stage_quiz = nullptr; }

  // Stage 15 of mode 1 with these arrays becomes the current record.
  static void fnSetQuiz(std::vector<int> number, std::vector<int> ops, std::vector<int> answer,
                        std::vector<int> question, unsigned mode = 1, unsigned index = 15) {
    GameConfig::stage_quiz = std::make_shared<Quiz>(index, mode, std::move(number), std::move(ops),
                                                    std::move(answer), std::move(question));
  }
  static std::shared_ptr<GridBoard> fnEasyBoard() {
    return std::make_shared<GridBoard>(2, 2);
  }
  static rt::StoredValue stored(const std::string& key) { return LocalSaver::instance().getValue(key); }
  static std::string storedText(const std::string& key) {
    auto v = stored(key);
    const auto* s = v ? std::get_if<std::string>(&*v) : nullptr;
    return s ? *s : "<not text>";
  }
  // A tap on a cell as the pointer router delivers it.
  static void tap(rt::Node& node) {
    rt::PointerEvent e(rt::PointerEvent::kClick, {0, 0});
    node.dispatchEvent(e);
  }
  int played(const std::string& effect) const {
    int n = 0;
    for (const auto& p : audio->plays()) n += p.sound == effect;
    return n;
  }

  // 6 + 2 = 8, 3 x 4 = 12, 6 / 3 = 2, 2 - 4 = -2.
  static inline const std::vector<int> kEasyNumber{6, 2, 3, 4};
  static inline const std::vector<int> kEasyOperator{1, 4, 2, 3};
  static inline const std::vector<int> kEasyAnswer{8, 12, 2, -2};

  ManualTime time;
  TraceCapture traces;
  std::shared_ptr<rt::SilentAudio> audio = std::make_shared<rt::SilentAudio>();
};
