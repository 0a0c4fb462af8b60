/*
 * Makes the left arrow's clip, adds it as a child and wires it as a button.
 */
#include "button/BtnArrawLeft.h"

#include "base/KyDisableTextField.h"
#include "runtime/clip/ClipLibrary.h"

BtnArrawLeft::BtnArrawLeft() : m_mc(rt::ClipLibrary::instance().make("QX_Arraw_Left")) {
  addChild(m_mc);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mc);
}
