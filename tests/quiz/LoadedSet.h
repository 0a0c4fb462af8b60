#pragma once
// A committed quiz set as the checker sees it: decoded through the game's puzzle store, scanned by
// its data unit, parsed as plain JSON for what the records do not keep, and measured.

#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Puzzle.h"
#include "SetFigures.h"
#include "db/Quiz.h"

struct LoadedSet {
  std::string name;
  int mode = 0;
  std::string_view text;    // the data unit's `value`
  int scanned = 0;          // the data unit's fnGetTotalStage()
  int decoded = -1;         // the count the store's decode reported, -1 when it never called back
  std::vector<std::shared_ptr<const Quiz>> records;
  std::vector<Puzzle> puzzles;  // the records' arrays
  nlohmann::ordered_json json;  // the text parsed strictly; discarded when it does not parse
  bool parsed = false;

  // The measured figures, solutions counted up to fnSolutionLimit(); made on first use.
  const SetFigures& fnFigures() const;

  // Two tell one solution from several; the shaped sets bound their counts by band, up to 444.
  long fnSolutionLimit() const { return mode == 9 || mode == 10 ? 1000 : 2; }

  // The set of a mode number 1 to 11, loaded once per test program.
  static const LoadedSet& fnOf(int mode);
  // "Easy", "VeryEasy", ... without loading anything.
  static std::string fnNameOf(int mode);
  // "Easy stage 12" and the like, for failure messages.
  std::string fnWhere(int stage) const;
  mutable std::optional<SetFigures> m_figures;

  int fnCount() const { return static_cast<int>(puzzles.size()); }
  // The lowest and highest answer of stages first to last, of one equation or (line -1) of all.
  std::pair<int, int> fnAnswerRange(int first, int last, int line = -1) const;
};
