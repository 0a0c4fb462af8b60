// Fuzzes the quiz-set decoder and the stage-count scan with arbitrary text. Neither may crash, and a
// decode that succeeds must only ever hold records a board can index: each at its position, with
// its mode's lengths and values in range. Text that is not JSON must never decode.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "db/QuizDB.h"
#include "db/QuizStageScan.h"
#include "lib/EquationTable.h"
#include "runtime/trace/Trace.h"

namespace {

bool within(const std::vector<int>& values, std::size_t length, int lo, int hi) {
  if (values.size() != length) return false;
  for (int v : values)
    if (v < lo || v > hi) return false;
  return true;
}

void checkRecords(int count) {
  QuizDB& db = QuizDB::fnGetInstance();
  for (int i = 1; i <= count; ++i) {
    const auto quiz = db.fnGetQuiz(i);
    if (!quiz || quiz->nIndex() != static_cast<std::uint32_t>(i)) __builtin_trap();
    const EquationTable* shape = EquationTable::fnForMode(static_cast<int>(quiz->nMode()));
    if (!shape) __builtin_trap();
    const std::size_t cells = shape->fnCellCount();
    if (!within(quiz->arNumber(), cells, 1, 9) || !within(quiz->arQuestion(), cells, 0, 1) ||
        !within(quiz->arOperator(), shape->fnSlotCount(), 1, 4) ||
        !within(quiz->arAnswer(), shape->fnAnswerCount(), -99, 99))
      __builtin_trap();
  }
  if (db.fnGetQuiz(count + 1) || db.fnGetQuiz(0)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (rt::setTraceSink([](std::string_view) {}), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  bool decoded = false;
  QuizDB::fnGetInstance().fnQuizJSONDecode(text, [&](int count) {
    decoded = true;
    checkRecords(count);
  });
  if (decoded && !nlohmann::json::accept(text)) __builtin_trap();

  if (QuizStageScan::fnGetTotalStage(text) < 0) __builtin_trap();
  return 0;
}
