#pragma once
// A one-of-many group of check boxes: a click ticks that item and unticks the others, and the group
// raises BUTTON_EVENT_MOUSE_CLICK_EVENT on itself with the item's name in the argument slot.
#include <memory>
#include <string>
#include <vector>

#include "base/KyCheckBox.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"

class KyRadioGroup : public rt::EventDispatcher, public rt::Owner {
 public:
  // Adds the clip as an item of the group (a null clip adds nothing).
  void fnAddItem(const std::shared_ptr<rt::Clip>& mc, const std::string& strTooltip = "");
  // The name of the ticked item; "" when none is.
  const std::string& fnGetSelectName() const { return m_strSelectName; }
  // Ticks the item of that name and unticks the others (an unknown name unticks them all).
  void fnSetSelectName(const std::string& name);
  void fnUnSelectAnyOne();

 private:
  void fnItemClick(rt::Event& e);

  std::vector<std::unique_ptr<KyCheckBox>> m_arItems;
  std::string m_strSelectName;
};
