/*
 * Drives one stage from its board to the pass. The constructor lays out the children, then builds
 * the board for the record's mode. From then on the parts speak through QX_EVENT: fnQXEventHandler
 * answers back and how-to-play itself and hands the rest to the inherited fnRoutePlayEvent, while
 * the base class reaches the clock, hints and pass through the private overrides here. A pass sets
 * m_bPassed, which shuts off further play, and fnPassHideFinish leads on to the next record or the
 * end panel.
 */
#include "section/SectionBattle.h"

#include <cstdint>
#include <variant>

#include "GameConfig.h"
#include "conf/musicConfig.h"
#include "db/QuizDB.h"
#include "event/KVRGameEvent.h"
#include "event/QXEvent.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/BannerRuler.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"
#include "runtime/tween/Tween.h"
#include "ui/mode/ModeEasy.h"
#include "ui/mode/ModeExpert.h"
#include "ui/mode/ModeHard.h"
#include "ui/mode/ModeHell.h"
#include "ui/mode/ModeInferno.h"
#include "ui/mode/ModeMaster.h"
#include "ui/mode/ModeNormal.h"
#include "ui/mode/ModeSpecial1.h"
#include "ui/mode/ModeSpecial2.h"
#include "ui/mode/ModeSpecial3.h"
#include "ui/mode/ModeVeryEasy.h"

namespace {

constexpr double kMusicVolume = 0.5;
constexpr double kMusicFadeSeconds = 0.5;
constexpr double kSlideSeconds = 1;
constexpr const char* kSlideEase = "easeOutElastic";
constexpr double kEndY = 640;

double offset() { return GameConfig::object_adjuct_position_x; }

KVRSoundHandler& sound() { return KVRSoundHandler::fnGetInstance(); }

template <class T>
std::shared_ptr<ModeBase> make() {
  return std::make_shared<T>();
}

struct ModeRow {
  int nMode;
  std::shared_ptr<ModeBase> (*fnMake)();
  const char* strScreenView;
};

// fnMakeMode looks rows up by nMode, not by position, so their order is free, but of two rows with
// the same number the first would win.
constexpr ModeRow kModes[] = {
    {1, make<ModeEasy>, "MODE_EASY"},         {2, make<ModeNormal>, "MODE_NORMAL"},
    {3, make<ModeHard>, "MODE_HARD"},         {4, make<ModeExpert>, "MODE_EXPERT"},
    {5, make<ModeMaster>, "MODE_MASTER"},     {6, make<ModeVeryEasy>, "MODE_VERY_EASY"},
    {7, make<ModeHell>, "MODE_HELL"},         {8, make<ModeInferno>, "MODE_INFERNO"},
    {9, make<ModeSpecial1>, "MODE_SPECIAL1"}, {10, make<ModeSpecial2>, "MODE_SPECIAL2"},
    {11, make<ModeSpecial3>, "MODE_SPECIAL3"},
};

}  // namespace

SectionBattle::SectionBattle()
    : m_bg(rt::ClipLibrary::instance().make("QX_Game_Bg")),
      m_coTime(std::make_shared<GameTime>()),
      m_coTopBar(std::make_shared<GameTopBar>()),
      m_coQuestionMark(std::make_shared<BtnQuestionMark>()),
      m_coSoundPanel(std::make_shared<SoundPanel>()),
      m_coFooterBar(std::make_shared<GameFootBar>()),
      m_coPass(std::make_shared<GamePassPanel>()),
      m_coHowToPlay(std::make_shared<HowToPlayPanel>()),
      m_coGainCoinPanel(std::make_shared<GainCoinPanel>()) {
  if (!m_quiz) rt::trace("SectionBattle: built without a current record; the screen has no stage to play");
  // fnInit goes first: the board is added to m_modeSp, whose depth among the other children is
  // settled there.
  fnInit();
  fnSelectMode();
  KVRMusicHandler& music = KVRMusicHandler::fnGetInstance();
  if (!music.m_bIsPlaying) music.fnSelectMusic(musicConfig::GAME_MUSIC, kMusicVolume);
}

// Mode 7 skips six rows, sets strScreenView to MODE_HELL and returns a new ModeHell. Mode 0 or 12
// matches no row and gives an empty name and null, which the caller has to check.
std::shared_ptr<ModeBase> SectionBattle::fnMakeMode(int nMode, std::string& strScreenView) {
  for (const ModeRow& row : kModes) {
    if (row.nMode != nMode) continue;
    strScreenView = row.strScreenView;
    return row.fnMake();
  }
  strScreenView.clear();
  return nullptr;
}

// The put calls set the drawing order, later children over earlier ones, so the panels must stay
// after the board and bars. Positions here are design values; fnResize adds the centring offset.
void SectionBattle::fnInit() {
  const auto put = [this](const std::shared_ptr<rt::Node>& child, double x, double y) {
    child->setX(x);
    child->setY(y);
    addChild(child);
  };
  put(m_bg, 0, 0);
  put(m_coTime, kTimeX, kTimeY);
  put(m_coTopBar, 0, 0);
  put(m_modeSp, 0, 0);
  put(m_coQuestionMark, kQuestionMarkX, kQuestionMarkY);
  put(m_coSoundPanel, kSoundPanelX, kSoundPanelY);
  put(m_coHintPanel, 0, 0);
  put(m_coFooterBar, 0, BannerRuler::is90DPHeight() ? kFooterBarDenseY : kFooterBarY);
  put(m_mcWrong, kWrongX, kWrongY);
  LanguageLayer::fnShow(*m_mcWrong);
  m_mcWrong->setVisible(false);
  m_mcWrong->setMouseEnabled(false);
  put(m_coPass, 0, 0);
  m_coPass->setVisible(false);
  put(m_coHowToPlay, 0, 0);
  m_coHowToPlay->setVisible(false);
  put(m_coGainCoinPanel, kPanelX, 0);
  m_coRatePanel->setX(kPanelX);

  const rt::Handler<rt::Event&> router(this, &SectionBattle::fnQXEventHandler);
  m_coTopBar->addEventListener(QXEvent::QX_EVENT, router);
  m_coFooterBar->addEventListener(QXEvent::QX_EVENT, router);
  m_coHintPanel->addEventListener(QXEvent::QX_EVENT, router);
  m_coQuestionMark->addEventListener(QXEvent::QX_EVENT, router);

  if (GameConfig::first_sign_in) {
    fnShowHowToPlayPanel(*m_coHowToPlay);
    GameConfig::first_sign_in = false;
  }
}

// Leaves m_coMode null when there is no record or no board for its mode; the event handler and
// fnExit test for that.
void SectionBattle::fnSelectMode() {
  if (!m_quiz) return;
  std::string strScreenView;
  m_coMode = fnMakeMode(static_cast<int>(m_quiz->nMode()), strScreenView);
  if (!m_coMode) {
    rt::tracef("SectionBattle: no board for mode ", m_quiz->nMode(), "; the stage shows no board");
    return;
  }
  if (tracker) tracker->trackScreenView(strScreenView);
  m_modeSp->addChild(m_coMode);
  m_coMode->addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &SectionBattle::fnQXEventHandler));
}

// --- Routing ---

void SectionBattle::fnQXEventHandler(rt::Event& event) {
  // Other event classes give null here and are dropped. Back and how-to-play are tested ahead of
  // the pass check, so they still work after a pass and on a screen with no board.
  const auto* qx = dynamic_cast<const QXEvent*>(&event);
  if (!qx) return;
  const std::string& detail = qx->detail();
  if (detail == QXEvent::QX_BACK_EVENT) {
    KVRGameEvent previous(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
    dispatchEvent(previous);
  } else if (detail == QXEvent::QX_SHOW_HOW_TO_PLAY) {
    fnShowHowToPlayPanel(*m_coHowToPlay);
  } else if (!m_bPassed && m_coMode) {
    // After the pass the stage takes no more play: a late reveal end, digits, marks, hints and cell
    // taps are all ignored.
    fnRoutePlayEvent(*qx);
  }
}

// --- Hints ---

void SectionBattle::fnStartClock() { m_coTime->fnTimeStart(); }

void SectionBattle::fnHoldClock(bool bHeld) { m_coTime->fnTimeHold(bHeld); }

void SectionBattle::fnHintYesEventHandler() {
  // The cell the hint goes to; with none left nothing is sold.
  if (!m_coMode->fnGetSelectHintPosition()) return;
  // Read before the sale, because fnSetHintCoinConsumeValue moves on to the next price; the
  // tracker reports the amount paid.
  const int nPrice = m_coFooterBar->fnGetHintCoint();
  const int nCoins = GameConfig::coinRecord.m_nCoinAmount();
  // With a price of 30, 30 coins give 0 and the hint is sold; 29 give -1 and the get-coins panel
  // opens instead.
  if (nCoins - nPrice < 0) {
    m_coGainCoinPanel->fnDisplayPanel();
    return;
  }
  // The coins, the next price and the hinted cell (and a pass it may make) are one saved step.
  LocalSaver::instance().inOneStep([&] {
    // The argument is a change to the balance, not a new total. If the hint completes the board,
    // the step opened by fnStagePass joins this one, so payment and award are kept or lost
    // together.
    GameConfig::coinRecord.m_nCoinAmount(-nPrice);
    m_coFooterBar->fnSetHintCoinConsumeValue();
    m_coMode->fnHintNumber();
  });
  if (tracker) tracker->trackEvent("Game", "Hint Use", "Coins :" + std::to_string(nPrice), nPrice);
}

// --- Pass ---

void SectionBattle::fnStagePass() {
  // Every save of the pass is one step: the award, the time, the cells and the hint price reset,
  // the raised record and the rating prompt's first note.
  LocalSaver::instance().inOneStep([this] { fnPassSequence(); });
}

void SectionBattle::fnPassSequence() {
  // Set before anything else, so a play event raised by the calls below no longer gets past
  // fnQXEventHandler.
  m_bPassed = true;
  fnSetInput(*m_modeSp, false);
  fnSetFooterBarInput(false);
  fnSetInput(*m_coHintPanel, false);
  KVRMusicHandler::fnGetInstance().fnFadeOut(kMusicFadeSeconds);
  m_coPass->fnGamePass();
  m_coTime->fnGamePass();
  m_coMode->fnGamePass();
  m_coFooterBar->fnGamePass();
  m_coPass->addEventListener(rt::PointerEvent::kClick, fnNextStageHandler());
  m_coPass->setVisible(true);
  m_coPass->setX(m_coPass->width() + offset());
  m_coPass->setY(kPassY);
  m_coPass->setAlpha(0);
  const int nIndex = static_cast<int>(m_quiz->nIndex());
  // Unlike the coin call, this setter takes the new value. Passing index 7 with the record at 7
  // raises it to 8; replaying index 3 leaves it alone, so a replay can't lower the record.
  if (nIndex >= GameConfig::stageRecord.m_nPassedStage()) GameConfig::stageRecord.m_nPassedStage(nIndex + 1);
  rt::Tween::to(m_coPass, kSlideSeconds, {.x = kPanelX + offset(), .alpha = 1}, kSlideEase);
  sound().fnEmbeddedSoundResult();
  fnDisplayRatePanel();
}

// --- Hand-over ---

rt::Node& SectionBattle::fnFooterBarNode() { return *m_coFooterBar; }

const std::shared_ptr<rt::Node> SectionBattle::fnPassNode() { return m_coPass; }

// Runs only while the screen stands: fnExit ends the slide's completion (back during the slide-out).
void SectionBattle::fnPassHideFinish() {
  // After index 24 this asks for 25; a null answer means there is no further stage, and the end
  // panel is shown.
  const auto next = QuizDB::fnGetInstance().fnGetQuiz(static_cast<int>(m_quiz->nIndex()) + 1);
  if (next) {
    // Must precede the dispatch: the next stage screen needs its record in place when it is built.
    GameConfig::stage_quiz = next;
    KVRGameEvent nextSection(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
    dispatchEvent(nextSection);
    return;
  }
  m_coGameEnd = std::make_shared<GameEnd>();
  m_coGameEnd->setX(kPanelX);
  m_coGameEnd->setY(0);
  addChild(m_coGameEnd);
  m_coGameEnd->setAlpha(0);
  m_coGameEnd->setX(m_coGameEnd->x() + offset());
  m_coGameEnd->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionBattle::fnStageEnd));
  sound().fnEmbeddedSoundCheer();
  rt::Tween::to(m_coGameEnd, kSlideSeconds, {.y = kEndY, .alpha = 1}, kSlideEase);
}

void SectionBattle::fnStageEnd(rt::Event&) {
  // Removed first, so a second tap on the end panel can't run this again and send another section
  // change.
  m_coGameEnd->removeEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionBattle::fnStageEnd));
  if (tracker) tracker->trackEvent("Game", "Stage End", "Mode :" + std::to_string(m_quiz->nMode()) + " Stage End");
  sound().fnEmbeddedSoundButton();
  m_coMode->fnDestory();
  GameConfig::stage_quiz = nullptr;
  KVRGameEvent previous(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
  dispatchEvent(previous);
}

// --- Section hooks ---

void SectionBattle::fnResize() {
  m_coTopBar->fnResize();
  // Each x below comes from its design value, not from the current x, so repeated calls don't add
  // up: an offset of 40 gives kTimeX + 40 however often this runs.
  const double x = offset();
  m_coTime->setX(kTimeX + x);
  m_modeSp->setX(x);
  m_coQuestionMark->setX(kQuestionMarkX + x);
  m_coSoundPanel->setX(kSoundPanelX + x);
  m_coFooterBar->setX(x);
  m_mcWrong->setX(kWrongX + x);
  m_coHowToPlay->setX(x);
  m_coGainCoinPanel->setX(kPanelX + x);
  m_coRatePanel->setX(kPanelX + x);
}

void SectionBattle::fnActiveApplication() {
  m_coTime->fnTimeResume();
  m_coFooterBar->fnActiveApplication();
  m_coGainCoinPanel->fnActiveApplication();
}

void SectionBattle::fnDeactiveApplication() { m_coTime->fnTimePause(); }

void SectionBattle::fnExit() {
  KVRSectionBase::fnExit();
  if (m_coMode) m_coMode->fnDestory();
  m_coTime->fnDestory();
  m_coTopBar->fnDestory();
  m_coFooterBar->fnDestory();
  // m_coGameEnd stays null unless the end panel was shown, hence the test. A tween left running
  // could still move its node or report its end after the screen was left.
  for (const auto& node : {std::static_pointer_cast<rt::Node>(m_mcWrong), std::static_pointer_cast<rt::Node>(m_coPass),
                           std::static_pointer_cast<rt::Node>(m_coGameEnd)})
    if (node) rt::Tween::killTweensOf(node);
  revokeRegistrations();
  removeChildren();
}
