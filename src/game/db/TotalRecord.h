#pragma once
// A stored total that changes by deltas: the base of the coin total and the tournament score.
#include <string>

class TotalRecord {
 public:
  virtual ~TotalRecord() = default;

 protected:
  // `key` holds the total; the first read stores `first` as decimal text. Each change is published
  // on the bus under `changeEvent`.
  TotalRecord(const char* key, const char* changeEvent, int first);

  // The stored total; an absent key is created with the first total.
  int fnReadTotal() const;
  // Adds `delta` to the stored total (loaded first, as a read does), stores the sum as a whole
  // number, then triggers the change event with `delta` as its argument. The sum saturates at the
  // range of int rather than wrapping.
  void fnAddToTotal(int delta);

 private:
  const char* m_strKey;
  const char* m_strChangeEvent;
  std::string m_strFirst;
};
