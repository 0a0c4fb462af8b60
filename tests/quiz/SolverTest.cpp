/*
 * Checks the solver's count of solutions against an independent count that tries every filling,
 * then against small boards whose counts can be worked out by hand. Random boards get their
 * answers from their own digits and operators, so most of the work is in building a puzzle that
 * both counters can take. The hand-made cases cover the limit, boards without a solution, a wrong
 * number of answers and division that leaves a fraction.
 */
#include <gtest/gtest.h>

#include <random>

#include "Solver.h"
#include "lib/EquationTable.h"

namespace {

// Every filling of the blanks, tried one by one against the board.
long bruteForce(const EquationTable& t, Puzzle p) {
  // The puzzle is taken by value, so the fillings written into its digits do not reach the caller.
  std::vector<std::size_t> blanks;
  for (std::size_t i = 0; i < p.question.size(); ++i)
    if (p.question[i]) blanks.push_back(i);
  long count = 0;
  std::vector<int> digits(blanks.size(), 1);
  while (true) {
    for (std::size_t i = 0; i < blanks.size(); ++i) p.number[blanks[i]] = digits[i];
    if (t.fnSatisfies(p.number, p.op, p.answer)) ++count;
    // Counts up like an odometer with digits 1 to 9, first blank fastest: two blanks go 1 1, 2 1,
    // up to 9 1, then 1 2. When every digit rolls over, all 81 have been tried. With no blanks the
    // board is checked once.
    std::size_t i = 0;
    while (i < digits.size() && digits[i] == 9) digits[i++] = 1;
    if (i == digits.size()) return count;
    ++digits[i];
  }
}

Puzzle randomPuzzle(int mode, std::mt19937& rng, int blanks) {
  const EquationTable& t = *EquationTable::fnForMode(mode);
  Puzzle p;
  p.mode = mode;
  std::uniform_int_distribution<int> digit(1, 9), code(1, 4);
  for (std::size_t i = 0; i < t.fnCellCount(); ++i) p.number.push_back(digit(rng));
  for (std::size_t i = 0; i < t.fnSlotCount(); ++i) p.op.push_back(code(rng));
  for (std::size_t k = 0; k < t.fnAnswerCount(); ++k) {
    const auto v = t.fnEvaluate(k, p.number, p.op);
    // An equation whose value is missing or fractional gets 0, so such a board may have no
    // solution at all. The two counts must still agree.
    p.answer.push_back(v && v->isInteger() ? static_cast<int>(v->num()) : 0);
  }
  p.question.assign(t.fnCellCount(), 0);
  std::vector<std::size_t> order(t.fnCellCount());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), rng);
  // Taking cells from a shuffled order makes the blanks distinct; their number must not exceed the
  // cell count.
  for (int i = 0; i < blanks; ++i) p.question[order[static_cast<std::size_t>(i)]] = 1;
  return p;
}

TEST(Solver, AgreesWithTryingEveryFilling) {
  // The fixed seed makes a failing round repeatable.
  std::mt19937 rng(7);
  const struct {
    int mode, blanks, rounds;
  } shapes[] = {{1, 4, 10}, {2, 4, 8}, {3, 4, 8}, {4, 4, 8}, {8, 4, 8}, {9, 5, 3}, {10, 4, 8}, {11, 4, 8}, {11, 5, 2}};
  for (const auto& s : shapes)
    for (int round = 0; round < s.rounds; ++round) {
      const Puzzle p = randomPuzzle(s.mode, rng, s.blanks);
      const EquationTable& t = *EquationTable::fnForMode(s.mode);
      // Five blanks give 59,049 fillings at most, so the limit of a million cannot cut the
      // solver's count short.
      EXPECT_EQ(Solver::fnCount(t, p, 1'000'000), bruteForce(t, p)) << "mode " << s.mode << " round " << round;
    }
}

TEST(Solver, StopsAtTheLimit) {
  Puzzle p{1, {1, 1, 1, 1}, {1, 1, 1, 1}, {2, 2, 2, 2}, {1, 1, 1, 1}};
  const EquationTable& easy = *EquationTable::fnForMode(1);
  // Every sum is 2, which only 1 + 1 reaches.
  EXPECT_EQ(Solver::fnCount(easy, p, 10), 1);
  p.answer = {10, 10, 10, 10};  // a + b = 10 on every line: the first digit fixes the rest
  EXPECT_EQ(Solver::fnCount(easy, p, 100), 9);
  // The same nine solutions as above, but the count stops once it reaches 2.
  EXPECT_EQ(Solver::fnCount(easy, p, 2), 2);
  p.answer = {1, 1, 1, 1};  // no two digits 1 to 9 add up to 1
  EXPECT_EQ(Solver::fnCount(easy, p, 100), 0);
  p.answer = {2, 2, 2};  // the wrong number of answers
  EXPECT_EQ(Solver::fnCount(easy, p, 100), 0);
}

TEST(Solver, CountsExactFractionalSolutions) {
  // 1 / 3 x 7 x 3 = 7 on the first row of a 4 x 2 board; everything else given.
  const EquationTable& hard = *EquationTable::fnForMode(3);
  Puzzle p;
  p.mode = 3;
  p.number = {1, 3, 7, 3, 1, 1, 1, 1};
  p.op = {4, 3, 3, 1, 1, 1, 1, 1, 1, 1};
  p.answer = {7, 4, 2, 4, 8, 4};
  p.question = {1, 0, 0, 0, 0, 0, 0, 0};
  // One third times 7 times 3 is 7 only if the third is kept exact; whole-number division would
  // make it 0. In the first row the blank digit d gives 7d, so 1 is the only solution.
  ASSERT_TRUE(hard.fnSatisfies(p.number, p.op, p.answer));
  EXPECT_EQ(Solver::fnCount(hard, p, 10), 1);
}

}  // namespace
