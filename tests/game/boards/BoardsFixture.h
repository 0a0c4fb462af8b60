#pragma once
// The eleven single-player boards by mode, their committed quiz sets, and a fixture holding what a
// board touches (store, clock, sound output), reset before each case.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameConfig.h"
#include "base/ModeBase.h"
#include "db/QuizDB.h"
#include "db/QuizJSON.h"
#include "event/QXEvent.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/audio/SilentAudio.h"
#include "support/ManualTime.h"
#include "support/QuizRecords.h"
#include "support/TraceCapture.h"
#include "ui/mode/ModeEasy.h"
#include "ui/mode/ModeExpert.h"
#include "ui/mode/ModeHard.h"
#include "ui/mode/ModeHell.h"
#include "ui/mode/ModeInferno.h"
#include "ui/mode/ModeMaster.h"
#include "ui/mode/ModeNormal.h"
#include "ui/mode/ModeSpecial1.h"
#include "ui/mode/ModeSpecial2.h"
#include "ui/mode/ModeSpecial3.h"
#include "ui/mode/ModeVeryEasy.h"

struct BoardKind {
  int mode;
  const char* name;
  std::function<std::shared_ptr<ModeBase>()> make;  // the board of GameConfig::stage_quiz
  std::string_view set;                            // the mode's committed quiz set
  int pieces;                                      // pieces its reveal shows
};

template <class Board>
std::shared_ptr<ModeBase> makeBoard() {
  return std::make_shared<Board>();
}

inline const std::vector<BoardKind>& boardKinds() {
  static const std::vector<BoardKind> kinds = {
      {1, "Easy", makeBoard<ModeEasy>, QuizJSON_Easy::value, 16},
      {2, "Normal", makeBoard<ModeNormal>, QuizJSON_Normal::value, 23},
      {3, "Hard", makeBoard<ModeHard>, QuizJSON_Hard::value, 30},
      {4, "Expert", makeBoard<ModeExpert>, QuizJSON_Expert::value, 33},
      {5, "Master", makeBoard<ModeMaster>, QuizJSON_Master::value, 43},
      {6, "VeryEasy", makeBoard<ModeVeryEasy>, QuizJSON_VeryEasy::value, 16},
      {7, "Hell", makeBoard<ModeHell>, QuizJSON_Hell::value, 33},
      {8, "Inferno", makeBoard<ModeInferno>, QuizJSON_Inferno::value, 43},
      {9, "Special1", makeBoard<ModeSpecial1>, QuizJSON_Special1::value, 13},
      {10, "Special2", makeBoard<ModeSpecial2>, QuizJSON_Special2::value, 21},
      {11, "Special3", makeBoard<ModeSpecial3>, QuizJSON_Special3::value, 23},
  };
  return kinds;
}

inline const BoardKind& boardKind(int mode) { return boardKinds()[static_cast<std::size_t>(mode - 1)]; }

// Hears every "QX_EVENT" raised on or bubbling through what it listens on.
class BoardEvents : public rt::Owner {
 public:
  void listen(rt::EventDispatcher& on) {
    on.addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &BoardEvents::onEvent));
  }
  int count(std::string_view detail) const {
    int n = 0;
    for (const auto& d : details) n += d == detail;
    return n;
  }
  std::vector<std::string> details;

 private:
  void onEvent(rt::Event& e) { details.push_back(static_cast<QXEvent&>(e).detail()); }
};

class BoardsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Audio::install(audio);
    LocalSaver::instance().clear();
  }
  void TearDown() override { GameConfig::stage_quiz = nullptr; }

  // Every record of a committed quiz set, by stage index from 1.
  static std::vector<std::shared_ptr<const Quiz>> records(std::string_view set) { return quizRecords(set); }

  // Enters `digits` (one per blank cell, by index) through the hint walk, which visits the blank
  // cells in index order.
  static void fill(ModeBase& board, const std::vector<int>& digits) {
    for (int d : digits) {
      board.fnGetNextHintPosition();
      board.fnSelectNumber(d);
    }
  }

  // The record's solution digits of its blank cells, by index.
  static std::vector<int> blankDigits(const Quiz& quiz, const std::vector<int>& number) {
    std::vector<int> out;
    for (std::size_t i = 0; i < quiz.arQuestion().size(); ++i)
      if (quiz.arQuestion()[i] == 1) out.push_back(number[i]);
    return out;
  }

  ManualTime time;
  TraceCapture traces;
  std::shared_ptr<rt::SilentAudio> audio = std::make_shared<rt::SilentAudio>();
};
