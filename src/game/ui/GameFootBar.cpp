#include "ui/GameFootBar.h"

#include "GameConfig.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "runtime/analytics/Analytics.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/tween/Tween.h"

namespace {

constexpr double kTopRowY = 16;
constexpr double kBottomRowY = 126;
constexpr double kPadX = 360;
constexpr double kPadGap = 8;  // between the open pad and the bar

template <class T>
std::shared_ptr<T> place(rt::Container& bar, std::shared_ptr<T> child, double x, double y) {
  child->setX(x);
  child->setY(y);
  return bar.addChild(std::move(child));
}

void playButton() { KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton(); }

}  // namespace

GameFootBar::GameFootBar() : tracker(rt::Analytics::current().getTracker(GameConfig::ANALYTICS_TRACKING_ID)) {
  m_coNotePanel = place(*this, std::make_shared<GameNotePanel>(), kPadX, 0);
  m_mcBg = addChild(rt::ClipLibrary::instance().make("QX_Footer_Bg"));
  m_coBtnNoteDown = place(*this, std::make_shared<BtnNoteDown>(), 100, kTopRowY);
  m_coBtnNoteUp = place(*this, std::make_shared<BtnNoteUp>(), 100, kTopRowY);
  m_coBtnFreeCoin = place(*this, std::make_shared<BtnFreeCoin>(), 5, kTopRowY);
  m_coBtnHint = place(*this, std::make_shared<BtnHint>(), 35, kBottomRowY);
  m_coBtnMemo2 = place(*this, std::make_shared<BtnMemo2>(), 595, kTopRowY);
  m_coBtnMemo = place(*this, std::make_shared<BtnMemo>(), 595, kTopRowY);
  m_coBtnDel = place(*this, std::make_shared<BtnDel>(), 625, kBottomRowY);
  m_coNumberMemoAll = place(*this, std::make_shared<NumberMemoAll>(), 0, 0);
  m_coNumberSelectAll = place(*this, std::make_shared<NumberSelectAll>(), 0, 0);
  fnListen(true);
  fnSetMask();
}

void GameFootBar::fnListen(bool bOn) {
  auto listen = [bOn](rt::Node& on, const rt::Handler<rt::Event&>& handler) {
    if (bOn) {
      on.addEventListener(rt::PointerEvent::kClick, handler);
    } else {
      on.removeEventListener(rt::PointerEvent::kClick, handler);
    }
  };
  listen(*m_coBtnHint, rt::Handler<rt::Event&>(this, &GameFootBar::fnHintClick));
  listen(*m_coBtnMemo, rt::Handler<rt::Event&>(this, &GameFootBar::fnMemoClick));
  listen(*m_coBtnMemo2, rt::Handler<rt::Event&>(this, &GameFootBar::fnMemo2Click));
  listen(*m_coBtnDel, rt::Handler<rt::Event&>(this, &GameFootBar::fnDelClick));
  listen(*m_coBtnNoteUp, rt::Handler<rt::Event&>(this, &GameFootBar::fnNoteUpClick));
  listen(*m_coBtnNoteDown, rt::Handler<rt::Event&>(this, &GameFootBar::fnNoteDownClick));
}

// The pad shows only in the band just above the bar: closed (y 0) it lies outside, behind the bar.
void GameFootBar::fnSetMask() {
  const double w = m_coNotePanel->width(), h = m_coNotePanel->height();
  m_spMask = addChild(std::make_shared<rt::Shape>(
      std::vector{rt::DrawCommand::rect({0, -(h + kPadGap), w + 5, h}).filled(rt::Paint{0x000000})}));
  m_coNotePanel->setMask(m_spMask);
}

void GameFootBar::fnRaise(const char* strDetail) {
  QXEvent event(QXEvent::QX_EVENT, strDetail);
  dispatchEvent(event);
}

void GameFootBar::fnMemoClick(rt::Event&) {
  m_coBtnMemo->setVisible(false);
  m_coNumberSelectAll->setVisible(false);
  playButton();
}

void GameFootBar::fnMemo2Click(rt::Event&) {
  m_coBtnMemo->setVisible(true);
  m_coNumberSelectAll->setVisible(true);
  playButton();
}

void GameFootBar::fnDelClick(rt::Event&) {
  playButton();
  fnRaise(QXEvent::QX_DEL_EVENT);
}

// No coin test here: the price is charged when the player confirms the hint.
void GameFootBar::fnHintClick(rt::Event&) {
  fnNoteDown();
  playButton();
  fnRaise(QXEvent::QX_HINT_PANEL_EVENT);
}

void GameFootBar::fnNoteUpClick(rt::Event&) {
  playButton();
  m_coBtnNoteUp->setVisible(false);
  m_coBtnNoteDown->setVisible(true);
  rt::Tween::to(m_coNotePanel, PAD_SLIDE_SECONDS, {.y = -(m_coNotePanel->height() + kPadGap)}, PAD_SLIDE_EASE);
  if (tracker) tracker->trackEvent("Click", "Note", "Note Up");
}

void GameFootBar::fnNoteDownClick(rt::Event&) { fnNoteDown(); }

void GameFootBar::fnNoteDown() {
  playButton();
  m_coBtnNoteUp->setVisible(true);
  m_coBtnNoteDown->setVisible(false);
  rt::Tween::to(m_coNotePanel, PAD_SLIDE_SECONDS, {.y = 0}, PAD_SLIDE_EASE);
}

void GameFootBar::fnGamePass() {
  fnNoteDown();
  m_coBtnHint->fnGamePass();
}

void GameFootBar::fnDestory() {
  fnListen(false);
  rt::Tween::killTweensOf(m_coNotePanel);
  m_coNotePanel->fnDestory();
  m_coBtnFreeCoin->fnDestory();
}
