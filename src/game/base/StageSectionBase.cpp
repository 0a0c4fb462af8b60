/*
 * Turns play events into calls on the board and runs the timed sequences around it. Events enter
 * at fnRoutePlayEvent and go either to m_coMode or to the hint, wrong-answer and pass steps; the
 * verdict a completed board raises takes the same route. Each slide is a tween whose completion
 * handler starts the next step, so control passes from handler to handler. The constructor leaves
 * m_coMode null, so a deriving screen has to set it before play events or hint calls arrive.
 */
#include "base/StageSectionBase.h"

#include <cstdint>
#include <string>
#include <variant>

#include "GameConfig.h"
#include "handler/KVRSoundHandler.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/tween/Tween.h"

namespace {

constexpr double kSlideSeconds = 1;
constexpr const char* kSlideEase = "easeOutElastic";
constexpr double kWrongOutSeconds = 0.1;
constexpr double kWrongStartY = 1280;
constexpr double kWrongEndY = 1500;

// Read afresh at each call, so a placement uses the centring offset of that moment.
double offset() { return GameConfig::object_adjuct_position_x; }

KVRSoundHandler& sound() { return KVRSoundHandler::fnGetInstance(); }

}  // namespace

StageSectionBase::StageSectionBase()
    : m_modeSp(std::make_shared<rt::Container>()),
      m_coHintPanel(std::make_shared<GameHintPanel>()),
      m_mcWrong(rt::ClipLibrary::instance().make("QX_Game_Wrong")),
      m_coRatePanel(std::make_shared<RatePanel>()),
      m_quiz(GameConfig::stage_quiz) {}

// A plain node has only its own flag; a container also needs its children switched.
void StageSectionBase::fnSetInput(rt::Node& node, bool bOn) {
  node.setMouseEnabled(bOn);
  if (auto* container = dynamic_cast<rt::Container*>(&node)) container->setMouseChildren(bOn);
}

void StageSectionBase::fnSetFooterBarInput(bool bOn) {
  rt::Node& bar = fnFooterBarNode();
  bar.setMouseEnabled(true);
  if (auto* container = dynamic_cast<rt::Container*>(&bar)) container->setMouseChildren(bOn);
}

// --- How to play ---

void StageSectionBase::fnShowHowToPlayPanel(HowToPlayPanel& panel) {
  fnHoldClock(true);
  panel.fnShowPanel(rt::Handler<>(this, &StageSectionBase::fnHowToPlayClosed));
}

void StageSectionBase::fnHowToPlayClosed() { fnHoldClock(false); }

// --- Hints ---

void StageSectionBase::fnShowHintPanel() {
  // With the panel already open, a further request steps on: fnGetNextHintPosition also moves the
  // board's selection, while fnGetSelectHintPosition leaves it alone.
  const auto at = m_coHintPanel->visible() ? m_coMode->fnGetNextHintPosition() : m_coMode->fnGetSelectHintPosition();
  if (!at) return;  // no cell can take a hint
  fnPlaceHintPanel(at->x, at->y);
}

void StageSectionBase::fnChangeHintPanelPosition() {
  if (!m_coHintPanel->visible()) return;
  // With no position to give, the open panel stays where it is.
  if (const auto at = m_coMode->fnGetSelectHintPosition()) fnPlaceHintPanel(at->x, at->y);
}

void StageSectionBase::fnPlaceHintPanel(double x, double y) {
  m_coHintPanel->fnShowPanel();
  // Only x takes the offset: with an offset of 40, a cell at (200, 300) puts the panel at (240,
  // 300).
  m_coHintPanel->setX(x + offset());
  m_coHintPanel->setY(y);
}

// --- Wrong answer ---

void StageSectionBase::fnStageNotPass() {
  // The bar stays off through both tweens, until fnWrongHideFinish.
  fnSetFooterBarInput(false);
  sound().fnEmbeddedSoundWrong();
  m_mcWrong->setVisible(true);
  m_mcWrong->setAlpha(0);
  // Every run starts again from here, since the last one ended at y 1500 with alpha 0: up from
  // 1280 to 800 in 1 s, then down to 1500 in 0.1 s.
  m_mcWrong->setY(kWrongStartY);
  rt::Tween::to(m_mcWrong, kSlideSeconds, {.y = kWrongY, .alpha = 1}, kSlideEase,
                rt::Handler<>(this, &StageSectionBase::fnWrongShowFinish));
}

void StageSectionBase::fnWrongShowFinish() {
  rt::Tween::to(m_mcWrong, kWrongOutSeconds, {.y = kWrongEndY, .alpha = 0}, "linear",
                rt::Handler<>(this, &StageSectionBase::fnWrongHideFinish));
}

// A pass during the wrong clip's run keeps the bar switched off.
void StageSectionBase::fnWrongHideFinish() {
  if (!m_bPassed) fnSetFooterBarInput(true);
}

// --- Rating prompt ---

void StageSectionBase::fnDisplayRatePanel() {
  // Already a child, the panel is only raised to the last index, which draws on top; addChild
  // appends it there.
  if (m_coRatePanel->parent() == this) {
    setChildIndex(*m_coRatePanel, numChildren() - 1);
  } else {
    addChild(m_coRatePanel);
  }
  m_coRatePanel->fnShowPanel();
}

// --- Hand-over ---

rt::Handler<rt::Event&> StageSectionBase::fnNextStageHandler() {
  // fnNextStage removes its listener with a handler built here, so the registration must name the
  // same object and method.
  return rt::Handler<rt::Event&>(this, &StageSectionBase::fnNextStage);
}

void StageSectionBase::fnNextStage(rt::Event&) {
  // Stops a second tap from restarting the slide.
  if (m_bHandingOver) return;
  m_bHandingOver = true;
  const std::shared_ptr<rt::Node> pass = fnPassNode();
  pass->removeEventListener(rt::PointerEvent::kClick, fnNextStageHandler());
  sound().fnEmbeddedSoundButton();
  // A panel 400 wide goes to x -300; drawn about its centre, its right edge ends at -100, off the
  // screen.
  rt::Tween::to(pass, kSlideSeconds, {.x = -(pass->width() / 2) - 100, .alpha = 0}, kSlideEase,
                rt::Handler<>(this, &StageSectionBase::fnPassHideFinish));
}

void StageSectionBase::fnRoutePlayEvent(const QXEvent& event) {
  const std::string& detail = event.detail();
  // Null when the argument holds no 64-bit integer; digit and mark events are then ignored.
  const auto* digit = std::get_if<std::int64_t>(&event.m_eventArgs);
  if (detail == QXEvent::QX_GAME_START) {
    fnStartClock();
  } else if (detail == QXEvent::QX_CUBE_SELECT_EVENT) {
    fnChangeHintPanelPosition();
  } else if (detail == QXEvent::QX_NUMBER_SELECT_EVENT) {
    // The digit and the pass it may complete are one saved step.
    if (digit) LocalSaver::instance().inOneStep([&] { m_coMode->fnSelectNumber(static_cast<int>(*digit)); });
  } else if (detail == QXEvent::QX_MEMO_SELECT_EVENT) {
    if (digit) m_coMode->fnSelectMemo(static_cast<int>(*digit));
  } else if (detail == QXEvent::QX_DEL_EVENT) {
    m_coMode->fnDelNumber();
  } else if (detail == QXEvent::QX_HINT_PANEL_EVENT) {
    fnShowHintPanel();
  } else if (detail == QXEvent::QX_HINT_YES_EVENT) {
    fnHintYesEventHandler();
  } else if (detail == QXEvent::QX_STAGE_NOT_PASS_EVENT) {
    fnStageNotPass();
  } else if (detail == QXEvent::QX_STAGE_PASS_EVENT) {
    fnStagePass();
  }
}
