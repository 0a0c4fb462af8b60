#include "ui/mode/BoardShape.h"

#include <utility>

#include "lib/EquationTable.h"

BoardShape::BoardShape(double startX, double startY, std::vector<Step> cells, std::vector<Step> slots,
                       std::vector<Equal> equals, std::vector<Step> answers)
    : m_nStartX(startX),
      m_nStartY(startY),
      m_arCells(std::move(cells)),
      m_arSlots(std::move(slots)),
      m_arEquals(std::move(equals)),
      m_arAnswers(std::move(answers)) {}

BoardShape BoardShape::fnRectangle(int width, int height) {
  const int w = width, h = height;
  std::vector<Step> cells, slots, answers;
  std::vector<Equal> equals;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) cells.push_back({2 * c, 2 * r});
  // The slot order is the equation table's: each slot stands halfway between the two cells it joins.
  const EquationTable table = EquationTable::fnRectangle(w, h);
  slots.resize(table.fnSlotCount());
  for (const EquationTable::Line& line : table.fnLines()) {
    for (std::size_t n = 0; n < line.slots.size(); ++n) {
      const Step a = cells[static_cast<std::size_t>(line.cells[n])];
      const Step b = cells[static_cast<std::size_t>(line.cells[n + 1])];
      slots[static_cast<std::size_t>(line.slots[n])] = {(a.h + b.h) / 2, (a.v + b.v) / 2};
    }
  }
  for (int r = 0; r < h; ++r) equals.push_back({5, {2 * w - 1, 2 * r}});
  for (int c = 0; c < w; ++c) equals.push_back({6, {2 * c, 2 * h - 1}});
  for (int r = 0; r < h; ++r) answers.push_back({2 * w, 2 * r});
  for (int c = 0; c < w; ++c) answers.push_back({2 * c, 2 * h});
  // Centred on x 360, but the two-column board sits one unit left of it; the rows stand 100 units
  // higher for every row more.
  const double startX = w == 2 ? 219 : 360 - 70 * w;
  const double startY = 600 - 100 * h;
  return BoardShape(startX, startY, std::move(cells), std::move(slots), std::move(equals), std::move(answers));
}

BoardShape::Step BoardShape::fnAt(const std::vector<Step>& table, std::size_t i) {
  if (table.empty()) return {};
  return table[i < table.size() ? i : table.size() - 1];
}
