// Every board against its mode's committed quiz set: each stage builds, a wrong filling fails once,
// the record's digits then pass once, and another filling that satisfies every equation passes too.
#include <optional>

#include "BoardsFixture.h"
#include "lib/EquationTable.h"

namespace {

class BoardsPlayTest : public BoardsFixture, public ::testing::WithParamInterface<BoardKind> {};

// Digits for the blank cells of `quiz`, other than its own, that satisfy every equation of `table`;
// none when the search (cut off after a few hundred thousand steps) finds no such filling.
std::optional<std::vector<int>> otherSolution(const Quiz& quiz, const EquationTable& table) {
  const auto& number = quiz.arNumber();
  std::vector<int> blanks;
  for (std::size_t i = 0; i < quiz.arQuestion().size(); ++i)
    if (quiz.arQuestion()[i] == 1) blanks.push_back(static_cast<int>(i));
  // Equation k can be checked once the blank at position ready[k] is set (-1: it has no blank).
  std::vector<int> ready(table.fnAnswerCount(), -1);
  for (std::size_t k = 0; k < ready.size(); ++k)
    for (int cell : table.fnLines()[k].cells)
      for (std::size_t j = 0; j < blanks.size(); ++j)
        if (blanks[j] == cell) ready[k] = std::max(ready[k], static_cast<int>(j));
  std::vector<int> digits = number;
  std::optional<std::vector<int>> found;
  long steps = 0;
  std::function<void(std::size_t)> search = [&](std::size_t j) {
    if (found || ++steps > 300000) return;
    if (j == blanks.size()) {
      if (digits != number) found = digits;
      return;
    }
    for (int v = 1; v <= 9 && !found; ++v) {
      digits[static_cast<std::size_t>(blanks[j])] = v;
      bool ok = true;
      for (std::size_t k = 0; ok && k < ready.size(); ++k)
        if (ready[k] == static_cast<int>(j)) {
          const auto value = table.fnEvaluate(k, digits, quiz.arOperator());
          ok = value && *value == Rational(quiz.arAnswer()[k]);
        }
      if (ok) search(j + 1);
    }
    digits[static_cast<std::size_t>(blanks[j])] = number[static_cast<std::size_t>(blanks[j])];
  };
  search(0);
  if (!found) return std::nullopt;
  std::vector<int> out;
  for (int b : blanks) out.push_back((*found)[static_cast<std::size_t>(b)]);
  return out;
}

TEST_P(BoardsPlayTest, EveryStageFailsWrongDigitsAndPassesItsOwn) {
  const BoardKind& kind = GetParam();
  const auto quizzes = records(kind.set);
  ASSERT_FALSE(quizzes.empty());
  for (const auto& quiz : quizzes) {
    SCOPED_TRACE(quiz->nIndex());
    GameConfig::stage_quiz = quiz;
    auto board = kind.make();
    BoardEvents events;
    events.listen(*board);

    auto digits = blankDigits(*quiz, quiz->arNumber());
    ASSERT_FALSE(digits.empty());
    // On a spread of stages (each digit is a committed save, so not on all), the first blank cell's
    // digit changed first: an equation through that cell no longer holds. The walk then wraps to
    // the first blank cell, and its right digit completes the record's own filling.
    std::size_t wrong = 0;
    if (quiz->nIndex() % 7 == 1) {
      const int right = digits.front();
      digits.front() = right % 9 + 1;
      fill(*board, digits);
      EXPECT_EQ(events.details, std::vector<std::string>{QXEvent::QX_STAGE_NOT_PASS_EVENT});
      wrong = 1;
      digits = {right};
    }
    fill(*board, digits);
    EXPECT_EQ(events.count(QXEvent::QX_STAGE_PASS_EVENT), 1);
    EXPECT_EQ(events.details.size(), wrong + 1);
    board->fnDestory();
  }
  EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
}

TEST_P(BoardsPlayTest, AnotherFillingThatHoldsPasses) {
  const BoardKind& kind = GetParam();
  const EquationTable& table = *EquationTable::fnForMode(kind.mode);
  int tried = 0;
  for (const auto& quiz : records(kind.set)) {
    const auto other = otherSolution(*quiz, table);
    if (!other) continue;
    GameConfig::stage_quiz = quiz;
    auto board = kind.make();
    BoardEvents events;
    events.listen(*board);
    fill(*board, *other);
    EXPECT_EQ(events.details, std::vector<std::string>{QXEvent::QX_STAGE_PASS_EVENT}) << "stage " << quiz->nIndex();
    board->fnDestory();
    if (++tried == 3) break;
  }
  EXPECT_EQ(tried, 3) << "stages with more than one solution";
}

// Records that do not fit their board exactly: the joining slots 0 and 8 of the hash take part in
// no equation, whatever their codes; an answer more or less than the board's equations never passes.
TEST_F(BoardsFixture, RecordsOffTheShapeCheckAsTheirEquationsSay) {
  struct Case {
    const char* what;
    int mode;
    std::vector<int> number, ops, answer;
    const char* outcome;
  };
  // Easy: 6 + 2 = 8, 3 x 4 = 12, 6 / 3 = 2, 2 - 4 = -2. Hash: 2 + 3 x 5 - 1 = 16, 4 + 3 - 6 = 1,
  // 7 x 5 / 5 = 7, with the joining slots 0 and 8 holding codes that would make any equation fail.
  const std::vector<Case> cases = {
      {"fits", 1, {6, 2, 3, 4}, {1, 4, 2, 3}, {8, 12, 2, -2}, QXEvent::QX_STAGE_PASS_EVENT},
      {"an answer more", 1, {6, 2, 3, 4}, {1, 4, 2, 3}, {8, 12, 2, -2, 0}, QXEvent::QX_STAGE_NOT_PASS_EVENT},
      {"an answer less", 1, {6, 2, 3, 4}, {1, 4, 2, 3}, {8, 12, 2}, QXEvent::QX_STAGE_NOT_PASS_EVENT},
      {"joining slots unread", 11, {4, 7, 2, 3, 5, 1, 6, 5}, {7, 1, 3, 1, 3, 2, 2, 4, 0}, {16, 1, 7},
       QXEvent::QX_STAGE_PASS_EVENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LocalSaver::instance().clear();
    std::vector<int> question(c.number.size(), 1);
    GameConfig::stage_quiz = std::make_shared<Quiz>(3, static_cast<unsigned>(c.mode), c.number, c.ops, c.answer, question);
    auto board = boardKind(c.mode).make();
    BoardEvents events;
    events.listen(*board);
    fill(*board, c.number);
    EXPECT_EQ(events.details, std::vector<std::string>{c.outcome});
    board->fnDestory();
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, BoardsPlayTest, ::testing::ValuesIn(boardKinds()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
