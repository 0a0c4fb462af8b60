#pragma once
// Which cells and operator slots form each equation of a board, in the order of its answers.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "lib/Rational.h"

class EquationTable {
 public:
  // One equation: its cells in reading order and the slots standing between them.
  struct Line {
    std::vector<int> cells;
    std::vector<int> slots;
    friend bool operator==(const Line&, const Line&) = default;
  };

  // The board of a mode number 1 to 11; none for any other number.
  static const EquationTable* fnForMode(int mode);

  // A grid `width` cells wide and `height` high: cells and slots in reading order, answers for
  // the rows top to bottom, then the columns left to right.
  static EquationTable fnRectangle(int width, int height);

  std::size_t fnCellCount() const { return m_nCells; }
  std::size_t fnSlotCount() const { return m_nSlots; }
  std::size_t fnAnswerCount() const { return m_arLines.size(); }
  const std::vector<Line>& fnLines() const { return m_arLines; }

  // The value of equation k over a record's digits (by cell) and codes (by slot); none when k or
  // an index is out of range or the evaluator gives none.
  std::optional<Rational> fnEvaluate(std::size_t k, std::span<const int> number, std::span<const int> ops) const;

  // Whether there is one answer per equation and every equation equals its answer.
  bool fnSatisfies(std::span<const int> number, std::span<const int> ops, std::span<const int> answers) const;

 private:
  EquationTable(std::size_t cells, std::size_t slots, std::vector<Line> lines);

  std::size_t m_nCells;
  std::size_t m_nSlots;
  std::vector<Line> m_arLines;
};
