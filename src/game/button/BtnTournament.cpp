#include "button/BtnTournament.h"

#include "base/KyDisableTextField.h"
#include "runtime/clip/ClipLibrary.h"

BtnTournament::BtnTournament() : m_mc(rt::ClipLibrary::instance().make("QX_Btn_Tournament")) {
  addChild(m_mc);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mc);
}
