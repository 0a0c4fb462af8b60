/*
 * Passes width 3 before height 2; swapped, the board would have three rows.
 */
#include "ui/mode/ModeNormal.h"

ModeNormal::ModeNormal() : ModeRectangle(3, 2) {}
