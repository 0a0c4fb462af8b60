#pragma once
// Test helper: every record of a quiz set, by stage index from 1, decoded into the puzzle store.
#include <memory>
#include <string_view>
#include <vector>

#include "db/QuizDB.h"

inline std::vector<std::shared_ptr<const Quiz>> quizRecords(std::string_view set) {
  int count = 0;
  QuizDB::fnGetInstance().fnQuizJSONDecode(set, [&](int n) { count = n; });
  std::vector<std::shared_ptr<const Quiz>> out;
  for (int i = 1; i <= count; ++i) out.push_back(QuizDB::fnGetInstance().fnGetQuiz(i));
  return out;
}
