#pragma once
// The advance bonus that results have granted and the tournament screen has not yet paid, kept in
// the store ("TOURNAMENT_PROGRESSIVE_COIN") so that closing the game before the next visit loses
// none of it. Bonuses of several results add up until they are paid.
class TournamentAdvanceBonus {
 public:
  TournamentAdvanceBonus() = delete;

  // The bonus waiting; 0 when none (a stored value that is no number reads 0).
  static int fnHeld();
  // Adds a granted bonus (a sum beyond an int stays at its limit).
  static void fnAdd(int nBonus);
  // The bonus waiting, which is then cleared. The caller pays it in the same saved step.
  static int fnTake();
};
