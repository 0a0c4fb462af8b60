#pragma once
// The notice after the pass of a mode's last stage: the drawn button `QX_Game_End` in the device
// language's layer. The stage screen places it, slides it in and handles its tap.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class GameEnd : public rt::Container {
 public:
  GameEnd();

 private:
  std::shared_ptr<rt::Clip> m_mc;
};
