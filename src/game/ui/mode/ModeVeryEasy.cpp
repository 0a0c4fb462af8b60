/*
 * Passes 2 by 2 to the base, whose constructor builds the board.
 */
#include "ui/mode/ModeVeryEasy.h"

ModeVeryEasy::ModeVeryEasy() : ModeRectangle(2, 2) {}
