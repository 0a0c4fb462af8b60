/*
 * Defines each mode's text as a view over bytes embedded in the binary, so nothing is copied and
 * the views stay valid for the whole run.
 */
#include "db/QuizJSON.h"

#include <cstddef>

// Each text is the file data/quiz/<Name>.json, embedded by db/CMakeLists.txt as QuizJSON_<Name>_text.
#define KV_QUIZ_UNIT(mode, name)                                            \
  extern const unsigned char QuizJSON_##name##_text[];                      \
  extern const std::size_t QuizJSON_##name##_text_size;                     \
  template <>                                                               \
  const std::string_view QuizJSON<mode>::value{                             \
      reinterpret_cast<const char*>(QuizJSON_##name##_text), QuizJSON_##name##_text_size};

// The number must agree with the alias in QuizJSON.h: (1, Easy) makes QuizJSON<1>::value view
// QuizJSON_Easy_text.
KV_QUIZ_UNIT(1, Easy)
KV_QUIZ_UNIT(2, Normal)
KV_QUIZ_UNIT(3, Hard)
KV_QUIZ_UNIT(4, Expert)
KV_QUIZ_UNIT(5, Master)
KV_QUIZ_UNIT(6, VeryEasy)
KV_QUIZ_UNIT(7, Hell)
KV_QUIZ_UNIT(8, Inferno)
KV_QUIZ_UNIT(9, Special1)
KV_QUIZ_UNIT(10, Special2)
KV_QUIZ_UNIT(11, Special3)
