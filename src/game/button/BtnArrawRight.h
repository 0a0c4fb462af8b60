#pragma once
// The stage lobby's next-page arrow: the drawn arrow made a kit button. Its owner listens for its taps.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class BtnArrawRight : public rt::Container {
 public:
  BtnArrawRight();

 private:
  std::shared_ptr<rt::Clip> m_mc;
};
