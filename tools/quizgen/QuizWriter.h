#pragma once
// Writes a quiz set as the game's quiz-set text.

#include <string>

#include "QuizSet.h"

class QuizWriter {
 public:
  // A JSON array of one object per stage with "Index", "Mode", "Number", "Operator", "Answer" and
  // "Question" in that order. Every member stands on its own line, and each line after the first
  // begins with the comma that separates it from what comes before, so the last "Index" value is
  // followed by a line break, blanks and a comma: the layout the stage-count scan relies on.
  static std::string fnWrite(const QuizSet& set);

  QuizWriter() = delete;
};
