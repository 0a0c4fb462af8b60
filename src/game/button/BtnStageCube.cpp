#include "button/BtnStageCube.h"

#include <string>

#include "base/KyButtonState.h"
#include "base/KyDisableTextField.h"
#include "runtime/clip/ClipLibrary.h"

namespace {

// Where each digit's centre goes, from the face's centre, for one, two and three digits.
constexpr double kTwoDigits[] = {-16, 16};
constexpr double kThreeDigits[] = {-27, 0, 27};

}  // namespace

BtnStageCube::BtnStageCube(int nValue)
    : m_nNumber(nValue),
      m_mcFace(rt::ClipLibrary::instance().make("QX_Btn_Stage_Cube")),
      m_spNumber(std::make_shared<rt::Container>()) {
  addChild(m_mcFace);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mcFace);
  addChild(m_spNumber);
  m_spNumber->setMouseEnabled(false);
  m_spNumber->setMouseChildren(false);
  m_spNumber->setX(m_mcFace->width() / 2);
  m_spNumber->setY(m_mcFace->height() / 2);

  // Quiz sets hold at most 999 stages; a larger number would show its last three digits.
  std::string digits = std::to_string(nValue < 0 ? 0 : nValue);
  if (digits.size() > 3) digits = digits.substr(digits.size() - 3);
  const double* xs = digits.size() == 1 ? nullptr : digits.size() == 2 ? kTwoDigits : kThreeDigits;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    auto glyph = m_spNumber->addChild(rt::ClipLibrary::instance().make("QX_Number_Lobby"));
    glyph->gotoAndStop(digits[i] - '0' + 1);
    glyph->setX(xs ? xs[i] : 0);
    glyph->setMouseEnabled(false);
  }
}

void BtnStageCube::fnLockStage() {
  KyButtonState().fnDisableAndDarkMcState(m_mcFace);
  m_spNumber->setVisible(false);
}
