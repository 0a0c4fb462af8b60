#pragma once
// The advance bonus that results have granted and the tournament screen has not yet paid, kept in
// the store ("TOURNAMENT_PROGRESSIVE_COIN") so that closing the game before the next visit loses
// none of it. Bonuses of several results add up until they are paid, and the sum is held to the
// most one result may grant (TournamentReward::MAX_GRANT).
class TournamentAdvanceBonus {
 public:
  TournamentAdvanceBonus() = delete;

  // The bonus waiting, from 0 to MAX_GRANT; a stored value that is no number reads 0, one out of
  // that range (an edited store) reads as its nearer end, with a trace.
  static int fnHeld();
  // Adds a granted bonus (a sum beyond MAX_GRANT stays at it).
  static void fnAdd(int nBonus);
  // The bonus waiting, which is then cleared. The caller pays it in the same saved step.
  static int fnTake();
};
