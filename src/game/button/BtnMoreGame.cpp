/*
 * Shows a drawn clip as a button and passes the sibling app's id to Rating::openRatePage on a tap,
 * keeping no state and raising no event of its own.
 */
#include "button/BtnMoreGame.h"

#include "GameConfig.h"
#include "base/KyDisableTextField.h"
#include "orvenda/util/Rating.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"

BtnMoreGame::BtnMoreGame() : m_mc(rt::ClipLibrary::instance().make("QX_Btn_More_Game")) {
  addChild(m_mc);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mc);
  m_mc->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &BtnMoreGame::fnMoreGameClick));
}

void BtnMoreGame::fnMoreGameClick(rt::Event&) { Rating::openRatePage(GameConfig::RANFLE8_ID); }
