#pragma once
// What the single-player and the tournament stage screens share: the board's holder, the hint
// confirmation and its placement, the wrong-answer clip and its sequence, the rating prompt and the
// pass panel's tap that hands over to the next stage. A screen supplies its foot bar, its pass
// panel and what follows the pass panel's slide-out.
#include <memory>

#include "base/KVRSectionBase.h"
#include "base/ModeBase.h"
#include "db/Quiz.h"
#include "event/QXEvent.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Handler.h"
#include "ui/GameHintPanel.h"
#include "ui/HowToPlayPanel.h"
#include "ui/RatePanel.h"

class StageSectionBase : public KVRSectionBase {
 public:
  // Design places of the children the screen moves.
  static constexpr double kTimeX = 520, kTimeY = 100;
  static constexpr double kQuestionMarkX = 190, kQuestionMarkY = 105;
  static constexpr double kSoundPanelX = 30, kSoundPanelY = 105;
  static constexpr double kFooterBarY = 950, kFooterBarDenseY = 900;
  static constexpr double kWrongX = 360, kWrongY = 800;
  static constexpr double kPanelX = 360;
  static constexpr double kPassY = 800;

 protected:
  StageSectionBase();

  // The screen's foot bar and pass panel.
  virtual rt::Node& fnFooterBarNode() = 0;
  virtual const std::shared_ptr<rt::Node> fnPassNode() = 0;
  // After the pass panel has slid out.
  virtual void fnPassHideFinish() = 0;
  // The stage's clock starts (the board's reveal has ended).
  virtual void fnStartClock() = 0;
  // The stage's clock stands still (held) or goes on from its figure (let go).
  virtual void fnHoldClock(bool bHeld) = 0;
  // The hint confirmation's yes; the pass of the board.
  virtual void fnHintYesEventHandler() = 0;
  virtual void fnStagePass() = 0;

  // Routes a play action of the board, the foot bar or the hint confirmation: the reveal's end,
  // a cell selected, a digit, a mark, delete, a hint asked for or confirmed, and the board's
  // verdict. The screen calls it only while the stage is in play.
  void fnRoutePlayEvent(const QXEvent& event);

  // Shows how-to-play; the stage's clock stands still until the panel has closed.
  void fnShowHowToPlayPanel(HowToPlayPanel& panel);
  void fnHowToPlayClosed();
  void fnShowHintPanel();
  void fnChangeHintPanelPosition();
  void fnPlaceHintPanel(double x, double y);
  void fnStageNotPass();
  void fnWrongShowFinish();
  void fnWrongHideFinish();
  void fnDisplayRatePanel();
  void fnNextStage(rt::Event& event);
  // The pass panel's tap, as fnNextStage takes it.
  rt::Handler<rt::Event&> fnNextStageHandler();
  // Switches touch input of a whole child (it and everything in it) on or off.
  static void fnSetInput(rt::Node& node, bool bOn);
  // Switches the foot bar's controls on or off. Switched off, the bar still takes the taps that fall
  // on it, its open scratch pad and prompts over the board included, and none of its parts answers
  // them: nothing beneath it gets them either.
  void fnSetFooterBarInput(bool bOn);

  std::shared_ptr<rt::Container> m_modeSp;
  std::shared_ptr<GameHintPanel> m_coHintPanel;
  std::shared_ptr<rt::Clip> m_mcWrong;
  std::shared_ptr<RatePanel> m_coRatePanel;
  std::shared_ptr<ModeBase> m_coMode;

  std::shared_ptr<const Quiz> m_quiz;  // the record played, kept when back drops the current one

  bool m_bPassed = false;       // the pass sequence has run
  bool m_bHandingOver = false;  // the pass panel has had its tap
};
