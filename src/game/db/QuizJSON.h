#pragma once
// The quiz sets compiled into the app, one data unit per mode: `QuizJSON_Easy::value` is the Easy
// set's text and `QuizJSON_Easy::fnGetTotalStage()` its stage count, and so on for every mode.
#include <string_view>

#include "db/QuizStageScan.h"

template <unsigned Mode>
class QuizJSON {
 public:
  // The quiz-set text of mode `Mode`, compiled into the binary. Set before main() runs; not for
  // other static initialisers.
  static const std::string_view value;

  // The stage count, scanned from `value` without decoding it.
  static int fnGetTotalStage() { return QuizStageScan::fnGetTotalStage(value); }

  QuizJSON() = delete;
};

// The data units, by mode number. Their texts are defined in QuizJSON.cpp.
using QuizJSON_Easy = QuizJSON<1>;
using QuizJSON_Normal = QuizJSON<2>;
using QuizJSON_Hard = QuizJSON<3>;
using QuizJSON_Expert = QuizJSON<4>;
using QuizJSON_Master = QuizJSON<5>;
using QuizJSON_VeryEasy = QuizJSON<6>;
using QuizJSON_Hell = QuizJSON<7>;
using QuizJSON_Inferno = QuizJSON<8>;
using QuizJSON_Special1 = QuizJSON<9>;
using QuizJSON_Special2 = QuizJSON<10>;
using QuizJSON_Special3 = QuizJSON<11>;

template <> const std::string_view QuizJSON<1>::value;
template <> const std::string_view QuizJSON<2>::value;
template <> const std::string_view QuizJSON<3>::value;
template <> const std::string_view QuizJSON<4>::value;
template <> const std::string_view QuizJSON<5>::value;
template <> const std::string_view QuizJSON<6>::value;
template <> const std::string_view QuizJSON<7>::value;
template <> const std::string_view QuizJSON<8>::value;
template <> const std::string_view QuizJSON<9>::value;
template <> const std::string_view QuizJSON<10>::value;
template <> const std::string_view QuizJSON<11>::value;
