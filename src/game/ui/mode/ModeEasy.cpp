/*
 * Builds a ModeRectangle with both of its arguments set to 2.
 */
#include "ui/mode/ModeEasy.h"

ModeEasy::ModeEasy() : ModeRectangle(2, 2) {}
