/*
 * Makes the whole clip one button with its text fields disabled, and attaches no tap handler
 * itself.
 */
#include "ui/GameEnd.h"

#include "base/KyDisableTextField.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

GameEnd::GameEnd() : m_mc(rt::ClipLibrary::instance().make("QX_Game_End")) {
  addChild(m_mc);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mc);
  LanguageLayer::fnShow(*m_mc);
}
