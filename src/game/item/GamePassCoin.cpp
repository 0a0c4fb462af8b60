/*
 * Draws a coin with a signed amount beside it, rebuilding the glyph row in its own container at
 * each call so that the coin clip is left alone.
 */
#include "item/GamePassCoin.h"

#include <string>
#include <vector>

#include "runtime/clip/ClipLibrary.h"
#include "runtime/trace/Trace.h"

namespace {

constexpr int kPlusCode = 11;
constexpr std::size_t kMaxDigits = 5;
constexpr double kFirstX = 65;
constexpr double kStep = 22;
constexpr double kY = 18;

}  // namespace

GamePassCoin::GamePassCoin()
    : m_mcCoin(rt::ClipLibrary::instance().make("QX_Coin")), m_spNumber(std::make_shared<rt::Container>()) {
  addChild(m_mcCoin);
  addChild(m_spNumber);
}

void GamePassCoin::fnSetCoin(int nValue) {
  m_spNumber->removeChildren();
  // A minus sign would otherwise become code -3 in the digit loop, which has no glyph frame.
  if (nValue < 0) {
    rt::tracef("GamePassCoin: an amount of ", nValue, " is drawn as 0");
    nValue = 0;
  }
  std::vector<int> codes{kPlusCode};
  // The text is cut from the right, so 1234567 shows as 12345. For 250 the codes are 11, 2, 5, 0,
  // drawn as frames 12, 3, 6, 1 at x 65, 87, 109, 131.
  for (char c : std::to_string(nValue).substr(0, kMaxDigits)) codes.push_back(c - '0');
  for (std::size_t i = 0; i < codes.size(); ++i) {
    auto glyph = rt::ClipLibrary::instance().make("QX_Number_Coin");
    glyph->gotoAndStop(codes[i] + 1);
    glyph->setX(kFirstX + kStep * static_cast<double>(i));
    glyph->setY(kY);
    m_spNumber->addChild(glyph);
  }
}
