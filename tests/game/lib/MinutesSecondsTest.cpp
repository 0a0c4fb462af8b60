/*
 * Checks how a count of seconds becomes minutes-and-seconds text, with negative input shown as
 * zero and large input held at a ceiling.
 */
#include "lib/MinutesSeconds.h"

#include <gtest/gtest.h>

// The form turns wide at 6000 seconds, the first three-digit minute. From 60000 on, the text stays
// at 999:99.
TEST(MinutesSecondsTest, FormsAtTheirEdges) {
  struct Case {
    int seconds;
    const char* text;
    bool wide;
  };
  const Case cases[] = {
      {0, "00:00", false},           {59, "00:59", false},          {60, "01:00", false},
      {61, "01:01", false},          {600, "10:00", false},         {99 * 60 + 59, "99:59", false},
      {100 * 60, "100:00", true},    {999 * 60 + 59, "999:59", true}, {1000 * 60, "999:99", true},
      {999 * 60 + 99, "999:99", true}, {2000000000, "999:99", true}, {-5, "00:00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const MinutesSeconds form(c.seconds);
    EXPECT_EQ(form.fnText(), c.text);
    EXPECT_EQ(form.fnIsWide(), c.wide);
  }
  EXPECT_EQ(MinutesSeconds(754).m_nMinutes(), 12);
  EXPECT_EQ(MinutesSeconds(754).m_nSeconds(), 34);
}
