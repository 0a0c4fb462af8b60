#include "lib/TimeText.h"

namespace {

constexpr int kMaxMinutes = 999;

// n in decimal, with a leading "0" below 10.
std::string twoDigits(long long n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

int TimeText::fnShownMinutes(int nSeconds) {
  if (nSeconds < 0) return 0;
  const int m = nSeconds / 60;
  return m > kMaxMinutes ? kMaxMinutes : m;
}

std::string TimeText::fnMinutesSeconds(int nSeconds) {
  if (nSeconds < 0) return "00:00";
  const int m = nSeconds / 60;
  const int s = m > kMaxMinutes ? 99 : nSeconds % 60;
  return twoDigits(fnShownMinutes(nSeconds)) + ":" + twoDigits(s);
}

std::string TimeText::fnHoursMinutesSeconds(int nSeconds) {
  if (nSeconds < 0) return "00:00:00";
  return twoDigits(nSeconds / 3600) + ":" + twoDigits(nSeconds / 60 % 60) + ":" + twoDigits(nSeconds % 60);
}
