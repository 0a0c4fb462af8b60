#pragma once
// Nine keys for the digits 1 to 9 in two rows: 1 to 4 at y 15 from x 100 + (w + 9) (the row's first
// slot stays free for the foot bar's pad toggle), 5 to 9 one key height and 18 units lower from x 130,
// keys 9 units apart. A tap plays the button effect and raises on the keypad a bubbling "QX_EVENT"
// whose detail the keypad kind names and whose argument is the key's digit.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "button/BtnNumberBase.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class NumberKeypadBase : public rt::Container, public rt::Owner {
 public:
  using MakeKey = std::function<std::shared_ptr<BtnNumberBase>(int nValue)>;

  NumberKeypadBase(std::string strDetail, const MakeKey& fnMakeKey);

  // The key of digit 1 to 9.
  const std::shared_ptr<BtnNumberBase>& fnGetKey(int nValue) const { return m_arKey.at(nValue - 1); }

 private:
  void fnClickEventHandler(rt::Event& e);

  std::string m_strDetail;
  std::vector<std::shared_ptr<BtnNumberBase>> m_arKey;
};
