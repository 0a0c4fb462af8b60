#pragma once
// The figure at the end of a tournament run: the drawn clip `QX_Tournament_End` with the run's
// total time in digit glyphs (ItemTime), read from the run when built. The stage screen places it,
// slides it in and handles its tap.
#include <memory>

#include "item/ItemTime.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class TournamentEnd : public rt::Container {
 public:
  TournamentEnd();

 private:
  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<ItemTime> m_coTime;
};
