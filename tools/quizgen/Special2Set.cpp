/*
 * Hands a table of bands, totals and operator steps to GradedSet, which plans and draws the
 * stages. Which cells are blank follows from the stage number alone, through one cycle per band.
 * Those cycles are lists of cells that flags() turns into blank flags, read as hidden cells up to
 * stage 360 and as shown cells after it. A change to a band's limits has to be made in questionOf
 * too.
 */
#include "Special2Set.h"

#include <algorithm>
#include <vector>

#include "GradedSet.h"

namespace {

constexpr int kCells = 8;
using Cells = std::vector<int>;

// inside is the flag of the listed cells and the others get the opposite: {0, 1} with 1 hides two
// cells, with 0 it shows two and hides six.
std::vector<int> flags(const Cells& cells, int inside) {
  std::vector<int> q(kCells, 1 - inside);
  for (int c : cells) q[static_cast<std::size_t>(c)] = inside;
  return q;
}

// Every k-cell set in lexicographic order.
std::vector<Cells> combinations(int k) {
  std::vector<Cells> out;
  Cells cur;
  // The lambda receives itself as self in order to recurse. Starting each level at c + 1 keeps the
  // cells ascending and free of duplicates.
  auto rec = [&](auto& self, int from) -> void {
    if (static_cast<int>(cur.size()) == k) {
      out.push_back(cur);
      return;
    }
    for (int c = from; c < kCells; ++c) {
      cur.push_back(c);
      self(self, c + 1);
      cur.pop_back();
    }
  };
  rec(rec, 0);
  return out;
}

// The blank sets of stages 241 to 360, a cycle of 31.
std::vector<Cells> fourBlankCycle() {
  std::vector<Cells> out;
  // 15 sets start with 0, 1; the next loop adds 9 that start with 1, 2, and the list below 7 more,
  // which makes 31.
  for (const Cells& s : combinations(4))
    if (s[0] == 0 && s[1] == 1) out.push_back(s);
  for (const Cells& s : combinations(4))
    if (s[0] == 1 && s[1] == 2 && s != Cells{1, 2, 5, 7}) out.push_back(s);
  // {2, 3, 4, 6, 7} has five cells, so stages 268, 299 and 330 hide five instead of four.
  for (const Cells& s : std::vector<Cells>{{2, 3, 4, 5}, {2, 3, 4, 6}, {2, 3, 4, 7}, {2, 3, 4, 6, 7},
                                           {3, 4, 5, 6}, {3, 4, 5, 7}, {4, 5, 6, 7}})
    out.push_back(s);
  return out;
}

std::vector<int> questionOf(int s) {
  if (s <= 120) {
    // 8 cells give 28 pairs, so stage 29 hides the same cells as stage 1.
    static const auto pairs = combinations(2);
    return flags(pairs[static_cast<std::size_t>((s - 1) % 28)], 1);
  }
  if (s <= 240) {
    static const auto pass = [] {
      auto t = combinations(3);
      const auto at = std::find(t.begin(), t.end(), Cells{0, 5, 7});
      t.insert(at + 1, Cells{0, 5, 6});  // taken a second time: a pass lasts 57 stages
      return t;
    }();
    static const std::vector<Cells> tail = {{0, 5, 6}, {0, 6, 7}, {1, 2, 3}, {1, 5, 7}, {1, 6, 7}, {2, 3, 4}};
    // Two passes of 57 fill stages 121 to 234, and the six tail entries fill 235 to 240. The
    // modulus must equal the length of pass.
    if (s <= 234) return flags(pass[static_cast<std::size_t>((s - 121) % 57)], 1);
    return flags(tail[static_cast<std::size_t>(s - 235)], 1);
  }
  if (s <= 360) {
    static const auto cycle = fourBlankCycle();
    return flags(cycle[static_cast<std::size_t>((s - 241) % 31)], 1);
  }
  if (s <= 480) {
    // 21 entries with {2, 5, 6} twice in a row; the modulus below must follow the list's length.
    static const std::vector<Cells> given = {{5, 6, 7}, {4, 6, 7}, {4, 5, 7}, {4, 5, 6}, {0, 6, 7}, {0, 5, 7}, {0, 5, 6},
                                             {0, 1, 7}, {0, 1, 6}, {0, 1, 2}, {3, 5, 6}, {3, 4, 6}, {3, 4, 5}, {2, 5, 6},
                                             {2, 5, 6}, {2, 4, 6}, {2, 4, 5}, {1, 5, 6}, {1, 6, 7}, {1, 2, 7}, {1, 2, 3}};
    return flags(given[static_cast<std::size_t>((s - 361) % 21)], 0);
  }
  if (s <= 600) {
    static const std::vector<Cells> given = {{6, 7}, {5, 7}, {5, 6}, {4, 7}, {4, 6}, {4, 5}, {3, 7}, {3, 6}, {3, 4},
                                             {2, 3}, {0, 7}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 1}};
    return flags(given[static_cast<std::size_t>((s - 481) % 17)], 0);
  }
  // Cell 0 is never the given one. The cycle starts over at stage 701, with cell 7 again.
  static const int cycle[14] = {7, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1};
  return flags({cycle[(s <= 700 ? s - 601 : s - 701) % 14]}, 0);
}

}  // namespace

QuizSet Special2Set::fnBuild(QuizRandom& rng) {
  GradedSet graded;
  graded.name = "Special2";
  graded.mode = 10;
  // The last band has neither single-solution stages nor a bound on the solution count.
  graded.bands = {{1, 120, 61, 91, 108, 9},    {121, 240, 176, 201, 70, 9}, {241, 360, 301, 331, 17, 60},
                  {361, 480, 421, 451, 1, 72}, {481, 600, 541, 571, 0, 444}, {601, 750, 641, 671, 0, 0}};
  graded.leftToRightFailures = 259;
  graded.lowAnswers = 154;
  graded.zeroAnswers = 84;
  graded.questionOf = questionOf;
  // The tighter of these and the step's bounds applies, so with the steps below only the right
  // column's floor of -29 has an effect, against -30.
  graded.lineBounds = {{-46, 63}, {-37, 48}, {-29, 70}};  // the row, the left and the right column
  graded.maxQuotient = 56;
  graded.steps = {{
      {{1, 1, 0, 0}, {1, 1, 0, 0}, {7, 7, 0, 0}, -18, 29},      // addition and subtraction, both
      {{1, 1, 0.7, 0}, {1, 1, 1, 0}, {7, 7, 4, 0}, -30, 30},    // and one to four multiplications
      {{1, 1, 0.8, 0.6}, {1, 1, 1, 1}, {7, 7, 4, 3}, -30, 30},  // all four: 1-4 x, 1-3 /
  }};
  return graded.fnBuild(rng);
}
