#include "button/BtnHint.h"

#include <algorithm>
#include <cstdint>

#include "GameConfig.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/trace/Trace.h"

namespace {

constexpr const auto& kLadder = GameConfig::HINT_COIN_CONSUME;
constexpr int kFirstRung = kLadder.front();
constexpr double kPriceSize = 26;
constexpr std::uint32_t kPriceColor = 0xFFFF33;

}  // namespace

BtnHint::BtnHint()
    : KyClipButton("QX_Btn_Hint"),
      m_nHintCoint(kFirstRung),
      m_txtPrice(kPriceSize, kPriceColor, 26, 58, 50, rt::TextFormat::Align::Center) {
  addChild(m_txtPrice.field());
  if (const auto& quiz = GameConfig::stage_quiz) {
    m_strKey = "hint_coin_consume_" + std::to_string(quiz->nMode()) + "_" + std::to_string(quiz->nIndex());
  } else {
    rt::tracef("BtnHint: no current record, so the hint price is not kept");
  }
  fnGetLastHintCoinConsumeValue();
}

void BtnHint::fnGetLastHintCoinConsumeValue() {
  const int nPrice = fnStoredRung().value_or(kFirstRung);
  if (!m_strKey.empty()) LocalSaver::instance().save(m_strKey, static_cast<std::int64_t>(nPrice));
  fnSetPrice(nPrice);
}

// A stored value that is no rung (absent, or written behind the button's back) starts again at the
// first rung.
void BtnHint::fnSetNextHintCoinConsumeValue() {
  const auto stored = fnStoredRung();
  const auto it = stored ? std::find(kLadder.begin(), kLadder.end(), *stored) : kLadder.end();
  int nPrice = kFirstRung;
  if (it != kLadder.end()) nPrice = it + 1 == kLadder.end() ? *it : *(it + 1);
  fnSetPrice(nPrice);
  if (!m_strKey.empty()) LocalSaver::instance().save(m_strKey, static_cast<std::int64_t>(nPrice));
}

void BtnHint::fnGamePass() {
  if (!m_strKey.empty()) LocalSaver::instance().save(m_strKey, static_cast<std::int64_t>(kFirstRung));
}

// Anything stored that is not a rung (a hand-edited or damaged store) must neither make hints free
// nor pay coins back: it is traced and counts as none.
std::optional<int> BtnHint::fnStoredRung() const {
  if (m_strKey.empty()) return m_nHintCoint;
  const auto stored = LocalSaver::instance().getValue(m_strKey);
  const auto n = rt::storedNumber(stored);
  if (n && std::find(kLadder.begin(), kLadder.end(), *n) != kLadder.end()) return static_cast<int>(*n);
  if (stored) rt::tracef("BtnHint: ", m_strKey, " holds no price of the ladder; it starts again at ", kFirstRung);
  return std::nullopt;
}

void BtnHint::fnSetPrice(int nPrice) {
  m_nHintCoint = nPrice;
  m_txtPrice.setText(std::to_string(nPrice));
}
