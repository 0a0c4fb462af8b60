/*
 * Compares each mode's equation table with a hand-written list, then tests the rules behind such
 * tables. Rectangles built directly must cover their cells and slots evenly, and worked records of
 * numbers, operators and answers must satisfy the table of their mode, while altered or shortened
 * ones must not.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lib/EquationTable.h"

namespace {

using Line = EquationTable::Line;

// A line pairs cell indices with the operator slots between them: {{0, 1, 2}, {0, 1}} reads cell
// 0, slot 0, cell 1, slot 1, cell 2.
struct Board {
  int mode;
  std::size_t cells, slots;
  std::vector<Line> lines;  // in answer order
};

// The boards' equation lists as worked out by hand from their drawings.
const Board kBoards[] = {
    {1, 4, 4, {{{0, 1}, {0}}, {{2, 3}, {3}}, {{0, 2}, {1}}, {{1, 3}, {2}}}},
    {6, 4, 4, {{{0, 1}, {0}}, {{2, 3}, {3}}, {{0, 2}, {1}}, {{1, 3}, {2}}}},
    {2, 6, 7, {{{0, 1, 2}, {0, 1}}, {{3, 4, 5}, {5, 6}}, {{0, 3}, {2}}, {{1, 4}, {3}}, {{2, 5}, {4}}}},
    {3, 8, 10,
     {{{0, 1, 2, 3}, {0, 1, 2}}, {{4, 5, 6, 7}, {7, 8, 9}}, {{0, 4}, {3}}, {{1, 5}, {4}}, {{2, 6}, {5}},
      {{3, 7}, {6}}}},
    {7, 9, 12,
     {{{0, 1, 2}, {0, 1}}, {{3, 4, 5}, {5, 6}}, {{6, 7, 8}, {10, 11}}, {{0, 3, 6}, {2, 7}}, {{1, 4, 7}, {3, 8}},
      {{2, 5, 8}, {4, 9}}}},
    {4, 9, 12,
     {{{0, 1, 2}, {0, 1}}, {{3, 4, 5}, {5, 6}}, {{6, 7, 8}, {10, 11}}, {{0, 3, 6}, {2, 7}}, {{1, 4, 7}, {3, 8}},
      {{2, 5, 8}, {4, 9}}}},
    {8, 12, 17,
     {{{0, 1, 2, 3}, {0, 1, 2}}, {{4, 5, 6, 7}, {7, 8, 9}}, {{8, 9, 10, 11}, {14, 15, 16}}, {{0, 4, 8}, {3, 10}},
      {{1, 5, 9}, {4, 11}}, {{2, 6, 10}, {5, 12}}, {{3, 7, 11}, {6, 13}}}},
    {5, 12, 17,
     {{{0, 1, 2, 3}, {0, 1, 2}}, {{4, 5, 6, 7}, {7, 8, 9}}, {{8, 9, 10, 11}, {14, 15, 16}}, {{0, 4, 8}, {3, 10}},
      {{1, 5, 9}, {4, 11}}, {{2, 6, 10}, {5, 12}}, {{3, 7, 11}, {6, 13}}}},
    {9, 5, 4, {{{1, 2, 3}, {1, 2}}, {{0, 2, 4}, {0, 3}}}},
    {10, 8, 7, {{{2, 3, 4, 5}, {2, 3, 4}}, {{0, 2, 6}, {0, 5}}, {{1, 5, 7}, {1, 6}}}},
    {11, 8, 9, {{{2, 3, 4, 5}, {3, 4, 5}}, {{0, 3, 6}, {1, 6}}, {{1, 4, 7}, {2, 7}}}},
};

// Line order matters, because answers are matched to equations by position. Some modes share a
// layout, such as 1 and 6, so the mode is printed on failure.
TEST(EquationTable, EveryModeReadsItsBoardInAnswerOrder) {
  for (const Board& b : kBoards) {
    const EquationTable* table = EquationTable::fnForMode(b.mode);
    ASSERT_NE(table, nullptr) << "mode " << b.mode;
    EXPECT_EQ(table->fnCellCount(), b.cells) << "mode " << b.mode;
    EXPECT_EQ(table->fnSlotCount(), b.slots) << "mode " << b.mode;
    EXPECT_EQ(table->fnAnswerCount(), b.lines.size()) << "mode " << b.mode;
    EXPECT_EQ(table->fnLines(), b.lines) << "mode " << b.mode;
  }
}

// 0 and 12 lie just outside the modes 1 to 11 listed above; the result is a null pointer, not an
// empty table.
TEST(EquationTable, UnknownModesHaveNoBoard) {
  for (int mode : {0, 12, 101, -1}) EXPECT_EQ(EquationTable::fnForMode(mode), nullptr) << mode;
}

// Each cell lies in one row and one column, hence two uses. For 4x2 that gives 2 + 4 = 6 equations
// and 2 * 3 + 4 * 1 = 10 slots, as on the board of mode 3.
TEST(EquationTable, RectangleUsesEverySlotOnceAndEveryCellTwice) {
  for (int w = 2; w <= 5; ++w)
    for (int h = 2; h <= 4; ++h) {
      const EquationTable t = EquationTable::fnRectangle(w, h);
      std::vector<int> cellUses(t.fnCellCount()), slotUses(t.fnSlotCount());
      for (const Line& line : t.fnLines()) {
        ASSERT_EQ(line.slots.size() + 1, line.cells.size());
        // at() throws on an index beyond the table's own counts, so a bad line fails the test
        // instead of writing outside the vectors.
        for (int c : line.cells) ++cellUses.at(static_cast<std::size_t>(c));
        for (int s : line.slots) ++slotUses.at(static_cast<std::size_t>(s));
      }
      EXPECT_EQ(t.fnAnswerCount(), static_cast<std::size_t>(w + h));
      for (int n : cellUses) EXPECT_EQ(n, 2) << w << "x" << h;
      for (int n : slotUses) EXPECT_EQ(n, 1) << w << "x" << h;
    }
}

TEST(EquationTable, WorkedRecordsSatisfyTheirBoards) {
  // Operator codes are 1 add, 2 subtract, 3 multiply, 4 divide. Multiplication binds first: mode 9
  // gives 2+3x5 = 17, not 25.
  const struct {
    int mode;
    std::vector<int> number, ops, answers;
  } records[] = {
      {1, {6, 2, 3, 4}, {1, 4, 2, 3}, {8, 12, 2, -2}},            // 6+2, 3x4, 6/3, 2-4
      {9, {4, 2, 3, 5, 6}, {1, 1, 3, 2}, {17, 1}},                // 2+3x5, 4+3-6
      {11, {1, 2, 3, 4, 5, 6, 7, 8}, {4, 1, 1, 1, 1, 1, 1, 1, 4}, {18, 12, 15}},  // slots 0 and 8 unread
  };
  for (const auto& r : records) {
    const EquationTable* t = EquationTable::fnForMode(r.mode);
    EXPECT_TRUE(t->fnSatisfies(r.number, r.ops, r.answers)) << "mode " << r.mode;
    std::vector<int> wrong = r.answers;
    wrong.back() += 1;
    EXPECT_FALSE(t->fnSatisfies(r.number, r.ops, wrong)) << "mode " << r.mode;
    EXPECT_FALSE(t->fnSatisfies(r.number, r.ops, std::vector<int>(r.answers.begin(), r.answers.end() - 1)));
  }
  // Short arrays read no missing cell: the equation has no value.
  EXPECT_FALSE(EquationTable::fnForMode(1)->fnEvaluate(1, std::vector<int>{1, 2, 3}, std::vector<int>{1, 1, 1, 1}));
  // Mode 1 has equations 0 to 3, so index 4 is one past the end.
  EXPECT_FALSE(EquationTable::fnForMode(1)->fnEvaluate(4, std::vector<int>{1, 2, 3, 4}, std::vector<int>{1, 1, 1, 1}));
}

}  // namespace
