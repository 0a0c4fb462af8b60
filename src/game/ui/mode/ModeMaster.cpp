/*
 * Passes width 4, then height 3; the base does all the building.
 */
#include "ui/mode/ModeMaster.h"

ModeMaster::ModeMaster() : ModeRectangle(4, 3) {}
