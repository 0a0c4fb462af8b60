#pragma once
// The reward of the last tournament joined in the selected type. fnCheckReward asks the server for
// it with the tournament id stored for the type ("REWARD_BRONZE_DATE" and so on); a code-200 reply
// shows the place, coins and points over the panel's mask, with the type badge, pays the coins to
// the coin total and the points to the tournament score, and plays the cheer. The check then calls
// back, whatever the reply; a failed request first waits for the check-network panel's OK and runs
// the whole check again. OK closes the panel. Nothing of a request reaches the panel once it is gone.
#include <memory>
#include <optional>

#include "item/NumberFontText.h"
#include "item/TournamentModeStage.h"
#include "module/TournamentReward.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Handler.h"
#include "runtime/event/Owner.h"

class TournamentRewardPanel : public rt::Container, public rt::Owner {
 public:
  TournamentRewardPanel();

  // Runs the reward check of GameConfig::stage_mode; callFn runs once when it is over.
  void fnCheckReward(rt::Handler<> callFn);

  static constexpr double kPanelY = 330;

 private:
  void fnReply(std::optional<TournamentReward> reward);
  void fnTimeOut();
  void fnReconectServer(rt::Event& e);
  void fnOkClick(rt::Event& e);
  void fnShowReward(bool bShow);

  std::shared_ptr<rt::Clip> m_mcMask;
  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<TournamentModeStage> m_coModeStage;
  NumberFontText m_txtRank;
  NumberFontText m_txtCoin;
  NumberFontText m_txtPoint;
  rt::Handler<> m_callFn;
};
