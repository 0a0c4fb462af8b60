/*
 * Makes the back button's clip, adds it as a child and wires it as a button.
 */
#include "button/BtnBack.h"

#include "base/KyDisableTextField.h"
#include "runtime/clip/ClipLibrary.h"

BtnBack::BtnBack() : m_mc(rt::ClipLibrary::instance().make("QX_Btn_Back")) {
  addChild(m_mc);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mc);
}
