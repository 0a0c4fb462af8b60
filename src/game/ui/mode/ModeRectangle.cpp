/*
 * Derives the layout and the equation table from the same width and height, which keeps them in
 * step.
 */
#include "ui/mode/ModeRectangle.h"

#include <utility>

ModeRectangle::ModeRectangle(int width, int height, BoardCells cells)
    : ModeShapeBase(BoardShape::fnRectangle(width, height), EquationTable::fnRectangle(width, height),
                    std::move(cells)) {}
