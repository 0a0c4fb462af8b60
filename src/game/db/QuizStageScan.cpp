/*
 * Finds the stage count by searching the quiz text from its end, so earlier entries are not
 * parsed; each failed check traces its reason and yields 0.
 */
#include "db/QuizStageScan.h"

#include "db/NumericText.h"
#include "runtime/trace/Trace.h"

namespace {
int refuse(const char* why) {
  rt::tracef("QuizStageScan: ", why, "; stage count 0");
  return 0;
}
}  // namespace

int QuizStageScan::fnGetTotalStage(std::string_view value) {
  constexpr std::string_view kWord = "Index";
  const std::size_t at = value.rfind(kWord);
  if (at == std::string_view::npos) return refuse("no Index in the quiz text");
  // The word must stand as the member name `"Index":`, the colon right after the closing quote.
  if (at == 0 || value[at - 1] != '"' || value.substr(at + kWord.size(), 2) != "\":")
    return refuse("the last Index is not written as \"Index\":");
  // Skips the word, its closing quote and the colon: `"Index":40,` leaves "40" up to the comma.
  const std::size_t start = at + kWord.size() + 2;
  const std::size_t comma = value.find(',', start);
  if (comma == std::string_view::npos) return refuse("no comma after the last Index");
  const auto count = NumericText::fnToInt(value.substr(start, comma - start));
  // A written 0 passes, so only the trace tells it from a refusal.
  if (!count || *count < 0) return refuse("the last Index is not a stage count");
  return *count;
}
