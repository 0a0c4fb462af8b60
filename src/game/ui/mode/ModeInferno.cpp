/*
 * Passes width 4, then height 3, to the base, which builds the board.
 */
#include "ui/mode/ModeInferno.h"

ModeInferno::ModeInferno() : ModeRectangle(4, 3) {}
