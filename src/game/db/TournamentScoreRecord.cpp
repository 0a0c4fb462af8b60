/*
 * Binds TotalRecord to the tournament score's key and change event; the one-argument
 * m_nScoreAmount adds to the score rather than assigning it.
 */
#include "db/TournamentScoreRecord.h"

#include "Enum/EnumLocalSave.h"
#include "event/QXEvent.h"
#include "runtime/trace/Trace.h"

TournamentScoreRecord::TournamentScoreRecord()
    : TotalRecord(EnumLocalSave::TOURNAMENT_SCORE, QXEvent::QX_TOURNAMENT_SCORE_CHANGE_EVENT, 0) {}

void TournamentScoreRecord::m_nScoreAmount(int v) {
  fnAddToTotal(v);
  rt::tracef("score:", m_nScoreAmount());
}
