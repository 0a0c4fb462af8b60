#pragma once
// Base of the rectangular boards: `width` columns and `height` rows of digit cells, every row and
// every column an equation with its answer at its end, laid out and checked by one rule, with the
// number cells `cells` makes (the single-player cells unless told).
#include "ui/mode/ModeShapeBase.h"

class ModeRectangle : public ModeShapeBase {
 public:
  ModeRectangle(int width, int height, BoardCells cells = BoardCells::fnPuzzle());
};
