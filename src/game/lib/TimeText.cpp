#include "lib/TimeText.h"

namespace {

// n in decimal, with a leading "0" below 10.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string TimeText::fnHoursMinutesSeconds(int nSeconds) {
  if (nSeconds < 0) return "00:00:00";
  return twoDigits(nSeconds / 3600) + ":" + twoDigits(nSeconds / 60 % 60) + ":" + twoDigits(nSeconds % 60);
}
