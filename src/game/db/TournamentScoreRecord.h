#pragma once
// The tournament score, kept under "TOURNAMENT_SCORE"; changes are announced as
// "QX_TOURNAMENT_SCORE_CHANGE_EVENT".
#include "db/TotalRecord.h"

class TournamentScoreRecord : public TotalRecord {
 public:
  TournamentScoreRecord();

  // The score; the first read ever stores the text "0".
  int m_nScoreAmount() const { return fnReadTotal(); }
  // Adds `v` to the score, stores it, publishes `v` on the bus and traces the new score.
  void m_nScoreAmount(int v);
};
