#pragma once
// The tournament stage screen, "SECTION_TOURNAMENT_BATTLE": one stage of the run in play
// (TournamentStageHandler), built for GameConfig::stage_quiz. It composes the tournament board of
// the record's quiz set with the type's revealed cells, the run clock, the period countdown, the
// stage counter, the top and foot bars, the help button, the mute toggles, the hint confirmation
// (debug builds), the wrong-answer clip and its four panels: pass, run end, abandon and time-out.
// Each pass posts a battle log; the pass of the run's last stage posts the run's result then, once.
// The run clock counts play only: it stands still while how-to-play is open, and nothing else pauses
// it or the countdown, the background and the other panels included.
// Next is a fresh stage screen for the next stage; previous is the tournament screen.
#include <memory>
#include <string>

#include "base/ModeBase.h"
#include "base/StageSectionBase.h"
#include "button/BtnQuestionMark.h"
#include "db/Quiz.h"
#include "item/TournamentGameTime.h"
#include "item/TournamentRemainingTime.h"
#include "item/TournamentWave.h"
#include "module/TournamentRunCounts.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "ui/AbandonPanel.h"
#include "ui/HowToPlayPanel.h"
#include "ui/SoundPanel.h"
#include "ui/TournamentEnd.h"
#include "ui/TournamentFootBar.h"
#include "ui/TournamentGamePassPanel.h"
#include "ui/TournamentTimeOutPanel.h"
#include "ui/TournamentTopBar.h"

class SectionTournamentBattle : public StageSectionBase {
 public:
  SectionTournamentBattle();

  // Every moving child at its design x plus the centring offset of this moment.
  void fnResize() override;
  // Stops the board's reveal, both clocks, the bars' registrations and every tween of the screen;
  // their completions and the children's listeners end here.
  void fnExit() override;
  // The app's focus pauses nothing in a run.
  void fnActiveApplication() override {}
  void fnDeactiveApplication() override {}

  // The tournament board of a record's mode number (1, 2, 3, 4, 5, 7) and its quiz set's index in
  // the configuration (Easy 0 ... Hell 5); none for another number.
  static std::shared_ptr<ModeBase> fnMakeMode(int nMode, const TournamentRunCounts& counts, int& nSet);

  // The revealed-cell count of the board's set; 0 without a board.
  int m_nAnswerAmount = 0;

  // Design places of the children only this screen moves; the shared ones are StageSectionBase's.
  static constexpr double kRemainingX = 366, kRemainingY = 175;
  static constexpr double kWaveX = 350, kWaveY = 100;
  static constexpr double kEndY = 640;

 private:
  void fnInit();
  void fnSelectMode();
  void fnQXEventHandler(rt::Event& event);
  void fnStartClock() override;
  void fnHoldClock(bool bHeld) override;
  void fnHintYesEventHandler() override;
  void fnStagePass() override;
  void fnUploadBattleLog();
  void fnUploadGameResult();
  // The server has taken the run's result: the run-end figure says the time counts.
  void fnResultArrived();
  rt::Node& fnFooterBarNode() override;
  const std::shared_ptr<rt::Node> fnPassNode() override;
  void fnPassHideFinish() override;
  void fnShowTournamentEnd();
  void fnTournamentEndClick(rt::Event& event);
  void fnAbandon();
  void fnRaise(const char* strDetail);

  std::shared_ptr<rt::Clip> m_bg;
  std::shared_ptr<TournamentGameTime> m_coTime;
  std::shared_ptr<TournamentRemainingTime> m_coRemainingTime;
  std::shared_ptr<TournamentWave> m_coWave;
  std::shared_ptr<TournamentTopBar> m_coTopBar;
  std::shared_ptr<BtnQuestionMark> m_coQuestionMark;
  std::shared_ptr<SoundPanel> m_coSoundPanel;
  std::shared_ptr<TournamentFootBar> m_coFooterBar;
  std::shared_ptr<TournamentGamePassPanel> m_coPass;
  std::shared_ptr<HowToPlayPanel> m_coHowToPlay;
  std::shared_ptr<AbandonPanel> m_coAbandon;
  std::shared_ptr<TournamentTimeOutPanel> m_coTimeOut;
  std::shared_ptr<TournamentEnd> m_coEnd;
  bool m_bResultArrived = false;  // the run's result has been answered with code 200
};
