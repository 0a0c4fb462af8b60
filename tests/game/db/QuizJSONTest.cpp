// The quiz sets compiled into the app: each data unit's scanned count is the number of records its
// text decodes to, all of its mode.
#include <gtest/gtest.h>

#include <string_view>

#include "db/QuizDB.h"
#include "db/QuizJSON.h"

namespace {

struct Unit {
  // Doubles as the failure trace and the test's name suffix, so it must be unique and hold letters
  // and digits without blanks.
  const char* name;
  unsigned mode;
  const std::string_view* text;  // read when the test runs, after every static initialiser
  int (*scan)();
};

// The scan is held against a real decode, so neither number is written down here. The ASSERTs
// leave this helper on failure, which ends the test because nothing follows the call.
void expectScanMatchesDecode(const Unit& u) {
  SCOPED_TRACE(u.name);
  // Stays -1 if the decode does not call back before it returns, and the next assertion then
  // fails.
  int decoded = -1;
  QuizDB::fnGetInstance().fnQuizJSONDecode(*u.text, [&](int n) { decoded = n; });
  ASSERT_GT(decoded, 0);
  EXPECT_LE(decoded, 999);
  // Not fatal, so the modes are still checked after a mismatch. A scan of 0 cannot pass, as
  // decoded is above 0 by now.
  EXPECT_EQ(u.scan(), decoded);
  // Quizzes are numbered from 1: with 500 decoded, 1 to 500 are read, from the same instance that
  // has just decoded this unit.
  for (int i = 1; i <= decoded; ++i) ASSERT_EQ(QuizDB::fnGetInstance().fnGetQuiz(i)->nMode(), u.mode) << i;
}

class QuizJSONTest : public ::testing::TestWithParam<Unit> {};

TEST_P(QuizJSONTest, ScanMatchesDecode) { expectScanMatchesDecode(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Units, QuizJSONTest,
    ::testing::Values(Unit{"Easy", 1, &QuizJSON_Easy::value, &QuizJSON_Easy::fnGetTotalStage},
                      Unit{"Normal", 2, &QuizJSON_Normal::value, &QuizJSON_Normal::fnGetTotalStage},
                      Unit{"Hard", 3, &QuizJSON_Hard::value, &QuizJSON_Hard::fnGetTotalStage},
                      Unit{"Expert", 4, &QuizJSON_Expert::value, &QuizJSON_Expert::fnGetTotalStage},
                      Unit{"Master", 5, &QuizJSON_Master::value, &QuizJSON_Master::fnGetTotalStage},
                      Unit{"VeryEasy", 6, &QuizJSON_VeryEasy::value, &QuizJSON_VeryEasy::fnGetTotalStage},
                      Unit{"Hell", 7, &QuizJSON_Hell::value, &QuizJSON_Hell::fnGetTotalStage},
                      Unit{"Inferno", 8, &QuizJSON_Inferno::value, &QuizJSON_Inferno::fnGetTotalStage},
                      Unit{"Special1", 9, &QuizJSON_Special1::value, &QuizJSON_Special1::fnGetTotalStage},
                      Unit{"Special2", 10, &QuizJSON_Special2::value, &QuizJSON_Special2::fnGetTotalStage},
                      Unit{"Special3", 11, &QuizJSON_Special3::value, &QuizJSON_Special3::fnGetTotalStage}),
    [](const ::testing::TestParamInfo<Unit>& info) { return std::string(info.param.name); });

}  // namespace
