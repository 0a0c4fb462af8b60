#pragma once
// The player's coin total, kept under "COIN_RECORD"; changes are announced as "QX_COIN_CHANGE_EVENT".
#include "db/TotalRecord.h"

class CoinRecord : public TotalRecord {
 public:
  CoinRecord();

  // The coin total. The first read ever stores the starting total as text: 1000 in the debug
  // flavour, else 200.
  int m_nCoinAmount() const { return fnReadTotal(); }
  // Adds `v` (a change, negative to spend) to the total, stores it and publishes `v` on the bus.
  // Callers check that the total covers a price before spending; the record refuses nothing.
  void m_nCoinAmount(int v) { fnAddToTotal(v); }
};
