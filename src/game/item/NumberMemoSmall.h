#pragma once
// The pencil-mark set of a blank cell: ten small digits, each shown while its mark is on.
#include <memory>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

class NumberMemoSmall : public rt::Container {
 public:
  // Every mark off.
  NumberMemoSmall();

  // Turns mark v (0 to 9) on; a mark already on stays on; any other v changes nothing.
  void fnSetValue(int v);
  // Turns every mark off.
  void fnDelNumber();
  // The marks that are on, lowest first.
  std::vector<int> fnGetValues() const;

 private:
  std::shared_ptr<rt::Clip> m_mcMemo;           // QX_Number_Memo_Small
  std::vector<std::shared_ptr<rt::Node>> m_arMark;  // its children n0 .. n9 (null where missing)
};
