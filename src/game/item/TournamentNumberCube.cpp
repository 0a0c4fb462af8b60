/*
 * Hands its arguments to NumberCube with an empty last one and adds no behaviour.
 */
#include "item/TournamentNumberCube.h"

TournamentNumberCube::TournamentNumberCube(int nIndex, int nValue, bool bAnswer, bool bUseQuestion)
    : NumberCube(nIndex, nValue, bAnswer, bUseQuestion, {}) {}
