// The stage-count scan: the last entry's "Index" as the quiz texts lay it out, and 0 for every text
// that breaks the layout rule.
#include <gtest/gtest.h>

#include <string>

#include "support/TraceCapture.h"
#include "db/QuizStageScan.h"

namespace {

struct ScanCase {
  const char* name;
  // Owns its characters: most rows join kHead to a literal, and a view of that temporary would
  // dangle.
  std::string text;
  // 0 means a broken layout and makes the test demand a trace as well, so a good row needs a count
  // above 0.
  int expected;
};

// One whole entry with Index 1 and the comma after it. A scan that stopped at the first entry
// would give 1, which no row built on this head expects.
const std::string kHead = "[\n{\"Index\":1\n    ,\"Mode\":1\n    ,\"Number\":[1,2,3,4]\n}\n,";

class QuizStageScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(QuizStageScanTest, ScansTheLastIndex) {
  // Declared ahead of the scan so that it is in place when the scan reports.
  TraceCapture traces;
  const ScanCase& c = GetParam();
  EXPECT_EQ(QuizStageScan::fnGetTotalStage(c.text), c.expected) << c.name;
  // A text that breaks the rule is traced; a good one is not.
  EXPECT_EQ(traces.has("QuizStageScan"), c.expected == 0) << c.name;
}

// The good rows all have a comma after the number, with or without white space before it;
// {"Mode":1,"Index":2} has none and gives 0. With "Index":2,"Note":"Index" the last Index is
// Note's value, so the result is 0 and not 2. 99999999999 is above the int limit of 2147483647 and
// gives 0 too.
INSTANTIATE_TEST_SUITE_P(
    Layouts, QuizStageScanTest,
    ::testing::Values(
        ScanCase{"member per line, comma first", kHead + "{\"Index\":500\n    ,\"Mode\":1\n}\n]\n", 500},
        ScanCase{"line break before the comma", kHead + "{\"Index\":650\n,\"Mode\":9}]", 650},
        ScanCase{"blank after the colon, comma at the line end", kHead + "{\n\t \"Index\": 650,\n \"Mode\": 9\n}]", 650},
        ScanCase{"tabs and a carriage return around the value", kHead + "{\"Index\":\t 42 \r\n,\"Mode\":1}]", 42},
        ScanCase{"extra member without the word", kHead + "{\"Index\":7,\"Mode\":1,\"Note\":\"x\"}]", 7},
        ScanCase{"blank between the quote and the colon", kHead + "{\"Index\" :500,\"Mode\":1}]", 0},
        ScanCase{"Index is the last member of the last entry", kHead + "{\"Mode\":1,\"Index\":2}]", 0},
        ScanCase{"the word stands in a later value", kHead + "{\"Index\":2,\"Note\":\"Index\"}]", 0},
        ScanCase{"no opening quote before the word", "[{Index\":3,\"Mode\":1}]", 0},
        ScanCase{"the word opens the text", "Index\":3,", 0},
        ScanCase{"the word ends the text", "[{\"Index", 0},
        ScanCase{"value written as text", kHead + "{\"Index\":\"3\",\"Mode\":1}]", 0},
        ScanCase{"empty value", kHead + "{\"Index\":,\"Mode\":1}]", 0},
        ScanCase{"negative value", kHead + "{\"Index\":-3,\"Mode\":1}]", 0},
        ScanCase{"value beyond int", kHead + "{\"Index\":99999999999,\"Mode\":1}]", 0},
        ScanCase{"fraction", kHead + "{\"Index\":2.5,\"Mode\":1}]", 0},
        ScanCase{"no Index at all", "[{\"Mode\":1}]", 0},
        ScanCase{"empty text", "", 0}));

}  // namespace
