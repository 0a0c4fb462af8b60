#pragma once
// The mode board's tournament cube: its drawn face made a kit button; no number, badge or lock. Its owner listens for its taps.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class BtnTournament : public rt::Container {
 public:
  BtnTournament();

 private:
  std::shared_ptr<rt::Clip> m_mc;
};
