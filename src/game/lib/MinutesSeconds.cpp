/*
 * Splits seconds into minutes and seconds once, at construction, so the parts and the text agree
 * on the cap.
 */
#include "lib/MinutesSeconds.h"

namespace {

constexpr int kMaxMinutes = 999;
constexpr int kCappedSeconds = 99;

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

MinutesSeconds::MinutesSeconds(int nSeconds) {
  if (nSeconds < 0) nSeconds = 0;
  m_nMinute = nSeconds / 60;
  m_nSecond = nSeconds % 60;
  // 59999 seconds still read 999:59; 60000 would be 1000 minutes and read 999:99.
  if (m_nMinute > kMaxMinutes) {
    m_nMinute = kMaxMinutes;
    m_nSecond = kCappedSeconds;
  }
}

std::string MinutesSeconds::fnText() const { return twoDigits(m_nMinute) + ":" + twoDigits(m_nSecond); }
