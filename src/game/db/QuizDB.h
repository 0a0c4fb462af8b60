#pragma once
// The puzzle store: decodes one mode's quiz-set text into records and serves them by stage number.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "db/Quiz.h"

class QuizDB {
 public:
  // The single store, made on the first call.
  static QuizDB& fnGetInstance();

  // Replaces the list by the records of `str`, then calls `callfn` with their count. An empty text is
  // ignored. A text that is not a quiz set (not JSON, not an array of entries, or an entry whose
  // arrays do not fit its mode's board) is traced and refused whole: the list stays as it was and
  // `callfn` is not called. `callfn` runs last and may itself start another decode.
  void fnQuizJSONDecode(std::string_view str, const std::function<void(int)>& callfn);

  // The record at 1-based position `nValue` of the list, or none outside 1 to the count.
  std::shared_ptr<const Quiz> fnGetQuiz(int nValue) const;

  QuizDB(const QuizDB&) = delete;
  QuizDB& operator=(const QuizDB&) = delete;

 private:
  QuizDB() = default;

  std::vector<std::shared_ptr<const Quiz>> m_vQuiz;
};
