/*
 * Wraps one clip with ten child marks and uses their visibility as the only record of which marks
 * are on. What fnGetValues returns is therefore exactly what is shown.
 */
#include "item/NumberMemoSmall.h"

#include "runtime/clip/ClipLibrary.h"
#include "runtime/trace/Trace.h"

NumberMemoSmall::NumberMemoSmall() : m_mcMemo(rt::ClipLibrary::instance().make("QX_Number_Memo_Small")) {
  addChild(m_mcMemo);
  for (int k = 0; k <= 9; ++k) {
    const char name[] = {'n', static_cast<char>('0' + k), '\0'};
    auto mark = m_mcMemo->getChildByName(name);
    if (!mark) rt::tracef("NumberMemoSmall: QX_Number_Memo_Small has no n", k);
    // Mark 0 rests on frame 1, mark 9 on frame 10.
    if (auto* glyph = dynamic_cast<rt::Clip*>(mark.get())) glyph->gotoAndStop(k + 1);
    if (mark) mark->setVisible(false);
    // A missing child is stored as null, so that index k still means mark k.
    m_arMark.push_back(std::move(mark));
  }
}

void NumberMemoSmall::fnSetValue(int v) {
  if (v < 0 || v > 9) return;
  if (const auto& mark = m_arMark[static_cast<std::size_t>(v)]) mark->setVisible(true);
}

void NumberMemoSmall::fnDelNumber() {
  for (const auto& mark : m_arMark)
    if (mark) mark->setVisible(false);
}

std::vector<int> NumberMemoSmall::fnGetValues() const {
  std::vector<int> on;
  for (int k = 0; k <= 9; ++k)
    if (const auto& mark = m_arMark[static_cast<std::size_t>(k)]; mark && mark->visible()) on.push_back(k);
  return on;
}
