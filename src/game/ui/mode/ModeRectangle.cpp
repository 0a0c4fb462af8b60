#include "ui/mode/ModeRectangle.h"

ModeRectangle::ModeRectangle(int width, int height)
    : ModeShapeBase(BoardShape::fnRectangle(width, height), EquationTable::fnRectangle(width, height)) {}
