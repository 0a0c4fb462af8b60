/*
 * Draws a tournament run as an ordered list of quizzes and hands them out one by one. A draw
 * clears the list, cursor and seconds, decodes each wanted set into the puzzle store and collects
 * randomly picked quizzes from it. The state is static, so a new draw replaces the run for every
 * reader.
 */
#include "handler/TournamentStageHandler.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "db/QuizDB.h"
#include "db/QuizJSON.h"
#include "lib/RandomMachine.h"
#include "runtime/trace/Trace.h"

std::vector<std::shared_ptr<const Quiz>> TournamentStageHandler::s_arStage;
int TournamentStageHandler::s_nStageIndex = 0;
int TournamentStageHandler::s_nTime = 0;

namespace {

// The quiz set text of set index k, in the order of TournamentRunCounts.
std::string_view setText(int k) {
  switch (k) {
    case 0: return QuizJSON_Easy::value;
    case 1: return QuizJSON_Normal::value;
    case 2: return QuizJSON_Hard::value;
    case 3: return QuizJSON_Expert::value;
    case 4: return QuizJSON_Master::value;
    default: return QuizJSON_Hell::value;
  }
}

}  // namespace

void TournamentStageHandler::fnSetStageByMode(const TournamentRunCounts* counts, std::function<void()> callFn) {
  s_nStageIndex = 0;
  s_arStage.clear();
  s_nTime = 0;
  if (!counts) {
    rt::trace("TournamentStageHandler: no configuration for the tournament type; no run drawn");
    return;
  }
  auto& store = QuizDB::fnGetInstance();
  for (int k = 0; k < TournamentRunCounts::SET_COUNT; ++k) {
    // Room counts the quizzes that have really joined: with 45 in the run, a set asking for 10
    // gets 5.
    const int room = MAX_STAGES - static_cast<int>(s_arStage.size());
    const int count = std::min(counts->fnStageCount(k), room);
    if (count < counts->fnStageCount(k))
      rt::tracef("TournamentStageHandler: set ", k, " gives ", count, " of its ", counts->fnStageCount(k),
                 " stages: a run holds at most ", MAX_STAGES);
    if (count <= 0) continue;
    int total = 0;
    store.fnQuizJSONDecode(setText(k), [&](int n) { total = n; });
    std::vector<int> indices(static_cast<std::size_t>(total));
    std::iota(indices.begin(), indices.end(), 1);
    // Indices start again at 1 for each set, so these lookups must finish before the next set is
    // decoded.
    for (int index : RandomMachine::fnGetRanArray(indices, count))
      if (auto quiz = store.fnGetQuiz(index)) s_arStage.push_back(std::move(quiz));
  }
  s_nStageIndex = 0;
  if (callFn) callFn();
}

std::shared_ptr<const Quiz> TournamentStageHandler::m_quiz() {
  // The cursor advances even past the end: after 3 stages a fourth read returns null and leaves it
  // at 4.
  const int at = s_nStageIndex++;
  if (at < 0 || static_cast<std::size_t>(at) >= s_arStage.size()) return nullptr;
  return s_arStage[static_cast<std::size_t>(at)];
}
