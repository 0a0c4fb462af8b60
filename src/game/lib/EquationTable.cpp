#include "lib/EquationTable.h"

#include <array>

#include "lib/EquationEvaluator.h"

EquationTable::EquationTable(std::size_t cells, std::size_t slots, std::vector<Line> lines)
    : m_nCells(cells), m_nSlots(slots), m_arLines(std::move(lines)) {}

EquationTable EquationTable::fnRectangle(int width, int height) {
  const int w = width, h = height;
  std::vector<Line> lines;
  for (int r = 0; r < h; ++r) {  // row r: slots r(2w-1) .. r(2w-1)+w-2
    Line row;
    for (int c = 0; c < w; ++c) {
      row.cells.push_back(r * w + c);
      if (c + 1 < w) row.slots.push_back(r * (2 * w - 1) + c);
    }
    lines.push_back(std::move(row));
  }
  for (int c = 0; c < w; ++c) {  // column c: the slot under row r is r(2w-1) + (w-1) + c
    Line col;
    for (int r = 0; r < h; ++r) {
      col.cells.push_back(r * w + c);
      if (r + 1 < h) col.slots.push_back(r * (2 * w - 1) + (w - 1) + c);
    }
    lines.push_back(std::move(col));
  }
  const std::size_t slots = static_cast<std::size_t>(h * (w - 1) + (h - 1) * w);
  return EquationTable(static_cast<std::size_t>(w * h), slots, std::move(lines));
}

const EquationTable* EquationTable::fnForMode(int mode) {
  static const std::array<EquationTable, 11> tables = {
      fnRectangle(2, 2),  // 1 Easy
      fnRectangle(3, 2),  // 2 Normal
      fnRectangle(4, 2),  // 3 Hard
      fnRectangle(3, 3),  // 4 Expert
      fnRectangle(4, 3),  // 5 Master
      fnRectangle(2, 2),  // 6 Very Easy
      fnRectangle(3, 3),  // 7 Hell
      fnRectangle(4, 3),  // 8 Inferno
      // 9 Special 1, the cross: the row, then the column through cell 2.
      EquationTable(5, 4, {{{1, 2, 3}, {1, 2}}, {{0, 2, 4}, {0, 3}}}),
      // 10 Special 2, the H: the middle row, the left column, the right column.
      EquationTable(8, 7, {{{2, 3, 4, 5}, {2, 3, 4}}, {{0, 2, 6}, {0, 5}}, {{1, 5, 7}, {1, 6}}}),
      // 11 Special 3, the hash: slots 0 and 8 join the column ends and belong to no equation.
      EquationTable(8, 9, {{{2, 3, 4, 5}, {3, 4, 5}}, {{0, 3, 6}, {1, 6}}, {{1, 4, 7}, {2, 7}}}),
  };
  if (mode < 1 || mode > static_cast<int>(tables.size())) return nullptr;
  return &tables[static_cast<std::size_t>(mode - 1)];
}

std::optional<Rational> EquationTable::fnEvaluate(std::size_t k, std::span<const int> number,
                                                  std::span<const int> ops) const {
  if (k >= m_arLines.size()) return std::nullopt;
  const Line& line = m_arLines[k];
  std::vector<int> digits, codes;
  for (int cell : line.cells) {
    if (cell >= static_cast<int>(number.size())) return std::nullopt;
    digits.push_back(number[static_cast<std::size_t>(cell)]);
  }
  for (int slot : line.slots) {
    if (slot >= static_cast<int>(ops.size())) return std::nullopt;
    codes.push_back(ops[static_cast<std::size_t>(slot)]);
  }
  return EquationEvaluator::fnEvaluate(digits, codes);
}

bool EquationTable::fnSatisfies(std::span<const int> number, std::span<const int> ops,
                                std::span<const int> answers) const {
  if (answers.size() != m_arLines.size()) return false;
  for (std::size_t k = 0; k < m_arLines.size(); ++k) {
    const auto value = fnEvaluate(k, number, ops);
    if (!value || *value != Rational(answers[k])) return false;
  }
  return true;
}
