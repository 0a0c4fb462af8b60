#pragma once
// The more-games button of the mode board: a tap opens the store page of the maker's sibling app
// (GameConfig::RANFLE8_ID). It plays no sound.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class BtnMoreGame : public rt::Container, public rt::Owner {
 public:
  BtnMoreGame();

 private:
  void fnMoreGameClick(rt::Event& e);

  std::shared_ptr<rt::Clip> m_mc;
};
