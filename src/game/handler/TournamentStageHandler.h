#pragma once
// The tournament run in play, for the whole process: the stages drawn for it, the cursor of the next
// stage and the run's seconds so far. The tournament screen draws a run when the entry fee is paid;
// every tournament stage screen takes its stage from here and the run clock adds to the seconds.
#include <functional>
#include <memory>
#include <vector>

#include "db/Quiz.h"
#include "module/TournamentRunCounts.h"

class TournamentStageHandler {
 public:
  TournamentStageHandler() = delete;

  // Draws a new run by `counts` (the current type's configuration; null when none is cached), then
  // calls callFn; all of it before returning. The list, cursor and seconds start at none and 0. For
  // each quiz set in order (Easy, Normal, Hard, Expert, Master, Hell) with a stage count above 0,
  // the set is decoded into the puzzle store and that many of its stages, distinct and in random
  // order, join the run; a set with a count of 0 or below is not decoded. A run holds at most
  // MAX_STAGES stages: counts beyond it are cut from the last set first (the sets before keep
  // theirs). Without counts nothing is drawn and callFn is not called.
  static void fnSetStageByMode(const TournamentRunCounts* counts, std::function<void()> callFn);

  // The most stages one run holds, whatever the configuration asks for.
  static constexpr int MAX_STAGES = 50;

  // The next stage of the run, or none once the run is over; every read moves the cursor on by one.
  static std::shared_ptr<const Quiz> m_quiz();

  // The stages in play order.
  static const std::vector<std::shared_ptr<const Quiz>>& m_arStage() { return s_arStage; }
  static void m_arStage(std::vector<std::shared_ptr<const Quiz>> value) { s_arStage = std::move(value); }
  // The cursor: 0 after a draw; while stage k (from 1) of the run is played it holds k.
  static int m_nStageIndex() { return s_nStageIndex; }
  static void m_nStageIndex(int value) { s_nStageIndex = value; }
  // The run's cumulative seconds: 0 after a draw, written by the run clock at each stage pass.
  static int m_nTime() { return s_nTime; }
  static void m_nTime(int value) { s_nTime = value; }

 private:
  static std::vector<std::shared_ptr<const Quiz>> s_arStage;
  static int s_nStageIndex;
  static int s_nTime;
};
