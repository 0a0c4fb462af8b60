/*
 * Builds the badge in the constructor from GameConfig: the mode clip first and then, with a
 * current record, a row of digits that starts at that clip's width. Neither part is updated later,
 * so a changed mode or record needs a new badge.
 */
#include "item/ModeStage.h"

#include <string>

#include "GameConfig.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

namespace {

constexpr double kY = 22;
constexpr double kDigitStep = 25;
constexpr int kModeCount = 11;

}  // namespace

ModeStage::ModeStage() {
  const auto& quiz = GameConfig::stage_quiz;
  if (!quiz && GameConfig::stage_mode == 0) return;
  m_mcMode = addChild(rt::ClipLibrary::instance().make("QX_Game_Mode"));
  m_mcMode->setY(kY);
  // A mode outside 1 to 11 leaves the clip on the frame it was made with.
  if (GameConfig::stage_mode >= 1 && GameConfig::stage_mode <= kModeCount) m_mcMode->gotoAndStop(GameConfig::stage_mode);
  LanguageLayer::fnShow(*m_mcMode);
  if (!quiz) return;
  m_spNumber = addChild(std::make_shared<rt::Container>());
  m_spNumber->setX(m_mcMode->width());
  m_spNumber->setY(kY);
  m_spNumber->setMouseEnabled(false);
  m_spNumber->setMouseChildren(false);
  fnSetStageNumber(quiz->nIndex());
}

void ModeStage::fnSetStageNumber(unsigned nIndex) {
  std::string digits = std::to_string(nIndex);
  // Stage 7 becomes "007", and 1234 is cut to "123".
  digits = digits.size() < 3 ? std::string(3 - digits.size(), '0') + digits : digits.substr(0, 3);
  double x = 0;
  for (char c : digits) {
    auto glyph = m_spNumber->addChild(rt::ClipLibrary::instance().make("QX_Number_Stage"));
    glyph->gotoAndStop(c - '0' + 1);
    glyph->setX(x);
    glyph->setMouseEnabled(false);
    x += kDigitStep;
  }
}
