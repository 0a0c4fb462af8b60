#pragma once
// The glyph between two cells: an operator (codes 1 to 4) or an equals sign (5 after a row, 6 under a
// column).
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class Operator : public rt::Container {
 public:
  Operator();

  // Codes 1 to 6 show that glyph; any other code leaves the glyph as it was.
  void fnSetOperator(int code);

 private:
  std::shared_ptr<rt::Clip> m_mcCube;      // a cell background, kept hidden
  std::shared_ptr<rt::Clip> m_mcOperator;  // QX_Operator
};
