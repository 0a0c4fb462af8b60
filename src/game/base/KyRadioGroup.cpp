/*
 * Each item is a KyCheckBox that flips itself on a press; the group then hears the click notice
 * and sets every item again from the clicked clip's name. A press on the ticked item of a group
 * with distinct, non-empty names therefore unticks it briefly and ticks it again, leaving the
 * choice unchanged.
 */
#include "base/KyRadioGroup.h"

#include "event/KyButtonStateEvent.h"

void KyRadioGroup::fnAddItem(const std::shared_ptr<rt::Clip>& mc, const std::string& strTooltip) {
  if (!mc) return;
  auto item = std::make_unique<KyCheckBox>();
  item->fnSetMcState(mc, strTooltip);
  item->addEventListener(KyButtonStateEvent::BUTTON_EVENT_MOUSE_CLICK_EVENT,
                         rt::Handler<rt::Event&>(this, &KyRadioGroup::fnItemClick));
  m_arItems.push_back(std::move(item));
}

void KyRadioGroup::fnSetSelectName(const std::string& name) {
  m_strSelectName.clear();
  for (const auto& item : m_arItems) {
    auto mc = item->clip();
    // The test for a still empty m_strSelectName lets only the first match win: of two clips with
    // the same name, the second is unticked.
    if (mc && !name.empty() && m_strSelectName.empty() && mc->name() == name) {
      item->fnSetMcSelected();
      m_strSelectName = name;
    } else {
      item->fnSetMcUnselected();
    }
  }
}

void KyRadioGroup::fnUnSelectAnyOne() { fnSetSelectName(""); }

void KyRadioGroup::fnItemClick(rt::Event& e) {
  auto* click = dynamic_cast<KyButtonStateEvent*>(&e);
  if (!click || !click->m_obj) return;
  fnSetSelectName(click->m_obj->name());
  KyButtonStateEvent notice(KyButtonStateEvent::BUTTON_EVENT_MOUSE_CLICK_EVENT);
  notice.m_obj = click->m_obj;
  notice.m_eventArgs = m_strSelectName;
  dispatchEvent(notice);
}
