#include "button/BtnTournament.h"

#include "base/KyDisableTextField.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

BtnTournament::BtnTournament() : m_mc(rt::ClipLibrary::instance().make("QX_Btn_Tournament")) {
  LanguageLayer::fnShow(*m_mc);
  addChild(m_mc);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mc);
}
