#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "orvenda/util/UUID.h"

namespace {

TEST(UUID, IsSixteenUpperCaseHexDigits) {
  for (int i = 0; i < 100; ++i) {
    const std::string id = UUID::instance().gen();
    ASSERT_EQ(id.size(), 16u) << id;
    EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }))
        << id;
  }
}

// Ids made back to back (well within one millisecond, with memory use unchanged) still differ,
// since they come from the system's random source rather than from the clock.
TEST(UUID, IdsMadeInTheSameMillisecondDiffer) {
  std::set<std::string> ids;
  for (int i = 0; i < 1000; ++i) ids.insert(UUID::instance().gen());
  EXPECT_EQ(ids.size(), 1000u);
}

}  // namespace
