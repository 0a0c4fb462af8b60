#pragma once
// The top bar of the stage lobby. It is the mode board's bar: backdrop, back button and the coin
// counter at (450, 10), placed and torn down the same way.
#include "ui/MenuTopBar.h"

class LobbyTopBar : public MenuTopBar {
 public:
  LobbyTopBar() = default;
};
