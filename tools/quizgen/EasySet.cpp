#include "EasySet.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "EvenSpread.h"
#include "RepeatGuard.h"
#include "StageMaker.h"

namespace {

constexpr int kStages = 500;
constexpr int kUnique = 398;
// Each copy repeats its source stage exactly (digits, codes and blank flags).
const std::map<int, int> kCopies = {{230, 130}, {420, 320}};
constexpr int kStageWith81 = 150;     // 9 x 9, the largest answer
constexpr int kStageWithMinus8 = 160;  // 1 - 9, the smallest
// The stream of a stage whose first draw looked like an earlier stage, plus its stage number.
constexpr std::uint64_t kRedrawSeed = 0x45617379'52656477ULL;

int givensOf(int stage) {
  if (stage <= 50) return stage % 2 ? 2 : 1;
  if (stage <= 100) return stage % 3;            // 0, 1 or 2
  return stage % 4 == 0 ? 1 : 0;                 // three stages in four without a given cell
}

bool has(const Puzzle& p, int answer) { return std::find(p.answer.begin(), p.answer.end(), answer) != p.answer.end(); }

}  // namespace

QuizSet EasySet::fnBuild(QuizRandom& rng) {
  QuizSet set{"Easy", {}, {}};
  // Every stage up to 100 has one solution; the stages with several are spread over 101 to 500.
  // Only a stage without a given cell can have several (one given digit fixes its row and column
  // and through them the last cell), and not the repeated stages or the two extremes (9 x 9 and
  // 1 - 9 pin their cells).
  std::vector<int> open;
  for (int s = 101; s <= kStages; ++s)
    if (givensOf(s) == 0 && !kCopies.contains(s) && s != 130 && s != 320 && s != kStageWith81 &&
        s != kStageWithMinus8)
      open.push_back(s);
  const std::vector<bool> several = EvenSpread::fnFlags(static_cast<int>(open.size()), kStages - kUnique);
  std::vector<bool> unique(kStages + 1, true);
  for (std::size_t i = 0; i < open.size(); ++i) unique[static_cast<std::size_t>(open[i])] = !several[i];

  RepeatGuard seen;   // digits and codes already drawn
  RepeatGuard looks;  // what the player has already been shown
  for (int s = 1; s <= kStages; ++s) {
    set.modeAsText.push_back(s > 300);
    if (const auto copy = kCopies.find(s); copy != kCopies.end()) {
      set.stages.push_back(set.stages[static_cast<std::size_t>(copy->second - 1)]);
      continue;
    }
    StageSpec spec;
    spec.mode = 1;
    spec.givens = givensOf(s);
    spec.opWeights = s <= 100 ? std::array<double, 4>{0.4, 0.4, 0.1, 0.22} : std::array<double, 4>{1, 1, 0.9, 3.2};
    spec.unique = unique[static_cast<std::size_t>(s)];
    spec.accept = [&seen, s](const Puzzle& p) {
      if (s == kStageWith81 && !has(p, 81)) return false;
      if (s == kStageWithMinus8 && !has(p, -8)) return false;
      return seen.fnFresh(RepeatGuard::fnKey({&p.number, &p.op}));
    };
    auto p = StageMaker::fnMake(spec, rng);
    if (!p) throw std::runtime_error("Easy stage " + std::to_string(s) + ": no puzzle meets its demands");
    seen.fnAdd(RepeatGuard::fnKey({&p->number, &p->op}));
    if (!looks.fnFresh(p->fnLook())) {
      // Only its hidden digits tell this draw from an earlier stage. It is redrawn from a stream
      // of its own, keeping its operator codes, so the later stages keep their draws and the
      // set its operator shares.
      QuizRandom own(kRedrawSeed + static_cast<std::uint64_t>(s));
      for (std::size_t c = 0; c < 4; ++c)
        spec.opMin[c] = spec.opMax[c] = static_cast<int>(std::count(p->op.begin(), p->op.end(), static_cast<int>(c) + 1));
      const auto fresh = spec.accept;
      spec.accept = [&looks, fresh](const Puzzle& q) { return looks.fnFresh(q.fnLook()) && fresh(q); };
      p = StageMaker::fnMake(spec, own);
      if (!p) throw std::runtime_error("Easy stage " + std::to_string(s) + ": no redraw looks new");
      seen.fnAdd(RepeatGuard::fnKey({&p->number, &p->op}));
    }
    looks.fnAdd(p->fnLook());
    set.stages.push_back(*p);
  }
  return set;
}
