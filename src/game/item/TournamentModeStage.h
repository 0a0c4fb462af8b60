#pragma once
// The tournament type badge: QX_Tournament_Mode, whose frames 1, 2 and 3 name bronze, silver and
// gold, with the text layers EN and TW.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class TournamentModeStage : public rt::Container {
 public:
  TournamentModeStage();

  // The frame of the selected type (GameConfig::stage_mode 101 to 103; another value keeps the
  // frame) and the layer of the device language.
  void fnSetMode();

 private:
  std::shared_ptr<rt::Clip> m_mc;
};
