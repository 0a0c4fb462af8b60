/*
 * Follows analytics hits from a tracker to the client that keeps them: a recording client for
 * checking the hits themselves, and the log client for the text it writes. A tracker comes from
 * the installed client and stamps its account on each hit. That client is shared by the whole
 * program, so the fixture puts the default back after each test. The log tests read the file back
 * line by line, one line per hit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/analytics/Analytics.h"
#include "runtime/analytics/LogAnalytics.h"
#include "runtime/analytics/RecordingAnalytics.h"
#include "runtime/store/DataDirectory.h"
#include "support/TraceCapture.h"

namespace {

using Hit = rt::AnalyticsHit;

// A file that cannot be opened gives an empty list, so a missing log shows up as a failed
// comparison.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct AnalyticsTest : ::testing::Test {
  // Runs even when a test stops early at a fatal check, so a recording client cannot leak into the
  // desktop test, which relies on the default.
  ~AnalyticsTest() override { rt::Analytics::install(nullptr); }
};

TEST_F(AnalyticsTest, TrackerSendsScreenViewsAndEventsForItsAccount) {
  auto client = std::make_shared<rt::RecordingAnalytics>();
  rt::Analytics::install(client);
  auto tracker = rt::Analytics::current().getTracker("UA-1");
  ASSERT_NE(tracker, nullptr);

  tracker->trackScreenView("SECTION_MENU");
  tracker->trackEvent("App", "Quit");
  tracker->trackEvent("Game", "Mode :3", std::string("Mode :3, Stage :12"), 95);

  // A screen view carries its name in the third field and leaves the fourth empty. Label and value
  // that were not passed must stay absent, not become an empty text or 0.
  const std::vector<Hit> expected{
      {Hit::Kind::ScreenView, "UA-1", "SECTION_MENU", "", std::nullopt, std::nullopt},
      {Hit::Kind::Event, "UA-1", "App", "Quit", std::nullopt, std::nullopt},
      {Hit::Kind::Event, "UA-1", "Game", "Mode :3", std::string("Mode :3, Stage :12"), 95},
  };
  EXPECT_EQ(client->m_hits, expected);
}

TEST_F(AnalyticsTest, NoTrackerWhereAnalyticsIsNotSupported) {
  rt::Analytics::install(std::make_shared<rt::RecordingAnalytics>(false));
  EXPECT_EQ(rt::Analytics::current().getTracker("UA-1"), nullptr);
}

TEST_F(AnalyticsTest, DesktopClientIsSupportedAndLogsIntoTheDataFolder) {
  const auto file = rt::dataDirectory() / "analytics.log";
  // Lines from an earlier run would break the exact comparison. Removing a file that is not there
  // is no error.
  std::filesystem::remove(file);
  auto tracker = rt::Analytics::current().getTracker("UA-9");
  ASSERT_NE(tracker, nullptr);
  tracker->trackScreenView("SECTION_OPENING");
  tracker->trackEvent("Click", "Get Coin", std::string("Reward Video"));
  // The event has a label but no value, and its line still ends with a tab for the empty value
  // field. A screen line has three fields only.
  EXPECT_EQ(linesOf(file), (std::vector<std::string>{"screen\tUA-9\tSECTION_OPENING",
                                                     "event\tUA-9\tClick\tGet Coin\tReward Video\t"}));
}

TEST_F(AnalyticsTest, LogKeepsEachHitOnOneLine) {
  struct Case {
    Hit hit;
    std::string line;
  };
  // Tabs separate fields and newlines separate hits, so both are escaped inside a text, and the
  // backslash is doubled to keep the escapes unambiguous. Other control characters become a hex
  // code, as in \x01. The last case shows an empty label and a value of 0, which is written out as
  // 0.
  const std::vector<Case> cases{
      {{Hit::Kind::Event, "UA", "a\tb", "c\nd", std::string("e\\f\r"), -3}, "event\tUA\ta\\tb\tc\\nd\te\\\\f\\r\t-3"},
      {{Hit::Kind::ScreenView, "UA", std::string("x\x01y", 3), "", std::nullopt, std::nullopt}, "screen\tUA\tx\\x01y"},
      {{Hit::Kind::Event, "UA", "Game", "Stage End", std::string(""), 0}, "event\tUA\tGame\tStage End\t\t0"},
  };
  const auto file = rt::dataDirectory() / "escape-test" / "log.txt";
  // Removes the folder as well, so the log has to create it before it can write.
  std::filesystem::remove_all(file.parent_path());
  rt::LogAnalytics log(file);
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    log.record(c.hit);
    expected.push_back(c.line);
  }
  // The log object is still alive here, so each hit must have reached the file by the time
  // record() returned.
  EXPECT_EQ(linesOf(file), expected);
}

TEST_F(AnalyticsTest, UnwritableLogIsTracedAndDropsTheHit) {
  const auto dir = rt::dataDirectory() / "log-is-a-folder";
  // A folder at the log's path cannot be opened for writing, whatever rights the test runs with.
  std::filesystem::create_directories(dir);
  TraceCapture traces;
  rt::LogAnalytics log(dir);
  log.record({Hit::Kind::ScreenView, "UA", "SECTION_MENU", "", std::nullopt, std::nullopt});
  EXPECT_TRUE(traces.has("analytics log not written"));
}

}  // namespace
