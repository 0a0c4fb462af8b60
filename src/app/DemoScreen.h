#pragma once
// The screen shown first until the title screen exists: a few drawn clips and the mute toggles, with
// English and Chinese texts, laid out in the 720 x 1280 design and centred by the host's fitting;
// it starts the music. The back key (Escape) opens the host's quit dialog.
#include <memory>

#include "base/KVRSectionBase.h"

class DemoScreen : public KVRSectionBase {
 public:
  DemoScreen();

  void fnResize() override;
  void fnExit() override;

 private:
  std::shared_ptr<rt::Container> m_coDesign;  // everything that follows the centring
};
