#pragma once
// The row of the three tournament-type buttons (btn_bronze, btn_silver, btn_gold of
// QX_Btn_Tournament_Type). The selected type is GameConfig::stage_mode itself: its button shows
// frame 3, the others frame 1. A tap on another type selects it for the whole app, makes the row
// deaf until fnAfeterGetServerData and raises "QX_EVENT" "QX_TOURNAMENT_TYPE_SELECT" on itself. The
// buttons play no sound.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class TournamentTypeGroup : public rt::Container, public rt::Owner {
 public:
  TournamentTypeGroup();

  // The row takes taps again.
  void fnAfeterGetServerData();
  // Whether the row takes taps.
  bool fnIsLive() const { return m_mc->mouseEnabled(); }

 private:
  void fnSelectTypeByCache();
  void fnClickBronze(rt::Event& e);
  void fnClickSilver(rt::Event& e);
  void fnClickGold(rt::Event& e);
  void fnSelect(int nMode);
  void fnSetLive(bool bLive);

  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<rt::Clip> m_mcBronze;
  std::shared_ptr<rt::Clip> m_mcSilver;
  std::shared_ptr<rt::Clip> m_mcGold;
};
