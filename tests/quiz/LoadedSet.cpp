/*
 * Loads a quiz set on first request and hands out the same object for the rest of the program.
 * Loading takes the text and its scanned count from the mode's data unit, decodes that text
 * through the shared puzzle store, reads the records back by position and parses the text again as
 * JSON. Stage numbers start at 1 while the vectors start at 0, hence the i - 1 throughout. The
 * costly figures wait until a test asks for them.
 */
#include "LoadedSet.h"

#include <algorithm>
#include <array>
#include <map>

#include "db/QuizDB.h"
#include "db/QuizJSON.h"

namespace {

// The data unit is chosen by a template argument, so readUnit needs one case per mode to get here
// from a run-time number.
template <unsigned Mode>
void scanOf(LoadedSet& s) {
  s.text = QuizJSON<Mode>::value;
  s.scanned = QuizJSON<Mode>::fnGetTotalStage();
}

void readUnit(LoadedSet& s) {
  switch (s.mode) {
    case 1: scanOf<1>(s); break;
    case 2: scanOf<2>(s); break;
    case 3: scanOf<3>(s); break;
    case 4: scanOf<4>(s); break;
    case 5: scanOf<5>(s); break;
    case 6: scanOf<6>(s); break;
    case 7: scanOf<7>(s); break;
    case 8: scanOf<8>(s); break;
    case 9: scanOf<9>(s); break;
    case 10: scanOf<10>(s); break;
    case 11: scanOf<11>(s); break;
    default: break;
  }
}

// Ordered by mode number: mode 8 reads index 7, "Inferno".
const std::array<const char*, 11> kNames = {"Easy",    "Normal", "Hard",    "Expert",   "Master",  "VeryEasy",
                                            "Hell",    "Inferno", "Special1", "Special2", "Special3"};

}  // namespace

const LoadedSet& LoadedSet::fnOf(int mode) {
  // Map entries stay where they are when others are added, so references handed out earlier remain
  // valid.
  static std::map<int, LoadedSet> cache;
  if (auto it = cache.find(mode); it != cache.end()) return it->second;
  LoadedSet s;
  s.mode = mode;
  s.name = fnNameOf(mode);
  readUnit(s);
  QuizDB& db = QuizDB::fnGetInstance();
  // The loop below reads the count at once, so only a callback made during this call is seen.
  // Without one it stays -1 and no record is read.
  db.fnQuizJSONDecode(s.text, [&s](int n) { s.decoded = n; });
  for (int i = 1; s.decoded > 0 && i <= s.decoded; ++i) {
    auto q = db.fnGetQuiz(i);
    // Stopping at the first gap keeps position i - 1 equal to stage i in both vectors.
    if (!q) break;
    s.puzzles.push_back({static_cast<int>(q->nMode()), q->arNumber(), q->arOperator(), q->arAnswer(), q->arQuestion()});
    s.records.push_back(std::move(q));
  }
  // The last argument turns exceptions off, so bad text yields a discarded value that the next
  // line detects.
  s.json = nlohmann::ordered_json::parse(s.text, nullptr, false);
  s.parsed = !s.json.is_discarded();
  return cache.emplace(mode, std::move(s)).first->second;
}

std::string LoadedSet::fnNameOf(int mode) {
  return mode >= 1 && mode <= 11 ? kNames[static_cast<std::size_t>(mode - 1)] : "mode " + std::to_string(mode);
}

std::string LoadedSet::fnWhere(int stage) const { return name + " stage " + std::to_string(stage); }

std::pair<int, int> LoadedSet::fnAnswerRange(int first, int last, int line) const {
  // Both start outside the range of valid answers, so the first answer replaces them. If no stage
  // or equation matches, the result is 1000 and -1000.
  int lo = 1000, hi = -1000;
  for (int i = std::max(first, 1); i <= last && i <= fnCount(); ++i) {
    const auto& answers = puzzles[static_cast<std::size_t>(i - 1)].answer;
    for (std::size_t k = 0; k < answers.size(); ++k)
      if (line < 0 || static_cast<std::size_t>(line) == k) lo = std::min(lo, answers[k]), hi = std::max(hi, answers[k]);
  }
  return {lo, hi};
}

const SetFigures& LoadedSet::fnFigures() const {
  if (!m_figures) m_figures = SetFigures::fnOf(puzzles, fnSolutionLimit());
  return *m_figures;
}
