#pragma once
// The single-player stage screen, "SECTION_BATTLE": one stage of GameConfig::stage_quiz from the
// board's reveal to the pass and on to the next stage. It composes the board of the record's mode,
// the stage clock, the top and foot bars, the help button, the mute toggles, the hint confirmation,
// the wrong-answer clip, the pass panel, how-to-play, the get-coins panel and the rating prompt; it
// routes their "QX_EVENT"s, sells hints for coins and runs the wrong-answer and pass sequences.
// Next is a fresh stage screen for the next record; previous is the stage lobby. The current record
// must be set before it is built.
#include <memory>
#include <string>

#include "base/ModeBase.h"
#include "base/StageSectionBase.h"
#include "button/BtnQuestionMark.h"
#include "db/Quiz.h"
#include "item/GameTime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "ui/GainCoinPanel.h"
#include "ui/GameEnd.h"
#include "ui/GameFootBar.h"
#include "ui/GamePassPanel.h"
#include "ui/GameTopBar.h"
#include "ui/HowToPlayPanel.h"
#include "ui/SoundPanel.h"

class SectionBattle : public StageSectionBase {
 public:
  SectionBattle();

  // Every moving child at its design x plus the centring offset of this moment.
  void fnResize() override;
  // Stops the board's reveal, the clock, the bars' registrations and every tween of the screen;
  // their completions and the children's listeners end here.
  void fnExit() override;
  // The clock resumes (not after a pass); the foot bar and the get-coins panel pay a pending
  // time-away reward.
  void fnActiveApplication() override;
  // The clock pauses.
  void fnDeactiveApplication() override;

  // The board of a record's mode number (1 to 11) and its screen view; none for another number.
  static std::shared_ptr<ModeBase> fnMakeMode(int nMode, std::string& strScreenView);

 private:
  void fnInit();
  void fnSelectMode();
  void fnQXEventHandler(rt::Event& event);
  void fnStartClock() override;
  void fnHoldClock(bool bHeld) override;
  void fnHintYesEventHandler() override;
  void fnStagePass() override;
  void fnPassSequence();
  rt::Node& fnFooterBarNode() override;
  const std::shared_ptr<rt::Node> fnPassNode() override;
  void fnPassHideFinish() override;
  void fnStageEnd(rt::Event& event);

  std::shared_ptr<rt::Clip> m_bg;
  std::shared_ptr<GameTime> m_coTime;
  std::shared_ptr<GameTopBar> m_coTopBar;
  std::shared_ptr<BtnQuestionMark> m_coQuestionMark;
  std::shared_ptr<SoundPanel> m_coSoundPanel;
  std::shared_ptr<GameFootBar> m_coFooterBar;
  std::shared_ptr<GamePassPanel> m_coPass;
  std::shared_ptr<HowToPlayPanel> m_coHowToPlay;
  std::shared_ptr<GainCoinPanel> m_coGainCoinPanel;
  std::shared_ptr<GameEnd> m_coGameEnd;
};
