#pragma once
// What the tournament's run draw, boards, cells and clocks touch (store, clock, sound output, trace
// lines, the run state), reset before each case, with the random source seeded so that every draw
// repeats.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "GameConfig.h"
#include "db/QuizDB.h"
#include "handler/TournamentStageHandler.h"
#include "lib/UniformRandom.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/audio/SilentAudio.h"
#include "support/ManualTime.h"
#include "support/QuizRecords.h"
#include "support/TraceCapture.h"

// Puts a seeded generator in place of the game's random source while it lives.
class SeededRandom {
 public:
  explicit SeededRandom(unsigned long long seed) {
    auto generator = std::make_shared<std::mt19937_64>(seed);
    UniformRandom::fnReplace([generator] { return std::generate_canonical<double, 53>(*generator); });
  }
  ~SeededRandom() { UniformRandom::fnReplace({}); }
  SeededRandom(const SeededRandom&) = delete;
  SeededRandom& operator=(const SeededRandom&) = delete;
};

class TournamentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Audio::install(audio);
    LocalSaver::instance().clear();
    TournamentStageHandler::m_arStage({});
    TournamentStageHandler::m_nStageIndex(0);
    TournamentStageHandler::m_nTime(0);
  }
  void TearDown() override { GameConfig::stage_quiz = nullptr; }

  // Every record of a quiz set, by stage index from 1 (decoded into the puzzle store).
  static std::vector<std::shared_ptr<const Quiz>> records(std::string_view set) { return quizRecords(set); }

  SeededRandom random{20261227};
  ManualTime time;
  TraceCapture traces;
  std::shared_ptr<rt::SilentAudio> audio = std::make_shared<rt::SilentAudio>();
};
