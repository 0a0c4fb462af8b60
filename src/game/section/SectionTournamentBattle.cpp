/*
 * Plays one stage of a drawn run: it puts up the board for the current record, takes its
 * children's events through one router and, after the pass, moves on to the next stage or shows
 * the end panel. The constructor lays out the children and then chooses the board; m_coMode stays
 * null when there is no record, configuration or matching board, which is why other methods test
 * it. fnStagePass shuts off play, sends the uploads and slides the pass panel in, and
 * fnPassHideFinish later decides how the run goes on. The stage list, cursor and time are read
 * from TournamentStageHandler rather than held here, so they carry over between stages.
 */
#include "section/SectionTournamentBattle.h"

#include <cstdint>
#include <variant>

#include "GameConfig.h"
#include "conf/musicConfig.h"
#include "event/KVRGameEvent.h"
#include "event/QXEvent.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "handler/TournamentPendingResults.h"
#include "handler/TournamentRequests.h"
#include "handler/TournamentSettingHandler.h"
#include "handler/TournamentStageHandler.h"
#include "lib/LanguageLayer.h"
#include "module/TournamentLeaderboardTime.h"
#include "orvenda/util/BannerRuler.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"
#include "runtime/tween/Tween.h"
#include "ui/mode/ModeTournamentEasy.h"
#include "ui/mode/ModeTournamentExpert.h"
#include "ui/mode/ModeTournamentHard.h"
#include "ui/mode/ModeTournamentHell.h"
#include "ui/mode/ModeTournamentMaster.h"
#include "ui/mode/ModeTournamentNormal.h"

namespace {

constexpr double kMusicVolume = 0.5;
constexpr double kMusicFadeSeconds = 0.5;
constexpr double kSlideSeconds = 1;
constexpr const char* kSlideEase = "easeOutElastic";

// Read anew at each use, so a slide that starts after a size change aims at the current centre.
double offset() { return GameConfig::object_adjuct_position_x; }

KVRSoundHandler& sound() { return KVRSoundHandler::fnGetInstance(); }

// Gives every board type a factory of one signature, so that plain function pointers fit in the
// table below. The board receives the address of the counts, not a copy, so they must exist at
// least while it is built.
template <class T>
std::shared_ptr<ModeBase> make(const TournamentRunCounts& counts) {
  return std::make_shared<T>(&counts);
}

// The boards by the mode number of their quiz set's records, in the configuration's set order.
struct TournamentModeRow {
  int nMode;
  std::shared_ptr<ModeBase> (*fnMake)(const TournamentRunCounts&);
};

// A row's position is the set index used for the configuration's counts, so rows must not be
// reordered. It cannot be worked out from the mode number, as 6 is left out: mode 5 is set 4 and
// mode 7 is set 5.
constexpr TournamentModeRow kModes[TournamentRunCounts::SET_COUNT] = {
    {1, make<ModeTournamentEasy>},   {2, make<ModeTournamentNormal>}, {3, make<ModeTournamentHard>},
    {4, make<ModeTournamentExpert>}, {5, make<ModeTournamentMaster>}, {7, make<ModeTournamentHell>},
};

}  // namespace

SectionTournamentBattle::SectionTournamentBattle()
    : m_bg(rt::ClipLibrary::instance().make("QX_Tournament_Bg")),
      m_coTime(std::make_shared<TournamentGameTime>()),
      m_coRemainingTime(std::make_shared<TournamentRemainingTime>(TournamentLeaderboardTime::left)),
      m_coWave(std::make_shared<TournamentWave>()),
      m_coTopBar(std::make_shared<TournamentTopBar>()),
      m_coQuestionMark(std::make_shared<BtnQuestionMark>()),
      m_coSoundPanel(std::make_shared<SoundPanel>()),
      m_coFooterBar(std::make_shared<TournamentFootBar>()),
      m_coPass(std::make_shared<TournamentGamePassPanel>()),
      m_coHowToPlay(std::make_shared<HowToPlayPanel>()),
      m_coAbandon(std::make_shared<AbandonPanel>()),
      m_coTimeOut(std::make_shared<TournamentTimeOutPanel>()) {
  if (!m_quiz) rt::trace("SectionTournamentBattle: built without a current record; the screen has no stage to play");
  fnInit();
  fnSelectMode();
  KVRMusicHandler& music = KVRMusicHandler::fnGetInstance();
  // Music that already plays is left alone, so it does not start over with the screen.
  if (!music.m_bIsPlaying) music.fnSelectMusic(musicConfig::GAME_MUSIC, kMusicVolume);
}

// Finds the row by mode number and reports its index through nSet: mode 7 gives set 5 and a hell
// board, while mode 6 matches no row and gives -1 with a null board. The two results go together,
// so a non-null board means a usable nSet.
std::shared_ptr<ModeBase> SectionTournamentBattle::fnMakeMode(int nMode, const TournamentRunCounts& counts, int& nSet) {
  for (int k = 0; k < TournamentRunCounts::SET_COUNT; ++k) {
    if (kModes[k].nMode != nMode) continue;
    nSet = k;
    return kModes[k].fnMake(counts);
  }
  nSet = -1;
  return nullptr;
}

void SectionTournamentBattle::fnInit() {
  // Places a child at its design position, without the centring offset that fnResize adds, and
  // puts it on top of those added before. The order of the calls below is therefore the stacking
  // order, with the panels over the board.
  const auto put = [this](const std::shared_ptr<rt::Node>& child, double x, double y) {
    child->setX(x);
    child->setY(y);
    addChild(child);
  };
  put(m_bg, 0, 0);
  put(m_coTime, kTimeX, kTimeY);
  put(m_coRemainingTime, kRemainingX, kRemainingY);
  put(m_coWave, kWaveX, kWaveY);
  put(m_coTopBar, 0, 0);
  put(m_modeSp, 0, 0);
  put(m_coQuestionMark, kQuestionMarkX, kQuestionMarkY);
  put(m_coSoundPanel, kSoundPanelX, kSoundPanelY);
  put(m_coHintPanel, 0, 0);
  put(m_coFooterBar, 0, BannerRuler::is90DPHeight() ? kFooterBarDenseY : kFooterBarY);
  put(m_mcWrong, kWrongX, kWrongY);
  LanguageLayer::fnShow(*m_mcWrong);
  m_mcWrong->setVisible(false);
  // The mark lies over the board, so it must let taps through to the cells while it shows.
  m_mcWrong->setMouseEnabled(false);
  put(m_coPass, 0, 0);
  m_coPass->setVisible(false);
  put(m_coHowToPlay, 0, 0);
  m_coHowToPlay->setVisible(false);
  put(m_coAbandon, kPanelX, 0);
  put(m_coTimeOut, kPanelX, 0);
  // Only placed here; unlike the others it is not added as a child at this point.
  m_coRatePanel->setX(kPanelX);

  // One handler serves all these senders and tells events apart by their detail alone. The board
  // is connected in fnSelectMode, once it exists, and the pass panel gets its click listener only
  // at the pass.
  const rt::Handler<rt::Event&> router(this, &SectionTournamentBattle::fnQXEventHandler);
  for (rt::Node* from : std::initializer_list<rt::Node*>{m_coTopBar.get(), m_coFooterBar.get(), m_coHintPanel.get(),
                                                         m_coQuestionMark.get(), m_coAbandon.get(), m_coTimeOut.get(),
                                                         m_coRemainingTime.get()})
    from->addEventListener(QXEvent::QX_EVENT, router);

  // The cursor has moved past this stage already: it holds the stage's number from 1.
  m_coWave->m_nCurrent(TournamentStageHandler::m_nStageIndex());
  // In a run of eight stages the first screen shows 1 of 8 and the last 8 of 8.
  m_coWave->m_nTotal(static_cast<int>(TournamentStageHandler::m_arStage().size()));

  // Set by the title screen when it makes the install's first member id. Clearing it here keeps
  // the panel from opening by itself on the following stages.
  if (GameConfig::first_sign_in) {
    fnShowHowToPlayPanel(*m_coHowToPlay);
    GameConfig::first_sign_in = false;
  }
}

void SectionTournamentBattle::fnSelectMode() {
  if (!m_quiz) return;
  const auto counts = TournamentSettingHandler::m_haspTournamentData.getValue(GameConfig::stage_mode);
  if (!counts) {
    rt::tracef("SectionTournamentBattle: no configuration of type ", GameConfig::stage_mode, "; the stage shows no board");
    return;
  }
  int nSet = -1;
  m_coMode = fnMakeMode(static_cast<int>(m_quiz->nMode()), *counts, nSet);
  if (!m_coMode) {
    rt::tracef("SectionTournamentBattle: no tournament board for mode ", m_quiz->nMode(), "; the stage shows no board");
    return;
  }
  // nSet is valid here because a board was made. The amount is kept for the battle log sent at the
  // pass.
  m_nAnswerAmount = counts->fnAnswerAmount(nSet);
  m_modeSp->addChild(m_coMode);
  m_coMode->addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &SectionTournamentBattle::fnQXEventHandler));
}

void SectionTournamentBattle::fnRaise(const char* strDetail) {
  KVRGameEvent event(KVRGameEvent::GAME_EVENT, strDetail);
  dispatchEvent(event);
}

// --- Routing ---

void SectionTournamentBattle::fnQXEventHandler(rt::Event& event) {
  const auto* qx = dynamic_cast<const QXEvent*>(&event);
  if (!qx) return;
  const std::string& detail = qx->detail();
  // The cases up to how-to-play need no board and still work after the pass, so the player can
  // leave or be told of the period's end at any moment; only the last branch is closed by
  // m_bPassed.
  if (detail == QXEvent::QX_BACK_EVENT) {
    m_coAbandon->fnDisplayPanel();
  } else if (detail == QXEvent::QX_ABANDON_YES_EVENT) {
    // The time-out panel's OK arrives with this detail too, so both ways of giving up share
    // fnAbandon.
    fnAbandon();
  } else if (detail == QXEvent::QX_TOURNAMENT_TIME_OUT) {
    m_coTimeOut->fnDisplayPanel();
  } else if (detail == QXEvent::QX_SHOW_HOW_TO_PLAY) {
    fnShowHowToPlayPanel(*m_coHowToPlay);
  } else if (!m_bPassed && m_coMode) {
    // After the pass the stage takes no more play: a late reveal end, digits, marks, hints and cell
    // taps are all ignored.
    fnRoutePlayEvent(*qx);
  }
}

// --- Run clock ---

void SectionTournamentBattle::fnStartClock() { m_coTime->fnTimeStart(); }

void SectionTournamentBattle::fnHoldClock(bool bHeld) { m_coTime->fnTimeHold(bHeld); }

// --- Hints (debug builds: only they show the hint button) ---

// A tournament hint is free: the coin total takes a change of 0, which announces itself as any
// change does, and the selected cell is revealed.
void SectionTournamentBattle::fnHintYesEventHandler() {
  GameConfig::coinRecord.m_nCoinAmount(0);
  // m_coMode is used without a test: call this only while a board stands, as the router's last
  // branch ensures for play events.
  m_coMode->fnHintNumber();
}

// --- Pass ---

void SectionTournamentBattle::fnStagePass() {
  // Set before anything else, so that an event raised by the steps below finds the stage already
  // closed to play.
  m_bPassed = true;
  fnSetInput(*m_modeSp, false);
  fnSetFooterBarInput(false);
  fnSetInput(*m_coHintPanel, false);
  KVRMusicHandler::fnGetInstance().fnFadeOut(kMusicFadeSeconds);
  // The clock is told of the pass before the uploads further down, which read the time from
  // TournamentStageHandler.
  m_coTime->fnGamePass();
  m_coPass->fnGamePass();
  m_coMode->fnGamePass();
  m_coFooterBar->fnGamePass();
  m_coPass->addEventListener(rt::PointerEvent::kClick, fnNextStageHandler());
  m_coPass->setVisible(true);
  // Starts to the right by its own width and fully transparent; a panel 700 wide with an offset of
  // 40 begins at 740. The tween below brings it to its place.
  m_coPass->setX(m_coPass->width() + offset());
  m_coPass->setY(kPassY);
  m_coPass->setAlpha(0);
  // Goes out for each stage passed, while the result follows once a run: the cursor counts from 1,
  // so of eight stages only the eighth meets the test below.
  fnUploadBattleLog();
  // The run's result goes with the pass of its last stage, so that leaving on the pass panel (the
  // period's end, back, a closed app) loses no finished run.
  if (TournamentStageHandler::m_nStageIndex() >= static_cast<int>(TournamentStageHandler::m_arStage().size()))
    fnUploadGameResult();
  rt::Tween::to(m_coPass, kSlideSeconds, {.x = kPanelX + offset(), .alpha = 1}, kSlideEase);
  sound().fnEmbeddedSoundResult();
  fnDisplayRatePanel();
}

// Needs a current record, as m_quiz is used without a test. The pass comes from play on a board,
// and fnSelectMode makes no board without a record.
void SectionTournamentBattle::fnUploadBattleLog() {
  TournamentRequests::fnUploadBattleLog(static_cast<int>(m_quiz->nMode()), TournamentStageHandler::m_nTime(),
                                        m_nAnswerAmount);
}

void SectionTournamentBattle::fnUploadGameResult() {
  // A false return means nothing was reported, and it is only logged. The completion is bound to
  // this screen, so once fnExit has revoked its registrations a late reply no longer gets here.
  if (!TournamentPendingResults::fnReport(TournamentStageHandler::m_nTime(),
                                          {this, &SectionTournamentBattle::fnResultArrived}))
    rt::tracef("SectionTournamentBattle: no leaderboard of type ", GameConfig::stage_mode, "; the run's result is not posted");
}

void SectionTournamentBattle::fnResultArrived() {
  // The reply may come before or after the end panel is made. The flag keeps an early one for
  // fnShowTournamentEnd; a late one goes straight to the panel.
  m_bResultArrived = true;
  if (m_coEnd) m_coEnd->fnShowArrived(true);
}

// --- Hand-over ---

rt::Node& SectionTournamentBattle::fnFooterBarNode() { return *m_coFooterBar; }

const std::shared_ptr<rt::Node> SectionTournamentBattle::fnPassNode() { return m_coPass; }

// Runs only while the screen stands: fnExit ends the slide's completion.
void SectionTournamentBattle::fnPassHideFinish() {
  // Asks the handler for the stage after this one; null means that the run is finished. The record
  // goes into stage_quiz before the event, so it is in place when the move is handled.
  if (const auto next = TournamentStageHandler::m_quiz()) {
    GameConfig::stage_quiz = next;
    fnRaise(KVRGameEvent::GAME_NEXT_SECTION_EVENT);
    return;
  }
  fnShowTournamentEnd();
}

void SectionTournamentBattle::fnShowTournamentEnd() {
  m_coEnd = std::make_shared<TournamentEnd>();
  // Catches up with a result that arrived while the pass panel was still showing.
  m_coEnd->fnShowArrived(m_bResultArrived);
  m_coEnd->setX(kPanelX + offset());
  m_coEnd->setY(0);
  m_coEnd->setAlpha(0);
  addChild(m_coEnd);
  m_coEnd->addEventListener(rt::PointerEvent::kClick,
                            rt::Handler<rt::Event&>(this, &SectionTournamentBattle::fnTournamentEndClick));
  sound().fnEmbeddedSoundCheer();
  rt::Tween::to(m_coEnd, kSlideSeconds, {.y = kEndY, .alpha = 1}, kSlideEase);
}

void SectionTournamentBattle::fnTournamentEndClick(rt::Event&) {
  // Removed before the event is raised, so a second tap cannot ask for the previous section twice.
  // A handler built anew from the same object and method stands for the one that was added.
  m_coEnd->removeEventListener(rt::PointerEvent::kClick,
                               rt::Handler<rt::Event&>(this, &SectionTournamentBattle::fnTournamentEndClick));
  sound().fnEmbeddedSoundButton();
  // fnExit calls this again when the screen is left, so a board's fnDestory has to bear a second
  // call.
  if (m_coMode) m_coMode->fnDestory();
  // The finished run leaves no record behind; fnAbandon, by contrast, does not touch stage_quiz.
  GameConfig::stage_quiz = nullptr;
  fnRaise(KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
}

// Back with yes, or the time-out's OK: nothing is posted and the run stays as it stands.
void SectionTournamentBattle::fnAbandon() {
  sound().fnEmbeddedSoundWrong();
  fnRaise(KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
}

// --- Section hooks ---

void SectionTournamentBattle::fnResize() {
  m_coTopBar->fnResize();
  // Every position is set as design x plus offset, never moved by a difference, so repeated calls
  // do not add up: 40 and then 0 brings each child back to its design place. The pass and end
  // panels are not moved here; they take the offset when their slides start.
  const double x = offset();
  m_coFooterBar->setX(x);
  m_modeSp->setX(x);
  m_coTime->setX(kTimeX + x);
  m_coWave->setX(kWaveX + x);
  m_mcWrong->setX(kWrongX + x);
  m_coSoundPanel->setX(kSoundPanelX + x);
  m_coRatePanel->setX(kPanelX + x);
  m_coHowToPlay->setX(x);
  m_coQuestionMark->setX(kQuestionMarkX + x);
  m_coRemainingTime->setX(kRemainingX + x);
  m_coAbandon->setX(kPanelX + x);
  m_coTimeOut->setX(kPanelX + x);
}

void SectionTournamentBattle::fnExit() {
  KVRSectionBase::fnExit();
  if (m_coMode) m_coMode->fnDestory();
  m_coTime->fnDestory();
  m_coTopBar->fnDestory();
  m_coFooterBar->fnDestory();
  m_coRemainingTime->fnDestory();
  // A slide still running would otherwise go on after the screen is left, and the pass panel's
  // completion would raise a section move or build the end panel. m_coEnd exists only once a run
  // has ended, hence the test for null.
  for (const auto& node : {std::static_pointer_cast<rt::Node>(m_mcWrong), std::static_pointer_cast<rt::Node>(m_coPass),
                           std::static_pointer_cast<rt::Node>(m_coEnd)})
    if (node) rt::Tween::killTweensOf(node);
  revokeRegistrations();
  removeChildren();
}
