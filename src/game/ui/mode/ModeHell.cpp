/*
 * Passes 3 by 3 to the base, so constructing the object builds the board.
 */
#include "ui/mode/ModeHell.h"

ModeHell::ModeHell() : ModeRectangle(3, 3) {}
