#pragma once
// Where every piece of a board stands: the board start in design units and each piece's place in
// half-steps from it, by piece kind and index, with the code of every equals glyph.
#include <cstddef>
#include <vector>

class BoardShape {
 public:
  // A place in half-steps across (h) and down (v) from the board start.
  struct Step {
    int h = 0;
    int v = 0;
    bool operator==(const Step&) const = default;
  };
  // An equals glyph: its code (5 or 6) and its place.
  struct Equal {
    int code = 0;
    Step at;
    bool operator==(const Equal&) const = default;
  };

  // The grid `width` cells wide and `height` high: cell i in row i / width, column i % width; each
  // operator slot of the grid's equation table between the two cells it joins; a code-5
  // glyph and an answer after every row, then a code-6 glyph and an answer under every column. The
  // start centres the board on x 360 (359 for two columns) at the height its row count asks for.
  static BoardShape fnRectangle(int width, int height);

  // A hand-placed board; `cells`, `slots` and `answers` by index, `equals` in reveal order.
  BoardShape(double startX, double startY, std::vector<Step> cells, std::vector<Step> slots,
             std::vector<Equal> equals, std::vector<Step> answers);

  double fnStartX() const { return m_nStartX; }
  double fnStartY() const { return m_nStartY; }
  // The place of digit cell i, operator slot j and answer cell k. An index past the table's last
  // stands on the last one's place, so a record longer than its board still builds every piece.
  Step fnCell(std::size_t i) const { return fnAt(m_arCells, i); }
  Step fnSlot(std::size_t j) const { return fnAt(m_arSlots, j); }
  Step fnAnswer(std::size_t k) const { return fnAt(m_arAnswers, k); }
  const std::vector<Equal>& fnEquals() const { return m_arEquals; }

 private:
  static Step fnAt(const std::vector<Step>& table, std::size_t i);

  double m_nStartX;
  double m_nStartY;
  std::vector<Step> m_arCells;
  std::vector<Step> m_arSlots;
  std::vector<Equal> m_arEquals;
  std::vector<Step> m_arAnswers;
};
