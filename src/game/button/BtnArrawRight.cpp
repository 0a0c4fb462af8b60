/*
 * Makes the right arrow's clip, adds it as a child and wires it as a button.
 */
#include "button/BtnArrawRight.h"

#include "base/KyDisableTextField.h"
#include "runtime/clip/ClipLibrary.h"

BtnArrawRight::BtnArrawRight() : m_mc(rt::ClipLibrary::instance().make("QX_Arraw_Right")) {
  addChild(m_mc);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mc);
}
