/*
 * Keeps the slash in place and redraws the current page and the total each on a layer of its own,
 * so that setting one leaves the other's digits alone. Both positions are worked out from the
 * width of the hidden reference clip.
 */
#include "item/NumberPage.h"

#include "runtime/clip/ClipLibrary.h"

namespace {

constexpr int kSlashFrame = 11;
constexpr double kDigitStep = 29;

}  // namespace

NumberPage::NumberPage()
    : m_mcReference(rt::ClipLibrary::instance().make("QX_Btn_Easy")),
      m_mcSlash(rt::ClipLibrary::instance().make("QX_Number_Lobby")),
      m_spCurrent(std::make_shared<rt::Container>()),
      m_spTotal(std::make_shared<rt::Container>()) {
  setMouseChildren(false);
  m_mcReference->setVisible(false);
  addChild(m_mcReference);
  m_mcSlash->gotoAndStop(kSlashFrame);
  m_mcSlash->setX(m_mcReference->width() / 2);
  addChild(m_mcSlash);
  addChild(m_spCurrent);
  addChild(m_spTotal);
}

void NumberPage::m_nCurrent(int nPage) {
  m_nCurrentPage = nPage;
  // With a reference width of 200 the page digits stand at 42 and 71, the slash at 100 and the
  // total at 129 and 158.
  fnDraw(*m_spCurrent, nPage, m_mcReference->width() / 2 - 2 * kDigitStep);
}

void NumberPage::m_nTotal(int nPages) {
  m_nTotalPage = nPages;
  fnDraw(*m_spTotal, nPages, m_mcReference->width() / 2 + kDigitStep);
}

void NumberPage::fnDraw(rt::Container& layer, int nValue, double x) const {
  layer.removeChildren();
  // Two digits cover 99 pages; quiz sets hold at most 40.
  const int n = nValue < 0 ? 0 : nValue % 100;
  // Page 3 gives digits 0 and 3, frames 1 and 4. 120 shows as "20", and a negative value as "00".
  for (int digit : {n / 10, n % 10}) {
    auto glyph = layer.addChild(rt::ClipLibrary::instance().make("QX_Number_Lobby"));
    glyph->gotoAndStop(digit + 1);
    glyph->setX(x);
    x += kDigitStep;
  }
}
