// What every committed quiz set must satisfy, whoever chose its content.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "LoadedSet.h"
#include "PuzzleFacts.h"
#include "lib/EquationTable.h"

namespace {

// The fixed stage counts; the sets of our own choosing need several hundred.
int expectedCount(int mode) {
  // Zero means the mode has no fixed count. The count test reads it as false and checks a range
  // instead.
  switch (mode) {
    case 1: return 500;
    case 8: return 600;
    case 9: return 650;
    case 10: return 750;
    default: return 0;
  }
}

// The puzzles a set may show twice: Easy repeats two, exactly (digits, codes and blank flags).
std::size_t repeatsAllowed(int mode) { return mode == 1 ? 2 : 0; }

// The parameter is the mode number, so every TEST_P below runs once for each mode and reaches the
// set through the shared cache of LoadedSet::fnOf.
class EverySet : public ::testing::TestWithParam<int> {};

// The first three checks are fatal because the array size means nothing unless the text is there,
// parses and is an array. The counts after them are independent readings of one text and are
// reported side by side.
TEST_P(EverySet, DecodesScansAndCountsAlike) {
  const LoadedSet& s = LoadedSet::fnOf(GetParam());
  ASSERT_FALSE(s.text.empty()) << s.name << ": the data unit holds no text";
  ASSERT_TRUE(s.parsed) << s.name << ": not strictly valid JSON";
  ASSERT_TRUE(s.json.is_array()) << s.name << ": the top level is not an array";
  EXPECT_EQ(s.decoded, static_cast<int>(s.json.size())) << s.name << ": the store's decode count";
  // fnCount() stops at the first position the store gives no record for, so a gap shows up here as
  // a smaller number than the decode count.
  EXPECT_EQ(s.fnCount(), s.decoded) << s.name << ": records served by position";
  EXPECT_EQ(s.scanned, s.decoded) << s.name << ": the stage-count scan";
  if (const int want = expectedCount(s.mode)) {
    EXPECT_EQ(s.decoded, want) << s.name << ": stage count";
  } else {
    EXPECT_GE(s.decoded, 300) << s.name << ": several hundred stages";
  }
  EXPECT_LE(s.decoded, 999) << s.name << ": stage numbers show three digits";
}

TEST_P(EverySet, EveryLineAfterTheFirstBeginsWithItsComma) {
  const LoadedSet& s = LoadedSet::fnOf(GetParam());
  std::size_t line = 1, pos = s.text.find('\n');
  // Steps from one newline to the next. The bound on pos + 1 ends the loop at a final newline,
  // which has no line after it.
  for (; pos != std::string_view::npos && pos + 1 < s.text.size(); pos = s.text.find('\n', pos + 1)) {
    ++line;
    const std::size_t first = s.text.find_first_not_of(" \t", pos + 1);
    // A line of spaces and tabs alone is passed over, while an indented comma still counts as the
    // line's first character.
    if (first == std::string_view::npos || s.text[first] == '\n') continue;
    ASSERT_EQ(s.text[first], ',') << s.name << ": line " << line << " does not begin with a comma";
  }
}

TEST_P(EverySet, EveryEntryIsWellFormedAndSolvedByItsDigits) {
  const LoadedSet& s = LoadedSet::fnOf(GetParam());
  ASSERT_TRUE(s.parsed && s.json.is_array()) << s.name;
  const EquationTable& table = *EquationTable::fnForMode(s.mode);
  // The ordered JSON type keeps members as the text lists them, so comparing the two lists checks
  // the names and their order at once.
  const std::vector<std::string> keys = {"Index", "Mode", "Number", "Operator", "Answer", "Question"};
  for (int i = 1; i <= static_cast<int>(s.json.size()); ++i) {
    const auto& e = s.json[static_cast<std::size_t>(i - 1)];
    const std::string at = s.fnWhere(i);
    ASSERT_TRUE(e.is_object()) << at << ": not an object";
    std::vector<std::string> order;
    for (const auto& [k, v] : e.items()) order.push_back(k);
    EXPECT_EQ(order, keys) << at << ": members and their order";
    EXPECT_TRUE(e["Index"].is_number_integer() && e["Index"].get<int>() == i) << at << ": \"Index\" is its position";
    const auto& mode = e["Mode"];
    // The mode may be written as a number or as text: for set 3 both 3 and "3" pass.
    const bool modeOk = (mode.is_number_integer() && mode.get<int>() == s.mode) ||
                        (mode.is_string() && mode.get<std::string>() == std::to_string(s.mode));
    EXPECT_TRUE(modeOk) << at << ": \"Mode\" is " << mode.dump();
    // The JSON may hold more entries than the store served. Skipping the rest keeps the lookups
    // below inside the arrays, and the count test reports the difference.
    if (i > s.fnCount()) continue;
    const Quiz& q = *s.records[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(q.nIndex(), static_cast<unsigned>(i)) << at << ": record index";
    EXPECT_EQ(q.nMode(), static_cast<unsigned>(s.mode)) << at << ": record mode";
    const Puzzle& p = s.puzzles[static_cast<std::size_t>(i - 1)];
    // The four lengths are fatal checks because the equation table below is handed these arrays
    // and has to find a value for every cell, slot and answer.
    ASSERT_EQ(p.number.size(), table.fnCellCount()) << at << ": \"Number\" length";
    ASSERT_EQ(p.question.size(), table.fnCellCount()) << at << ": \"Question\" length";
    ASSERT_EQ(p.op.size(), table.fnSlotCount()) << at << ": \"Operator\" length";
    ASSERT_EQ(p.answer.size(), table.fnAnswerCount()) << at << ": \"Answer\" length";
    for (int d : p.number) EXPECT_TRUE(d >= 1 && d <= 9) << at << ": digit " << d;
    for (int c : p.op) EXPECT_TRUE(c >= 1 && c <= 4) << at << ": operator code " << c;
    for (int a : p.answer) EXPECT_TRUE(a >= -99 && a <= 99) << at << ": answer " << a;
    for (int b : p.question) EXPECT_TRUE(b == 0 || b == 1) << at << ": blank flag " << b;
    EXPECT_GE(std::count(p.question.begin(), p.question.end(), 1), 1) << at << ": no blank cell";
    EXPECT_TRUE(table.fnSatisfies(p.number, p.op, p.answer)) << at << ": its digits do not meet every equation";
    // A separate check from the one above: digits that satisfy the table must also reach each
    // answer when the arithmetic is done in floating point.
    EXPECT_FALSE(PuzzleFacts::fnOf(table, p).failsReal)
        << at << ": its digits miss an answer in 64-bit reals";
  }
}

TEST_P(EverySet, NoTwoStagesLookTheSameBeyondItsRepeats) {
  const LoadedSet& s = LoadedSet::fnOf(GetParam());
  std::map<std::vector<int>, std::vector<int>> byLook;
  // Stages are added in rising order, so the first number in each group is the earliest stage with
  // that look.
  for (int i = 1; i <= s.fnCount(); ++i) byLook[s.puzzles[static_cast<std::size_t>(i - 1)].fnLook()].push_back(i);
  std::size_t repeats = 0;
  for (const auto& [look, stages] : byLook) {
    if (stages.size() < 2) continue;
    const Puzzle& first = s.puzzles[static_cast<std::size_t>(stages[0] - 1)];
    // Only a pair can be an exact repeat. Three stages that look alike fail even when all three
    // are equal.
    const bool exact = stages.size() == 2 && s.puzzles[static_cast<std::size_t>(stages[1] - 1)] == first;
    // The counter moves only for exact pairs. In Easy the first two pairs pass and the third makes
    // it 3, which is over 2; in other sets the first pair already fails.
    if (exact && ++repeats <= repeatsAllowed(s.mode)) continue;
    ADD_FAILURE() << s.fnWhere(stages[1]) << " looks like stage " << stages[0]
                  << (exact ? " (a repeat beyond the set's own)" : " (only hidden digits differ)");
  }
}

// The test framework accepts only letters, digits and underscores here, which the names of modes 1
// to 11 satisfy. Nothing is loaded to get them.
std::string nameOf(const ::testing::TestParamInfo<int>& info) { return LoadedSet::fnNameOf(info.param); }

// The end of the range is left out, so this runs modes 1 to 11. A new mode also needs its case in
// readUnit and its name in kNames.
INSTANTIATE_TEST_SUITE_P(QuizSets, EverySet, ::testing::Range(1, 12), nameOf);

}  // namespace
