#pragma once
// A count of seconds written as a clock: minutes and seconds (MM:SS) for play times, hours, minutes
// and seconds (HH:MM:SS) for the time left in a period.
#include <string>

class TimeText {
 public:
  TimeText() = delete;

  // "MM:SS": two digits each, minutes three from 100 on; from 1000 minutes on "999:99". A count
  // below 0 reads "00:00".
  static std::string fnMinutesSeconds(int nSeconds);
  // The minutes that fnMinutesSeconds shows (999 at most; 0 below 0).
  static int fnShownMinutes(int nSeconds);
  // "HH:MM:SS": two digits each, hours as many as they need; below 0 "00:00:00".
  static std::string fnHoursMinutesSeconds(int nSeconds);
};
