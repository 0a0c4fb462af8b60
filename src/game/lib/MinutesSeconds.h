#pragma once
// The minutes-and-seconds form of a count of seconds that the clocks show and store: minutes with a
// leading "0" below 10 (three digits from 100 on), ":" and two-digit seconds. From 1000 minutes on
// the form reads 999:99. A count below 0 reads as 0.
#include <string>

class MinutesSeconds {
 public:
  explicit MinutesSeconds(int nSeconds);

  // The parts as shown, after the cap.
  int m_nMinutes() const { return m_nMinute; }
  int m_nSeconds() const { return m_nSecond; }
  // Whether the minutes take three digits; the clocks then move their text 5 units left.
  bool fnIsWide() const { return m_nMinute >= 100; }
  // "00:00", "01:05", "100:00", "999:99".
  std::string fnText() const;

 private:
  int m_nMinute = 0;
  int m_nSecond = 0;
};
