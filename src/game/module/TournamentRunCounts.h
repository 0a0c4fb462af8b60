#pragma once
// What a tournament type's configuration fixes for its runs, per quiz set in the order Easy,
// Normal, Hard, Expert, Master, Hell (set index 0 to 5): how many stages a run draws from the set,
// and how many digit cells of each of those stages start revealed.
#include <cstddef>
#include <vector>

struct TournamentRunCounts {
  // The number of quiz sets a run draws from.
  static constexpr int SET_COUNT = 6;

  std::vector<int> m_arStage;         // stages drawn from set k
  std::vector<int> m_arAnswerAmount;  // revealed cells of a stage of set k

  // Entry k of each list; an entry the list does not have reads 0.
  int fnStageCount(int k) const { return fnEntry(m_arStage, k); }
  int fnAnswerAmount(int k) const { return fnEntry(m_arAnswerAmount, k); }

 private:
  static int fnEntry(const std::vector<int>& ar, int k) {
    return k >= 0 && static_cast<std::size_t>(k) < ar.size() ? ar[static_cast<std::size_t>(k)] : 0;
  }
};
