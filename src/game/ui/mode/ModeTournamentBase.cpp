#include "ui/mode/ModeTournamentBase.h"

#include <numeric>

#include "item/TournamentNumberCube.h"
#include "lib/RandomMachine.h"

ModeTournamentBase::ModeTournamentBase(int width, int height, int nSet, const TournamentRunCounts* counts)
    : ModeRectangle(width, height, fnCells(nSet, counts)) {}

BoardCells ModeTournamentBase::fnCells(int nSet, const TournamentRunCounts* counts) {
  const std::optional<int> amount = counts ? std::optional<int>(counts->fnAnswerAmount(nSet)) : std::nullopt;
  return {[amount](const Quiz& quiz) -> std::optional<std::vector<int>> {
            if (!amount) return std::nullopt;
            // Every digit cell blank, then `amount` of them, drawn at random, given.
            std::vector<int> question(quiz.arNumber().size(), 1);
            std::vector<int> cells(question.size());
            std::iota(cells.begin(), cells.end(), 0);
            for (int i : RandomMachine::fnGetRanArray(cells, *amount)) question[static_cast<std::size_t>(i)] = 0;
            return question;
          },
          [](int nIndex, int nValue, bool bAnswer, bool bUseQuestion) -> std::shared_ptr<NumberCubeBase> {
            return std::make_shared<TournamentNumberCube>(nIndex, nValue, bAnswer, bUseQuestion);
          }};
}
