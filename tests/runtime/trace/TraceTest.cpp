/*
 * Checks where a traced line goes: to the console in a debug build or when the environment
 * variable asks for it, and to a sink instead when one is installed. The variable is set for one
 * scope at a time and then restored, so the cases don't affect each other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/trace/Trace.h"
#include "support/TraceCapture.h"

namespace {

// Sets QUIZCUBE_TRACE (or unsets it) for one test and puts back what the test program had.
class TraceEnv {
 public:
  explicit TraceEnv(const char* value) {
    // The text is copied at once, since the pointer from getenv may stop being valid when the
    // variable changes.
    if (const char* was = std::getenv(rt::kTraceEnv)) was_ = was;
    // Null unsets the variable, while an empty string leaves it set but empty. Both must count as
    // not asking.
    value ? ::setenv(rt::kTraceEnv, value, 1) : ::unsetenv(rt::kTraceEnv);
  }
  ~TraceEnv() { was_ ? ::setenv(rt::kTraceEnv, was_->c_str(), 1) : ::unsetenv(rt::kTraceEnv); }

 private:
  std::optional<std::string> was_;
};

std::string consoleOf(const char* line) {
  testing::internal::CaptureStderr();
  rt::trace(line);
  return testing::internal::GetCapturedStderr();
}

TEST(Trace, ReleaseBuildWritesToTheConsoleOnlyWhenAsked) {
  struct Case {
    const char* env;
    bool asked;
  };
  for (const Case c : {Case{nullptr, false}, Case{"", false}, Case{"0", false}, Case{"1", true}, Case{"yes", true}}) {
    SCOPED_TRACE(c.env ? c.env : "(unset)");
    TraceEnv env(c.env);
    const bool shown = rt::kDebugFlavour || c.asked;
    EXPECT_EQ(consoleOf("strans:0.5"), shown ? "strans:0.5\n" : "");
  }
}

TEST(Trace, SinkTakesEveryLineInBothFlavours) {
  TraceEnv env(nullptr);
  TraceCapture traces;
  // The sink takes the line away from the console even in a debug build, which would otherwise
  // print it.
  EXPECT_EQ(consoleOf("embeddedFont !=null"), "");
  EXPECT_EQ(traces.lines, std::vector<std::string>{"embeddedFont !=null"});
}

}  // namespace
