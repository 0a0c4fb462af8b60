/*
 * Passes 3 columns and 3 rows to the base, whose constructor builds the board.
 */
#include "ui/mode/ModeExpert.h"

ModeExpert::ModeExpert() : ModeRectangle(3, 3) {}
