/*
 * Decides from the saved answer and the stage records whether to ask for a rating, and handles the
 * two buttons. fnShowPanel passes through its tests in order and returns at the first that fails;
 * only past them does it attach the click listeners and become visible. Both buttons end in
 * fnHide, which detaches those listeners again.
 */
#include "ui/RatePanel.h"

#include <variant>

#include "Enum/EnumLocalSave.h"
#include "GameConfig.h"
#include "base/KyPanelButton.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/LocalSaver.h"
#include "orvenda/util/Rating.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"

RatePanel::RatePanel() : m_mc(rt::ClipLibrary::instance().make("QX_Rate_Panel")) {
  addChild(m_mc);
  LanguageLayer::fnShowDeep(*m_mc);
  m_btnWait = KyPanelButton::fnWire(*m_mc, "btn_wait", "RatePanel");
  m_btnYes = KyPanelButton::fnWire(*m_mc, "btn_yes", "RatePanel");
  setVisible(false);
}

void RatePanel::fnShowPanel() {
  LocalSaver& saver = LocalSaver::instance();
  const rt::StoredValue rated = saver.getValue(EnumLocalSave::APP_RATE);
  if (!rated) {
    saver.save(EnumLocalSave::APP_RATE, false);
    return;
  }
  // Only a stored bool that is true counts as an answer; a value of another type doesn't stop the
  // prompt.
  if (const bool* b = std::get_if<bool>(&*rated); b && *b) return;
  const StageRecord& record = GameConfig::stageRecord;
  const int nSum = record.m_nEasy() + record.m_nNormal() + record.m_nHard() + record.m_nExpert() + record.m_nMaster();
  // The sum must match exactly: records of 10, 6, 0, 0 and 0 give 16 and show the prompt, while 17
  // does not.
  if (nSum != kFirstSum && nSum != kSecondSum) return;
  if (m_btnWait)
    m_btnWait->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &RatePanel::fnWaitClick));
  if (m_btnYes) m_btnYes->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &RatePanel::fnYesClick));
  setVisible(true);
}

void RatePanel::fnYesClick(rt::Event&) {
  Rating::openRatePage(GameConfig::APP_ID);
  fnHide();
  LocalSaver::instance().save(EnumLocalSave::APP_RATE, true);
}

void RatePanel::fnWaitClick(rt::Event&) { fnHide(); }

void RatePanel::fnHide() {
  setVisible(false);
  if (m_btnWait)
    m_btnWait->removeEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &RatePanel::fnWaitClick));
  if (m_btnYes)
    m_btnYes->removeEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &RatePanel::fnYesClick));
}
