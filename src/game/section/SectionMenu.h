#pragma once
// The mode board, section "SECTION_MENU": 24 cells four to a row holding the eleven mode cubes,
// the tournament cube and inert placeholders, under the top bar (back, coins), the sound toggles
// and, for Chinese languages, the more-games button. A tap on an open mode stores its stage count,
// sets the mode and its quiz set in GameConfig, posts a visit log to the game server and moves on
// to the lobby; a locked mode opens the unlock panel (the get-coins panel when the coins fall
// short); the tournament cube moves on to "SECTION_TOURNAMENT". Section moves are "GAME_EVENT"s
// raised on the section.
#include <memory>

#include "base/KVRSectionBase.h"
#include "button/BtnMoreGame.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "ui/GainCoinPanel.h"
#include "ui/MenuTopBar.h"
#include "ui/SoundPanel.h"
#include "ui/UnlockPanel.h"

class SectionMenu : public KVRSectionBase {
 public:
  SectionMenu();

  // Every moving child at its design x plus the centring offset of this moment.
  void fnResize() override;
  // The base teardown, the top bar's coin counter off the bus, then every child removed.
  void fnExit() override;
  // Pays a reward pending from the get-coins panel's video.
  void fnActiveApplication() override;

  // Board layout: the first column's x, the gap between cells, the first row's top (lower on
  // screens of more than 720 dots per inch).
  static constexpr double kBoardX = 50;
  static constexpr double kCellGap = 20;
  static constexpr double kBoardTop = 180;
  static constexpr double kBoardTopDense = 200;

 private:
  void fnBuildBoard();
  void fnModeClick(rt::Event& e);
  void fnTournamentClick(rt::Event& e);
  void fnQXEventHandler(rt::Event& e);
  // Posts the visit of mode nMode to the game server, without waiting for or reading the reply.
  static void fnPostVisitLog(int nMode);

  std::shared_ptr<rt::Clip> m_mcBg;
  std::shared_ptr<MenuTopBar> m_coTopBar;
  std::shared_ptr<rt::Container> m_coBoard;
  std::shared_ptr<SoundPanel> m_coSoundPanel;
  std::shared_ptr<BtnMoreGame> m_coMoreGame;
  std::shared_ptr<rt::Clip> m_mcCommingSoon;
  std::shared_ptr<UnlockPanel> m_coUnlockPanel;
  std::shared_ptr<GainCoinPanel> m_coGainCoinPanel;
};
