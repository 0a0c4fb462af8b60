#pragma once
// The upper part of the tournament screen: the drawn list QX_LeaderBoard_Data_List (layers EN and
// TW), the type selector, ten rows for the top of the selected type's leaderboard and one for the
// player's own standing, and the period countdown (left_time, HH:MM:SS in the number font). It shows
// what the two caches hold for GameConfig::stage_mode when the screen tells it to, and raises
// "QX_EVENT" "QX_TOURNAMENT_TYPE_SELECT" on itself each time the selector does. The countdown, once
// started, never stops by itself: it counts on below 0 (showing zeros) and writes every value back
// to TournamentLeaderboardTime::left. When it reaches 0, and every kPeriodAskSeconds below, it
// raises "QX_EVENT" "QX_TOURNAMENT_TIME_OUT" on itself: the period is over.
#include <memory>
#include <vector>

#include "item/NumberFontText.h"
#include "itemrender/LeaderboardBestItemrenderer.h"
#include "itemrender/LeaderboardItemRenderer.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Timer.h"
#include "ui/TournamentTypeGroup.h"

class TournamentLeaderboard : public rt::Container, public rt::Owner {
 public:
  TournamentLeaderboard();

  // New rows showing "-" everywhere; filled at once when the selected type's leaderboard is cached
  // with rows.
  void fnInitData();
  // Fills the rows from the selected type's leaderboard and reward table; nothing unless both are
  // cached. Filling twice gives the same rows.
  void fnSetLeaderboardData();
  // Takes the period's seconds left and shows them; starts the tick unless it runs (a running tick
  // keeps its phase).
  void fnSetLeaderboardTime();
  // The selector takes taps again.
  void fnAfeterGetServerData();
  // Removes the rows and stops the countdown.
  void fnDestory();

  const std::shared_ptr<TournamentTypeGroup>& fnTypeGroup() const { return m_coTypeGroup; }

  // How often, in seconds below 0, the countdown says again that the period is over.
  static constexpr int kPeriodAskSeconds = 10;

  static constexpr int kTopRows = 10;
  // Where the rows stand in the view, and their spacing.
  static constexpr double kRowsX = 30;
  static constexpr double kRowsY = 352;
  static constexpr double kRowStep = 52.5;
  static constexpr double kOwnRowGap = 26;

 private:
  void fnTypeSelect(rt::Event& e);
  void fnTimerHandler();
  void fnShowTime();

  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<TournamentTypeGroup> m_coTypeGroup;
  std::shared_ptr<rt::Container> m_spRows;
  std::vector<std::shared_ptr<LeaderboardItemRenderer>> m_arRows;
  std::shared_ptr<LeaderboardBestItemrenderer> m_coBest;
  NumberFontText m_txtTime;
  int m_nTime = 0;
  rt::Timer m_timer{1000, 0};
};
