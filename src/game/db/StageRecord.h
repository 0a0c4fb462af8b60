#pragma once
// For each single-player mode, the highest stage the player may open, kept under its
// "STAGE_RECORD_..." key. Reads create an absent key holding 1; writes assign and announce nothing.

class StageRecord {
 public:
  int m_nEasy() const { return fnRead(1); }
  void m_nEasy(int v) { fnWrite(1, v); }
  int m_nNormal() const { return fnRead(2); }
  void m_nNormal(int v) { fnWrite(2, v); }
  int m_nHard() const { return fnRead(3); }
  void m_nHard(int v) { fnWrite(3, v); }
  int m_nExpert() const { return fnRead(4); }
  void m_nExpert(int v) { fnWrite(4, v); }
  int m_nMaster() const { return fnRead(5); }
  void m_nMaster(int v) { fnWrite(5, v); }
  int m_nVeryEasy() const { return fnRead(6); }
  void m_nVeryEasy(int v) { fnWrite(6, v); }
  int m_nHell() const { return fnRead(7); }
  void m_nHell(int v) { fnWrite(7, v); }
  int m_nInferno() const { return fnRead(8); }
  void m_nInferno(int v) { fnWrite(8, v); }
  int m_nSpecial1() const { return fnRead(9); }
  void m_nSpecial1(int v) { fnWrite(9, v); }
  int m_nSpecial2() const { return fnRead(10); }
  void m_nSpecial2(int v) { fnWrite(10, v); }
  int m_nSpecial3() const { return fnRead(11); }
  void m_nSpecial3(int v) { fnWrite(11, v); }

  // The value of the current mode, GameConfig::stage_mode. For a mode outside 1 to 11 (none, a
  // tournament type) a read gives 1 and a write does nothing; neither touches the store.
  int m_nPassedStage() const;
  void m_nPassedStage(int v);

 private:
  static const char* fnKey(int mode);
  int fnRead(int mode) const;
  void fnWrite(int mode, int v);
};
