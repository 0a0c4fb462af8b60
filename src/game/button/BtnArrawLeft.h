#pragma once
// The lobby's previous-page arrow: the drawn clip `QX_Arraw_Left` made a four-frame button. The
// lobby listens for its taps.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class BtnArrawLeft : public rt::Container {
 public:
  BtnArrawLeft();

 private:
  std::shared_ptr<rt::Clip> m_mc;
};
