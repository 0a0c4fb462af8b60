/*
 * The button stacks an overlay container above its drawn face and puts digits, slash and the "new"
 * mark into it. Construction draws the current number and checks the total against the saved one;
 * the slash and the total number need their own calls. The overlay ignores the pointer, so taps
 * reach the face. The number methods add glyphs without removing earlier ones.
 */
#include "base/MenuButtonBase.h"

#include "base/KyDisableTextField.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"

namespace {

// Digits 0 to 9 use frames 1 to 10, and the slash comes right after them.
constexpr int kSlashFrame = 11;

std::shared_ptr<rt::Clip> fnGlyph(int nFrame, double x) {
  auto mc = rt::ClipLibrary::instance().make("QX_Number_Menu");
  mc->gotoAndStop(nFrame);
  mc->setX(x);
  mc->setY(MenuButtonBase::kDigitY);
  return mc;
}

// Half the width of the Easy face, where the slash of "current / total" stands.
double fnHalfEasyWidth() { return rt::ClipLibrary::instance().make("QX_Btn_Easy")->width() / 2; }

}  // namespace

MenuButtonBase::MenuButtonBase(int nCurrent, int nTotalStage, const Face& face)
    : m_strEnum(face.strEnum),
      m_strTotalKey(face.totalKey),
      m_strUnlockKey(face.unlockKey),
      m_mcFace(rt::ClipLibrary::instance().make(face.face)),
      m_sp(std::make_shared<rt::Container>()),
      m_mcNew(rt::ClipLibrary::instance().make("QX_New")) {
  m_sp->setMouseEnabled(false);
  m_sp->setMouseChildren(false);
  LanguageLayer::fnShow(*m_mcFace);
  LanguageLayer::fnShow(*m_mcNew);
  // A face with an unlock key gets no button behaviour from this constructor.
  if (!m_strUnlockKey) KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mcFace);
  addChild(m_mcFace);
  addChild(m_sp);
  // Both numbers must be stored before the drawing methods, which read them from the members.
  m_nCurrent = nCurrent;
  m_nTotal = nTotalStage;
  fnSetStageCurrentNumber();
  fnCheckTotalQuizDisplayNew(m_strTotalKey, nTotalStage);
}

// The first check saves the total and shows no mark. Later, with 30 saved and 36 passed, the mark
// appears and 30 stays saved, so it appears again next time unless other code saves the new total.
void MenuButtonBase::fnCheckTotalQuizDisplayNew(const std::string& strEnumMode, int nTotal) {
  LocalSaver& saver = LocalSaver::instance();
  const rt::StoredValue stored = saver.getValue(strEnumMode);
  if (!stored) {
    saver.save(strEnumMode, static_cast<std::int64_t>(nTotal));
    return;
  }
  if (rt::storedNumber(stored) != nTotal) m_sp->addChild(m_mcNew);
}

void MenuButtonBase::fnAddSlash() { m_sp->addChild(fnGlyph(kSlashFrame, fnHalfEasyWidth())); }

void MenuButtonBase::fnSetStageCurrentNumber() { fnAddDigits(m_nCurrent, kDigitX); }

void MenuButtonBase::fnSetStageTotalNumber() { fnAddDigits(m_nTotal, fnHalfEasyWidth() + 15); }

void MenuButtonBase::fnAddDigits(int nValue, double x0) {
  // A value of four digits or more shows its first three; a negative one (never stored by the
  // game) shows as 000.
  int n = nValue < 0 ? 0 : nValue;
  while (n >= 1000) n /= 10;
  // 47 gives 0, 4, 7 and so frames 1, 5, 8; 1234 has been cut to 123 and gives frames 2, 3, 4.
  const int digits[3] = {n / 100, n / 10 % 10, n % 10};
  for (int i = 0; i < 3; ++i) m_sp->addChild(fnGlyph(digits[i] + 1, x0 + kDigitStep * i));
}
