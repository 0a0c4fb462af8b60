#include "item/TournamentWave.h"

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
  fnDrawCount(value, kCurrentX - kDigitStep * (digitCount(value) - 1));
}

void TournamentWave::m_nTotal(int value) {
  m_nTotalValue = value;
  fnDrawCount(value, kTotalX);
}

void TournamentWave::fnDrawCount(int n, double x) {
  for (char c : std::to_string(n < 0 ? 0 : n)) {
    auto mc = m_spGlyph->addChild(glyph(c - '0' + 1));
    mc->setX(x);
    mc->setY(kDigitY);
    x += kDigitStep;
  }
}
