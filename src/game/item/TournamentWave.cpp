/*
 * Draws the two counts as digit clips around a fixed slash, then fits the whole row to the
 * backdrop. Each setter draws its count and fits again, so the result doesn't depend on which is
 * set first.
 */
#include "item/TournamentWave.h"

#include <algorithm>
#include <string>

#include "runtime/clip/ClipLibrary.h"

namespace {

constexpr int kSlashFrame = 11;

std::shared_ptr<rt::Clip> glyph(int nFrame) {
  auto mc = rt::ClipLibrary::instance().make("QX_Number_Lobby");
  mc->gotoAndStop(nFrame);
  return mc;
}

int digitCount(int n) { return static_cast<int>(std::to_string(n < 0 ? 0 : n).size()); }

}  // namespace

TournamentWave::TournamentWave()
    : m_mcBg(rt::ClipLibrary::instance().make("QX_Question")), m_spGlyph(std::make_shared<rt::Container>()) {
  addChild(m_mcBg);
  addChild(m_spGlyph);
  m_spGlyph->setMouseEnabled(false);
  m_spGlyph->setMouseChildren(false);
  auto slash = m_spGlyph->addChild(glyph(kSlashFrame));
  slash->setX(kSlashX);
  slash->setY(kDigitY);
}

void TournamentWave::m_nCurrent(int value) {
  m_nCurrentValue = value;
  // The start moves left one step per extra digit, so the last one stays in place: 12 starts at 53
  // - 27 = 26.
  fnDrawCount(value, kCurrentX - kDigitStep * (digitCount(value) - 1));
  fnFit();
}

void TournamentWave::m_nTotal(int value) {
  m_nTotalValue = value;
  fnDrawCount(value, kTotalX);
  fnFit();
}

void TournamentWave::fnFit() {
  const int digits = std::max(digitCount(m_nCurrentValue), digitCount(m_nTotalValue));
  // A count with more digits than the backdrop has frames uses the last frame.
  m_mcBg->gotoAndStop(std::min(digits, m_mcBg->totalFrames()));
  // An earlier fit must be undone first, or the bounds below would measure a row already scaled
  // and moved.
  m_spGlyph->setScaleX(1);
  m_spGlyph->setScaleY(1);
  m_spGlyph->setX(0);
  m_spGlyph->setY(0);
  const rt::Rect back = m_mcBg->getBounds(this);
  const double left = back.x + kPadding, width = back.width - 2 * kPadding;
  const rt::Rect row = m_spGlyph->getBounds(this);
  if (row.x >= left && row.x + row.width <= left + width) return;
  // Capped at 1, so a row that is narrow enough but off centre is moved without being enlarged.
  const double scale = std::min(1.0, width / row.width);
  m_spGlyph->setScaleX(scale);
  m_spGlyph->setScaleY(scale);
  m_spGlyph->setX(left + width / 2 - scale * (row.x + row.width / 2));
  // Scaling pulls the digits' line from 45 to 45 * scale; this offset puts it back at 45.
  m_spGlyph->setY(kDigitY * (1 - scale));
}

void TournamentWave::fnDrawCount(int n, double x) {
  for (char c : std::to_string(n < 0 ? 0 : n)) {
    // Frames count from 1, so '0' is frame 1 and '9' frame 10.
    auto mc = m_spGlyph->addChild(glyph(c - '0' + 1));
    mc->setX(x);
    mc->setY(kDigitY);
    x += kDigitStep;
  }
}
