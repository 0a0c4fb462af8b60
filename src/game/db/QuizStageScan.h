#pragma once
// Reads a quiz set's stage count from its text without decoding it: the value of the last "Index".
#include <string_view>

class QuizStageScan {
 public:
  // The number after the last `"Index":` up to the next comma, blanks around it ignored. The text
  // must name the last entry's index last, write it as `"Index":` and follow its value with a comma;
  // a text that breaks this rule, or whose value is no count, gives 0 (traced). Never fails.
  static int fnGetTotalStage(std::string_view value);

  QuizStageScan() = delete;
};
