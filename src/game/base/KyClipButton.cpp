/*
 * The constructor makes the clip, adds it as a child and wires it without a caption.
 */
#include "base/KyClipButton.h"

#include "base/KyDisableTextField.h"
#include "runtime/clip/ClipLibrary.h"

KyClipButton::KyClipButton(const std::string& strLinkage) : m_mc(rt::ClipLibrary::instance().make(strLinkage)) {
  addChild(m_mc);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mc);
}
