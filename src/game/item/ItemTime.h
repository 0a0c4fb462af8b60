#pragma once
// A number of seconds drawn as MM:SS in QX_Number_Time glyphs (the run-end figure): the row starts
// at (90, -110), 4 units between glyphs.
#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class ItemTime : public rt::Container {
 public:
  ItemTime() = default;

  // Draws `value` seconds in the MM:SS form, in place of any row drawn before.
  void fnTimeSeconds(int value);

 private:
  std::vector<std::shared_ptr<rt::Clip>> m_arGlyph;
};
