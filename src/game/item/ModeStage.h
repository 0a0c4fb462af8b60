#pragma once
// The stage badge of the stage screen's top bar: the mode's drawn label `QX_Game_Mode` (frame n
// names mode n) followed by the stage number in three `QX_Number_Stage` glyphs. Built from
// GameConfig once: with a current record, label and number; with only a mode, the label alone;
// with neither, nothing.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class ModeStage : public rt::Container {
 public:
  ModeStage();

 private:
  // Three digits with leading zeros, or the first three of a longer number.
  void fnSetStageNumber(unsigned nIndex);

  std::shared_ptr<rt::Clip> m_mcMode;
  std::shared_ptr<rt::Container> m_spNumber;
};
