#pragma once
// A count of seconds written as hours, minutes and seconds (HH:MM:SS), for the time left in a
// period. Play times use MinutesSeconds.
#include <string>

class TimeText {
 public:
  TimeText() = delete;

  // "HH:MM:SS": two digits each, hours as many as they need; below 0 "00:00:00".
  static std::string fnHoursMinutesSeconds(int nSeconds);
};
