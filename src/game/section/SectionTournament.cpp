/*
 * Drives the lobby as a chain of completion handlers. The constructor settles the selected type
 * and what earlier runs left, then the nickname check leads through the sign-up or the reward
 * check to fnLoadAllData. That starts two independent loads, configuration and leaderboard, each
 * answered from its handler's cache or by a request and ending in the same after-step either way.
 * The two caches, looked up by GameConfig::stage_mode, are the state that loading, Go and the
 * period's end share. Go runs its checks, takes the fee and starts a short timer, whose end draws
 * the stages and raises the move to the next section.
 */
#include "section/SectionTournament.h"

#include <algorithm>

#include "Enum/EnumLocalSave.h"
#include "Enum/EnumTournamentType.h"
#include "GameConfig.h"
#include "event/KVRGameEvent.h"
#include "event/QXEvent.h"
#include "handler/KVRSoundHandler.h"
#include "handler/TournamentLeaderboardHandler.h"
#include "handler/TournamentPendingResults.h"
#include "handler/TournamentRequests.h"
#include "handler/TournamentSettingHandler.h"
#include "handler/TournamentStageHandler.h"
#include "module/TournamentLeaderboardTime.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"

namespace {

constexpr double kCentre = 360;

// Whether a run drawn by the configuration holds at least one stage.
bool fnRunHasStage(const TournamentSettingData& setting) {
  for (int k = 0; k < TournamentRunCounts::SET_COUNT; ++k)
    if (setting.fnStageCount(k) > 0) return true;
  return false;
}

}  // namespace

SectionTournament::SectionTournament()
    : m_mcBg(rt::ClipLibrary::instance().make("QX_LeaderBoard_Bg")),
      m_coLeaderBoard(std::make_shared<TournamentLeaderboard>()),
      m_coGo(std::make_shared<BtnTournamentGo>()),
      m_mcLoadingMask(rt::ClipLibrary::instance().make("QX_Mask_Base")),
      m_coNicknamePanel(std::make_shared<NicknamePanel>()),
      m_coRewardPanel(std::make_shared<TournamentRewardPanel>()),
      m_coProgressivePanel(std::make_shared<TournamentProgressivePanel>()),
      m_coCheckNetworkPanel(std::make_shared<CheckNetworkPanel>()),
      m_coTopBar(std::make_shared<MenuTopBar>()),
      m_coGainCoinPanel(std::make_shared<GainCoinPanel>()),
      m_mcLoading(rt::ClipLibrary::instance().make("QX_Loading")) {
  // Emptied before anything below can reach fnLoadAllData, so the first load of this screen asks
  // anew instead of showing what an earlier visit left.
  TournamentSettingHandler::m_haspTournamentData.clear();
  TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();

  m_coGo->setY(kGoY);
  // Later children lie over earlier ones: the mask covers the leaderboard and Go, while the panels
  // and the top bar stay above it and usable. The loading clip comes last, over everything.
  for (const std::shared_ptr<rt::Node>& child :
       std::initializer_list<std::shared_ptr<rt::Node>>{m_mcBg, m_coLeaderBoard, m_coGo, m_mcLoadingMask,
                                                        m_coNicknamePanel, m_coRewardPanel, m_coProgressivePanel,
                                                        m_coCheckNetworkPanel, m_coTopBar, m_coGainCoinPanel, m_mcLoading})
    addChild(child);
  m_coGo->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SectionTournament::fnClickGo));
  m_coTopBar->addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &SectionTournament::fnTopBarEvent));
  m_coLeaderBoard->addEventListener(QXEvent::QX_EVENT,
                                    rt::Handler<rt::Event&>(this, &SectionTournament::fnLeaderboardEvent));
  // Registered once for the life of the screen; fnClickGo only has to start the timer.
  m_time.addCompleteHandler(rt::Handler<>(this, &SectionTournament::fnTimeComplete));

  // Comes before the reward and nickname steps, because the reward check, the caches and the
  // requests all go by stage_mode.
  fnSelectTypeByCache();
  m_mcLoading->setVisible(false);
  m_mcLoadingMask->setVisible(false);
  // What earlier runs left is settled in one saved step: the advance bonus paid, and the kept
  // results of ended periods dropped (the others are posted again).
  LocalSaver::instance().inOneStep([this] {
    m_coProgressivePanel->fnCheckReward();
    TournamentPendingResults::fnResendOpen();
  });
  fnCheckNickName();
}

void SectionTournament::fnSelectTypeByCache() {
  // A tournament type already selected is kept, so the lobby comes up again on the type last
  // shown; anything else falls back to BRONZE.
  if (!EnumTournamentType::fnIsType(GameConfig::stage_mode)) GameConfig::stage_mode = EnumTournamentType::BRONZE;
}

void SectionTournament::fnCheckNickName() {
  const auto stored = LocalSaver::instance().getValue(EnumLocalSave::NICKNAME);
  const auto* nickname = stored ? std::get_if<std::string>(&*stored) : nullptr;
  // get_if yields null for a stored value that is not text, so that case joins the first visit.
  // Both skip the reward check: the sign-up panel gets fnLoadAllData itself as its completion.
  if (!nickname) {
    if (stored) rt::trace("SectionTournament: the stored nickname is no text: the sign-up opens");
    m_coNicknamePanel->fnDisplayPanel(rt::Handler<>(this, &SectionTournament::fnLoadAllData));
    return;
  }
  GameConfig::NICKNAME = *nickname;
  fnCheckReward();
}

// Runs at build and again after every type selection, so the reward of the type now selected is
// looked at before its data is loaded.
void SectionTournament::fnCheckReward() {
  m_coRewardPanel->fnCheckReward(rt::Handler<>(this, &SectionTournament::fnLoadAllData));
}

void SectionTournament::fnLoadAllData() {
  // Stays set until fnAfterGetLeaderboardData; meanwhile fnPeriodOver empties the caches but
  // starts no second load.
  m_bLoading = true;
  // Data of an ended period never shows or starts a run: the type is asked for afresh.
  const auto board = TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(GameConfig::stage_mode);
  if (board && board->fnPeriodOver()) fnDropPeriodData();
  // The mask goes up and Go goes dead before the two getters are called: with cached data they run
  // their after-steps at once, and setting these afterwards would leave the lobby masked and Go
  // dead.
  m_mcLoadingMask->setVisible(true);
  fnSetGoLive(false);
  m_coLeaderBoard->fnInitData();
  fnGetSettingData();
  fnGetLeaderboardData();
}

void SectionTournament::fnGetSettingData() {
  if (TournamentSettingHandler::m_haspTournamentData.getValue(GameConfig::stage_mode)) {
    fnAfterGetSettingData();
    return;
  }
  TournamentSettingHandler::instance().fnGetSettingByMode(
      GameConfig::stage_mode, rt::Handler<>(this, &SectionTournament::fnAfterGetSettingData));
}

void SectionTournament::fnAfterGetSettingData() {
  // The completion carries no data, so the configuration is looked up again. Without one the fee
  // shown stays as it was, and although Go comes alive below, fnClickGo returns at once for want
  // of a setting.
  if (const auto setting = TournamentSettingHandler::m_haspTournamentData.getValue(GameConfig::stage_mode))
    m_coGo->fnSetCoinValue(setting->m_intFee);
  // Both after-steps make this call, since either load may be the last to finish.
  m_coLeaderBoard->fnSetLeaderboardData();
  fnSetGoLive(true);
}

void SectionTournament::fnGetLeaderboardData() {
  if (TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(GameConfig::stage_mode)) {
    fnAfterGetLeaderboardData();
    return;
  }
  TournamentLeaderboardHandler::instance().fnGetLeaderboardData(
      GameConfig::stage_mode, rt::Handler<>(this, &SectionTournament::fnAfterGetLeaderboardData));
}

void SectionTournament::fnAfterGetLeaderboardData() {
  // The load counts as ended here even if the configuration is still on its way; only this step
  // clears the flag.
  m_bLoading = false;
  m_coLeaderBoard->fnSetLeaderboardTime();
  m_coLeaderBoard->fnSetLeaderboardData();
  m_coLeaderBoard->fnAfeterGetServerData();
  // A leaderboard whose period is over while the next has not begun: the mask stays, the screen
  // waits and asks again as the countdown says (back stays usable).
  const bool bWaiting = TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(GameConfig::stage_mode) &&
                        TournamentLeaderboardTime::left <= 0;
  if (bWaiting) rt::trace("SectionTournament: the tournament period is over; waiting for the next one");
  // With a board and 0 s left the mask stays up; with 90 s left, or with no board at all, it comes
  // off.
  m_mcLoadingMask->setVisible(bWaiting);
}

void SectionTournament::fnDropPeriodData() {
  rt::trace("SectionTournament: the tournament period is over: every type's data is asked for afresh");
  // The whole map goes, not just the selected type's entry: types visited earlier would otherwise
  // still be served from the cache when selected again.
  TournamentSettingHandler::m_haspTournamentData.clear();
  TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
}

void SectionTournament::fnPeriodOver() {
  fnDropPeriodData();
  if (!m_bLoading) fnLoadAllData();
}

void SectionTournament::fnClickGo(rt::Event&) {
  const auto setting = TournamentSettingHandler::m_haspTournamentData.getValue(GameConfig::stage_mode);
  if (!setting) return;
  const auto board = TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(GameConfig::stage_mode);
  if (!board) return;
  const int nFee = setting->m_intFee;
  // The board's id is saved below as the tournament joined, so without one, or without a positive
  // fee, no run starts.
  if (nFee <= 0 || board->id.empty()) return;
  // A run that cannot start takes no fee: the period is over (its data is asked for afresh, under
  // the loading mask), or the run would hold no stage.
  if (TournamentLeaderboardTime::left <= 0 || board->fnPeriodOver()) {
    rt::trace("SectionTournament: Go after the period's end takes no fee");
    fnPeriodOver();
    return;
  }
  // Nor does a run the period's end would cut short: the screen waits, as at 0, for the next period.
  if (TournamentLeaderboardTime::left < kLastRunSeconds) {
    rt::tracef("SectionTournament: Go with ", TournamentLeaderboardTime::left,
               " s left in the period takes no fee; waiting for the next one");
    m_mcLoadingMask->setVisible(true);
    return;
  }
  if (!fnRunHasStage(*setting)) {
    rt::trace("SectionTournament: the configuration draws no stage: Go does nothing");
    return;
  }
  // Spending the last coin is allowed: 100 coins against a fee of 100 leave 0 and pass, while 99
  // would leave -1 and open the get-coins panel.
  if (GameConfig::coinRecord.m_nCoinAmount() - nFee < 0) {
    m_coGainCoinPanel->fnDisplayPanel();
    return;
  }
  // The fee and the tournament joined are one saved step.
  LocalSaver::instance().inOneStep([&] {
    // With an argument, m_nCoinAmount changes the total by that amount, hence the minus sign.
    GameConfig::coinRecord.m_nCoinAmount(-nFee);
    KVRSoundHandler::fnGetInstance().fnEmbeddedSoundCoin();
    m_mcLoading->setVisible(true);
    KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
    LocalSaver::instance().save(EnumTournamentType::fnRewardKey(GameConfig::stage_mode), board->id);
  });
  // The stages are drawn only when this 100 ms timer ends, which gives the loading clip a chance
  // to appear first.
  m_time.start();
  fnUploadGamePlay();
}

// Called after the fee is taken, so it reports what is left: 500 coins and a fee of 100 send 400.
void SectionTournament::fnUploadGamePlay() {
  TournamentRequests::fnUploadGamePlay(GameConfig::coinRecord.m_nCoinAmount());
}

void SectionTournament::fnTimeComplete() {
  // Looked up anew rather than kept from the tap, because the period can end within the timer's
  // 100 ms and empty the cache.
  const auto setting = TournamentSettingHandler::m_haspTournamentData.getValue(GameConfig::stage_mode);
  TournamentStageHandler::fnSetStageByMode(
      setting.get(), [handOver = rt::Handler<>(this, &SectionTournament::fnAfetrRanAllStage)] { handOver(); });
}

void SectionTournament::fnAfetrRanAllStage() {
  m_mcLoading->setVisible(false);
  // Set before the event is raised, so that whoever handles the move already finds the record of
  // the first stage.
  GameConfig::stage_quiz = TournamentStageHandler::m_quiz();
  if (!GameConfig::stage_quiz) {
    rt::trace("SectionTournament: the drawn run holds no stage: the screen stays");
    return;
  }
  KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  dispatchEvent(next);
}

void SectionTournament::fnTopBarEvent(rt::Event& e) {
  auto* qx = dynamic_cast<QXEvent*>(&e);
  if (!qx || qx->detail() != QXEvent::QX_BACK_EVENT) return;
  // Cleared before the event goes out, so its handlers no longer find a tournament type selected.
  GameConfig::stage_mode = 0;
  KVRGameEvent previous(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
  dispatchEvent(previous);
}

void SectionTournament::fnLeaderboardEvent(rt::Event& e) {
  auto* qx = dynamic_cast<QXEvent*>(&e);
  if (!qx) return;
  // stage_mode must hold the new type by the time this event arrives, since the reward check and
  // the load that follows read it from there.
  if (qx->detail() == QXEvent::QX_TOURNAMENT_TYPE_SELECT) {
    fnCheckReward();
  } else if (qx->detail() == QXEvent::QX_TOURNAMENT_TIME_OUT) {
    fnPeriodOver();
  }
}

void SectionTournament::fnSetGoLive(bool bLive) {
  // Both switches are needed: one covers the button itself, the other the parts inside it.
  m_coGo->setMouseEnabled(bLive);
  m_coGo->setMouseChildren(bLive);
}

void SectionTournament::fnResize() {
  const double offset = GameConfig::object_adjuct_position_x;
  m_coTopBar->fnResize();
  // The leaderboard is laid out from its left edge, the children below around their centre: an
  // offset of 40 puts it at 40 and them at 400.
  m_coLeaderBoard->setX(offset);
  for (const std::shared_ptr<rt::Node>& child : std::initializer_list<std::shared_ptr<rt::Node>>{
           m_coGo, m_mcLoading, m_coNicknamePanel, m_coCheckNetworkPanel, m_coRewardPanel, m_coGainCoinPanel,
           m_coProgressivePanel, m_mcLoadingMask, m_mcBg})
    child->setX(kCentre + offset);
}

void SectionTournament::fnActiveApplication() { m_coGainCoinPanel->fnActiveApplication(); }

void SectionTournament::fnExit() {
  m_coTopBar->fnDestory();
  // Leaving within 100 ms of a tap on Go must neither draw a run nor raise a section move from a
  // screen already left.
  m_time.stop();
  m_coLeaderBoard->fnDestory();
  removeChildren();
  // Nothing reaches the left screen, even while the host still holds it: a late reply fills its
  // cache only, a waiting retry of its panels is dropped, the bus no longer shows its panel.
  for (rt::Owner* owner : std::initializer_list<rt::Owner*>{this, m_coLeaderBoard.get(), m_coNicknamePanel.get(),
                                                             m_coRewardPanel.get(), m_coCheckNetworkPanel.get()})
    owner->revokeRegistrations();
}
