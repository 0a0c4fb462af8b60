#include "ui/mode/ModeTournamentBase.h"

#include <algorithm>
#include <numeric>

#include "item/TournamentNumberCube.h"
#include "lib/RandomMachine.h"
#include "runtime/trace/Trace.h"

ModeTournamentBase::ModeTournamentBase(int width, int height, int nSet, const TournamentRunCounts* counts)
    : ModeRectangle(width, height, fnCells(nSet, counts)) {}

BoardCells ModeTournamentBase::fnCells(int nSet, const TournamentRunCounts* counts) {
  const std::optional<int> amount = counts ? std::optional<int>(counts->fnAnswerAmount(nSet)) : std::nullopt;
  return {[amount](const Quiz& quiz) -> std::optional<std::vector<int>> {
            if (!amount) return std::nullopt;
            // Every digit cell blank, then `amount` of them, drawn at random, given. At least one
            // stays blank: a board with nothing to fill could never pass, and its fee is paid.
            std::vector<int> question(quiz.arNumber().size(), 1);
            std::vector<int> cells(question.size());
            std::iota(cells.begin(), cells.end(), 0);
            const int most = std::max(0, static_cast<int>(cells.size()) - 1);
            int given = *amount;
            if (given > most) {
              rt::tracef("tournament board: revealed-cell count ", given, " leaves no blank of ", cells.size(),
                         " cells: ", most, " given");
              given = most;
            }
            for (int i : RandomMachine::fnGetRanArray(cells, given)) question[static_cast<std::size_t>(i)] = 0;
            return question;
          },
          [](int nIndex, int nValue, bool bAnswer, bool bUseQuestion) -> std::shared_ptr<NumberCubeBase> {
            return std::make_shared<TournamentNumberCube>(nIndex, nValue, bAnswer, bUseQuestion);
          }};
}
