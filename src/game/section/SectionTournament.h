#pragma once
// The tournament lobby, "SECTION_TOURNAMENT": the type selector, the selected type's leaderboard
// and period countdown, and Go, which pays the type's entry fee and starts a drawn run. Each build
// first pays what earlier runs earned (the advance bonus, then, once a nickname is stored, the
// reward of the last tournament joined in the type), asks for a nickname on the first visit, and
// then loads the type's configuration and leaderboard. The selected type is GameConfig::stage_mode.
// When the period ends on the screen the type is loaded afresh, so the new period shows; data of an
// ended period never starts a run, and while the next period has not begun the screen waits under
// its loading mask. Go in the period's last minute takes no fee either: the screen waits the same way.
// Once left, nothing reaches it: a late reply only fills its type's cache.
#include <memory>

#include "base/KVRSectionBase.h"
#include "button/BtnTournamentGo.h"
#include "runtime/display/Clip.h"
#include "runtime/event/Event.h"
#include "runtime/time/Timer.h"
#include "ui/CheckNetworkPanel.h"
#include "ui/GainCoinPanel.h"
#include "ui/MenuTopBar.h"
#include "ui/NicknamePanel.h"
#include "ui/TournamentLeaderboard.h"
#include "ui/TournamentProgressivePanel.h"
#include "ui/TournamentRewardPanel.h"

class SectionTournament : public KVRSectionBase {
 public:
  SectionTournament();

  void fnResize() override;
  void fnActiveApplication() override;
  void fnExit() override;

  // Where Go stands (its top, centred at x 360 plus the offset).
  static constexpr double kGoY = 1060;
  // The fewest seconds left in the period with which Go starts a run.
  static constexpr int kLastRunSeconds = 60;

 private:
  void fnSelectTypeByCache();
  void fnCheckNickName();
  void fnCheckReward();
  void fnLoadAllData();
  void fnGetSettingData();
  void fnAfterGetSettingData();
  void fnGetLeaderboardData();
  void fnAfterGetLeaderboardData();
  void fnClickGo(rt::Event& e);
  void fnUploadGamePlay();
  void fnTimeComplete();
  void fnAfetrRanAllStage();
  void fnTopBarEvent(rt::Event& e);
  void fnLeaderboardEvent(rt::Event& e);
  void fnSetGoLive(bool bLive);
  // The period has ended (the countdown reached 0, or Go found its data of an ended period): every
  // type's cached data is dropped and the selected type is loaded afresh, unless a load is under way.
  void fnPeriodOver();
  void fnDropPeriodData();

  std::shared_ptr<rt::Clip> m_mcBg;
  std::shared_ptr<TournamentLeaderboard> m_coLeaderBoard;
  std::shared_ptr<BtnTournamentGo> m_coGo;
  std::shared_ptr<rt::Clip> m_mcLoadingMask;
  std::shared_ptr<NicknamePanel> m_coNicknamePanel;
  std::shared_ptr<TournamentRewardPanel> m_coRewardPanel;
  std::shared_ptr<TournamentProgressivePanel> m_coProgressivePanel;
  std::shared_ptr<CheckNetworkPanel> m_coCheckNetworkPanel;
  std::shared_ptr<MenuTopBar> m_coTopBar;
  std::shared_ptr<GainCoinPanel> m_coGainCoinPanel;
  std::shared_ptr<rt::Clip> m_mcLoading;
  rt::Timer m_time{100, 1};
  bool m_bLoading = false;  // from a load's start to its leaderboard step
};
