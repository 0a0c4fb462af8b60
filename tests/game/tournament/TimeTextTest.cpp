// The HH:MM:SS form of the time left in a period.
#include <gtest/gtest.h>

#include "lib/TimeText.h"

namespace {

TEST(TimeText, HoursMinutesSeconds) {
  struct Case {
    int t;
    const char* text;
  };
  // Hours run past 24 and widen beyond two digits, and negatives read as zero. The largest int is
  // 596523 hours plus 847 seconds, hence 14:07.
  const std::vector<Case> cases = {
      {0, "00:00:00"},         {59, "00:00:59"},          {59 * 60 + 59, "00:59:59"}, {3600, "01:00:00"},
      {86399, "23:59:59"},     {25 * 3600 + 61, "25:01:01"}, {100 * 3600, "100:00:00"}, {-1, "00:00:00"},
      {-100000, "00:00:00"},   {2147483647, "596523:14:07"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeText::fnHoursMinutesSeconds(c.t), c.text) << c.t;
}

}  // namespace
