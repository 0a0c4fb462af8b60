#include "db/QuizDB.h"

#include <string>
#include <utility>

#include "db/QuizTextReader.h"
#include "runtime/trace/Trace.h"

QuizDB& QuizDB::fnGetInstance() {
  static QuizDB db;
  return db;
}

void QuizDB::fnQuizJSONDecode(std::string_view str, const std::function<void(int)>& callfn) {
  if (str.empty()) return;
  std::string why;
  auto list = QuizTextReader::fnRead(str, why);
  if (!list) {
    // One bad entry refuses the whole text: dropping it alone would shift every later stage off its
    // index and off the count the mode board scans, and the boards index the arrays by position.
    rt::tracef("QuizDB: quiz text refused, kept the previous set: ", why);
    return;
  }
  m_vQuiz.swap(*list);
  const int count = static_cast<int>(m_vQuiz.size());
  // `list` now holds the previous set and goes when this call ends, after the callback (which may
  // start a decode of its own). Records that holders keep stay valid.
  if (callfn) callfn(count);
}

std::shared_ptr<const Quiz> QuizDB::fnGetQuiz(int nValue) const {
  if (nValue < 1 || static_cast<std::size_t>(nValue) > m_vQuiz.size()) return nullptr;
  return m_vQuiz[static_cast<std::size_t>(nValue) - 1];
}
