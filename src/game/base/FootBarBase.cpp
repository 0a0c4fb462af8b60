/*
 * Builds the foot bar's buttons, keypads and scratch pad, and turns taps on them into visibility
 * changes, pad slides and QXEvents for the owner. Paired buttons share one place, and hiding the
 * upper one uncovers the lower, so visibility is the only record of digit or memo mode and of the
 * pad being open or closed. The constructor adds the tap listeners and then masks the pad;
 * fnDestory takes the listeners off and stops the slide.
 */
#include "base/FootBarBase.h"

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
constexpr double kNoteX = 100;
constexpr double kMemoX = 595;
constexpr double kDelX = 625;

// Returns the child in its own type, so the constructor can position it, add it and store it in
// one statement.
template <class T>
std::shared_ptr<T> place(rt::Container& bar, std::shared_ptr<T> child, double x, double y) {
  child->setX(x);
  child->setY(y);
  return bar.addChild(std::move(child));
}

void playButton() { KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton(); }

}  // namespace

FootBarBase::FootBarBase(double nShiftX)
    : tracker(rt::Analytics::current().getTracker(GameConfig::ANALYTICS_TRACKING_ID)),
      m_coBtnHint(std::make_shared<BtnHint>()) {
  // The order of adding is the drawing order: the pad comes before the background so that it hides
  // behind the bar, and BtnNoteUp, BtnMemo and NumberSelectAll come after their partners so that
  // they cover them at the start.
  m_coNotePanel = place(*this, std::make_shared<GameNotePanel>(), kPadX, 0);
  m_mcBg = addChild(rt::ClipLibrary::instance().make("QX_Footer_Bg"));
  m_coBtnNoteDown = place(*this, std::make_shared<BtnNoteDown>(), kNoteX + nShiftX, kTopRowY);
  m_coBtnNoteUp = place(*this, std::make_shared<BtnNoteUp>(), kNoteX + nShiftX, kTopRowY);
  m_coBtnMemo2 = place(*this, std::make_shared<BtnMemo2>(), kMemoX + nShiftX, kTopRowY);
  m_coBtnMemo = place(*this, std::make_shared<BtnMemo>(), kMemoX + nShiftX, kTopRowY);
  m_coBtnDel = place(*this, std::make_shared<BtnDel>(), kDelX + nShiftX, kBottomRowY);
  m_coNumberMemoAll = place(*this, std::make_shared<NumberMemoAll>(), nShiftX, 0);
  m_coNumberSelectAll = place(*this, std::make_shared<NumberSelectAll>(), nShiftX, 0);
  fnListen(true);
  fnSetMask();
}

// Adding and removing go through the same list of button and handler pairs, so a button added here
// is also released by fnDestory.
void FootBarBase::fnListen(bool bOn) {
  auto listen = [bOn](rt::Node& on, const rt::Handler<rt::Event&>& handler) {
    if (bOn) {
      on.addEventListener(rt::PointerEvent::kClick, handler);
    } else {
      on.removeEventListener(rt::PointerEvent::kClick, handler);
    }
  };
  listen(*m_coBtnHint, rt::Handler<rt::Event&>(this, &FootBarBase::fnHintClick));
  listen(*m_coBtnMemo, rt::Handler<rt::Event&>(this, &FootBarBase::fnMemoClick));
  listen(*m_coBtnMemo2, rt::Handler<rt::Event&>(this, &FootBarBase::fnMemo2Click));
  listen(*m_coBtnDel, rt::Handler<rt::Event&>(this, &FootBarBase::fnDelClick));
  listen(*m_coBtnNoteUp, rt::Handler<rt::Event&>(this, &FootBarBase::fnNoteUpClick));
  listen(*m_coBtnNoteDown, rt::Handler<rt::Event&>(this, &FootBarBase::fnNoteDownClick));
}

// The pad shows only in the band just above the bar: closed (y 0) it lies outside, behind the bar.
void FootBarBase::fnSetMask() {
  // With a pad 400 high the mask spans y -408 to -8. The open pad, at y -408, fills exactly that
  // band, while the closed one, at 0 to 400, lies wholly below it. The size is measured once, so a
  // pad that changed height later would no longer fit its mask.
  const double w = m_coNotePanel->width(), h = m_coNotePanel->height();
  m_spMask = addChild(std::make_shared<rt::Shape>(
      std::vector{rt::DrawCommand::rect({0, -(h + kPadGap), w + 5, h}).filled(rt::Paint{0x000000})}));
  m_coNotePanel->setMask(m_spMask);
}

// The event lives on the stack and ends with this call, so a listener must not keep a reference to
// it.
void FootBarBase::fnRaise(const char* strDetail) {
  QXEvent event(QXEvent::QX_EVENT, strDetail);
  dispatchEvent(event);
}

// Uncovers BtnMemo2 and the pencil-mark keypad, which stay visible underneath all the time. No
// event is raised: the owner learns the mode from which keypad sends the next digit.
void FootBarBase::fnMemoClick(rt::Event&) {
  m_coBtnMemo->setVisible(false);
  m_coNumberSelectAll->setVisible(false);
  playButton();
}

void FootBarBase::fnMemo2Click(rt::Event&) {
  m_coBtnMemo->setVisible(true);
  m_coNumberSelectAll->setVisible(true);
  playButton();
}

void FootBarBase::fnDelClick(rt::Event&) {
  playButton();
  fnRaise(QXEvent::QX_DEL_EVENT);
}

// No coin test here: the stage screen decides what a confirmed hint costs.
void FootBarBase::fnHintClick(rt::Event&) {
  fnNoteDown();
  playButton();
  fnRaise(QXEvent::QX_HINT_PANEL_EVENT);
}

void FootBarBase::fnNoteUpClick(rt::Event&) {
  playButton();
  m_coBtnNoteUp->setVisible(false);
  m_coBtnNoteDown->setVisible(true);
  // Ends at minus the pad's height less the gap, the top edge of the mask's band.
  rt::Tween::to(m_coNotePanel, PAD_SLIDE_SECONDS, {.y = -(m_coNotePanel->height() + kPadGap)}, PAD_SLIDE_EASE);
  if (tracker) tracker->trackEvent("Click", "Note", "Note Up");
}

void FootBarBase::fnNoteDownClick(rt::Event&) { fnNoteDown(); }

// Also runs when the pad is already closed, as on a hint tap; the buttons and the target y of 0
// then stay as they were.
void FootBarBase::fnNoteDown() {
  playButton();
  m_coBtnNoteUp->setVisible(true);
  m_coBtnNoteDown->setVisible(false);
  rt::Tween::to(m_coNotePanel, PAD_SLIDE_SECONDS, {.y = 0}, PAD_SLIDE_EASE);
}

void FootBarBase::fnDestory() {
  // Taps go first, so that none can start a new slide after the running one has been killed.
  fnListen(false);
  rt::Tween::killTweensOf(m_coNotePanel);
  m_coNotePanel->fnDestory();
}
