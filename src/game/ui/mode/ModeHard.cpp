/*
 * Passes width 4 before height 2; swapped, the board would have four rows.
 */
#include "ui/mode/ModeHard.h"

ModeHard::ModeHard() : ModeRectangle(4, 2) {}
