#pragma once
// The back arrow of every top bar: the drawn button `QX_Btn_Back` with the four button frames. The
// bar that holds it listens for its taps.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class BtnBack : public rt::Container {
 public:
  BtnBack();

 private:
  std::shared_ptr<rt::Clip> m_mc;
};
