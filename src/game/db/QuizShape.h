#pragma once
// How many number cells, operator slots and answers a mode's board has.

class QuizShape {
 public:
  // The shape of mode 1 to 11's board, or none for any other mode number.
  static const QuizShape* fnForMode(unsigned mode);

  int nCells;
  int nSlots;
  int nAnswers;
};
