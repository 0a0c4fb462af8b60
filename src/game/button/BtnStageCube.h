#pragma once
// One stage of the lobby: the drawn face `QX_Btn_Stage_Cube` made a four-frame button and, above it,
// the stage number in lobby digits, centred on the face. A locked cube shows the face's dark frame
// without its number and no longer reacts to press and release; taps still reach the cube.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class BtnStageCube : public rt::Container {
 public:
  // A cube for stage `nValue` (1-based, its position in the quiz set).
  explicit BtnStageCube(int nValue);

  void fnLockStage();

  // The stage number; the lobby reads it on a tap.
  int m_nNumber;

 private:
  std::shared_ptr<rt::Clip> m_mcFace;
  std::shared_ptr<rt::Container> m_spNumber;
};
