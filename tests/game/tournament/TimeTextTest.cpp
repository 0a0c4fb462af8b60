// The two clock forms: MM:SS of play times and HH:MM:SS of the time left in a period.
#include <gtest/gtest.h>

#include "lib/TimeText.h"

namespace {

TEST(TimeText, MinutesSeconds) {
  struct Case {
    int t;
    const char* text;
    int minutes;
  };
  const std::vector<Case> cases = {
      {0, "00:00", 0},          {59, "00:59", 0},         {61, "01:01", 1},           {600, "10:00", 10},
      {99 * 60 + 59, "99:59", 99}, {100 * 60, "100:00", 100}, {999 * 60 + 59, "999:59", 999},
      {1000 * 60, "999:99", 999}, {5000 * 60 + 7, "999:99", 999}, {-1, "00:00", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeText::fnMinutesSeconds(c.t), c.text) << c.t;
    EXPECT_EQ(TimeText::fnShownMinutes(c.t), c.minutes) << c.t;
  }
}

TEST(TimeText, HoursMinutesSeconds) {
  struct Case {
    int t;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, "00:00:00"},         {59, "00:00:59"},          {59 * 60 + 59, "00:59:59"}, {3600, "01:00:00"},
      {86399, "23:59:59"},     {25 * 3600 + 61, "25:01:01"}, {100 * 3600, "100:00:00"}, {-1, "00:00:00"},
      {-100000, "00:00:00"},   {2147483647, "596523:14:07"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeText::fnHoursMinutesSeconds(c.t), c.text) << c.t;
}

}  // namespace
