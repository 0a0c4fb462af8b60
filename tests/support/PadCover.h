#pragma once
// Where a stage screen's open scratch pad lies over its board: the middle of a cell that the pad
// covers, found by asking the pointer what it reaches there.
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Node.h"
#include "runtime/headless/HeadlessHost.h"

// Whether `node` is `ancestor` or lies inside it.
inline bool fnIsWithin(const rt::Node* node, const rt::Node& ancestor) {
  for (; node; node = node->parent())
    if (node == &ancestor) return true;
  return false;
}

// The stage point at the middle of the first of `cells` whose middle the foot bar `bar` (its open
// pad) takes from the pointer, or none when the pad covers none of them.
template <class Cell>
std::optional<rt::Point> fnPointOnPadOver(rt::HeadlessHost& host, const rt::Node& bar,
                                          const std::vector<std::shared_ptr<Cell>>& cells) {
  for (const auto& cell : cells) {
    const rt::Rect r = cell->getBounds(&host.stage());
    const rt::Point middle{r.x + r.width / 2, r.y + r.height / 2};
    if (fnIsWithin(host.pointer().targetAt(middle).get(), bar)) return middle;
  }
  return std::nullopt;
}

// Taps the stage at `p`; true when the pointer's target there lies inside `bar`.
inline bool fnTapTakenBy(rt::HeadlessHost& host, rt::Point p, const rt::Node& bar) {
  const bool bTaken = fnIsWithin(host.pointer().targetAt(p).get(), bar);
  host.tap(p.x, p.y);
  return bTaken;
}

// The digits the player has put in the cells, in their order.
template <class Cell>
std::vector<int> fnPlayerDigits(const std::vector<std::shared_ptr<Cell>>& cells) {
  std::vector<int> digits;
  for (const auto& cell : cells) digits.push_back(cell->m_nPlayerAns);
  return digits;
}
