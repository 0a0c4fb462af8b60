/*
 * Wiring puts four pointer listeners on a clip, and each reaction finds its clip through the
 * event's current target and then that clip's KyButtonRecord. A disabled clip drops out there;
 * otherwise fnShowFrame() changes the frame and restores the caption. Roll-over and tooltip
 * notices leave through one static channel instead of the clip, so a listener there hears every
 * button wired by this class.
 */
#include "base/KyButtonState.h"

#include "base/KyButtonRecord.h"
#include "event/KyButtonStateEvent.h"
#include "runtime/display/TextField.h"
#include "runtime/input/PointerEvent.h"

namespace {

rt::Clip* clipOf(const rt::Event& e) { return dynamic_cast<rt::Clip*>(e.currentTarget()); }

// The lock is only a flag in the record: the pointer listeners stay attached, so enabling a clip
// again needs no new wiring.
void setState(const std::shared_ptr<rt::Clip>& mc, bool hand, bool disable, int frame) {
  if (!mc) return;
  mc->setButtonMode(hand);
  KyButtonRecord::of(*mc).disable = disable;
  mc->gotoAndStop(frame);
}

}  // namespace

void KyButtonState::fnSetMcState(const std::shared_ptr<rt::Clip>& mc, const std::string& strTooltip) {
  if (!mc) return;
  auto& record = KyButtonRecord::of(*mc);
  record.tipstr = strTooltip;
  mc->setButtonMode(true);
  mc->gotoAndStop(1);
  record.disable = false;
  listen(*mc, rt::PointerEvent::kMouseDown, &KyButtonState::fnMouseDown);
  listen(*mc, rt::PointerEvent::kMouseUp, &KyButtonState::fnMouseUp);
  listen(*mc, rt::PointerEvent::kMouseOver, &KyButtonState::fnMouseOver);
  listen(*mc, rt::PointerEvent::kMouseOut, &KyButtonState::fnMouseOut);
  mc->setMouseChildren(false);
}

void KyButtonState::listen(rt::Clip& mc, const char* type, void (KyButtonState::*reaction)(rt::Event&)) {
  // The clip's listener list is what keeps the behaviour object: no owner has to hold it.
  std::shared_ptr<KyButtonState> keep = weak_from_this().lock();
  // The copy of keep inside the closure lets a caller drop a freshly made KyButtonState at once,
  // as KyDisableTextField does. When no shared_ptr owns the object, keep is null and the closure
  // works through the plain this pointer.
  mc.addEventListener(type, rt::Handler<rt::Event&>(this, type, [this, keep, reaction](rt::Event& e) {
                        (this->*reaction)(e);
                      }));
}

void KyButtonState::fnEnableMcState(const std::shared_ptr<rt::Clip>& mc) { setState(mc, true, false, 1); }
void KyButtonState::fnDisableMcState(const std::shared_ptr<rt::Clip>& mc) { setState(mc, false, true, 1); }
void KyButtonState::fnDisableAndDarkMcState(const std::shared_ptr<rt::Clip>& mc) { setState(mc, false, true, 4); }

void KyButtonState::fnShowFrame(rt::Clip& mc, int frame) {
  mc.gotoAndStop(frame);
  const std::string& tip = KyButtonRecord::of(mc).tipstr;
  if (tip.empty()) return;
  // Only direct children are visited, so a text field nested in an inner clip keeps its drawn
  // text.
  for (const auto& child : mc.children()) {
    if (auto* field = dynamic_cast<rt::TextField*>(child.get())) {
      field->setText(tip);
      field->setSelectable(false);
    }
  }
}

void KyButtonState::fnMouseDown(rt::Event& e) {
  rt::Clip* mc = clipOf(e);
  if (!mc || KyButtonRecord::of(*mc).disable) return;
  fnShowFrame(*mc, 3);
}

void KyButtonState::fnMouseUp(rt::Event& e) {
  rt::Clip* mc = clipOf(e);
  if (!mc || KyButtonRecord::of(*mc).disable) return;
  fnShowFrame(*mc, 2);
}

void KyButtonState::fnMouseOver(rt::Event& e) {
  rt::Clip* mc = clipOf(e);
  if (!mc) return;
  const auto& record = KyButtonRecord::of(*mc);
  if (record.disable) return;
  // A ticked clip keeps its frame but still announces the roll-over; a disabled one has already
  // returned and announces nothing.
  if (!record.seled) {
    fnShowFrame(*mc, 2);
  }
  KyButtonStateEvent notice(KyButtonStateEvent::BUTTON_EVENT_ROLLOVER_EVENT);
  channel().dispatchEvent(notice);
}

void KyButtonState::fnMouseOut(rt::Event& e) {
  rt::Clip* mc = clipOf(e);
  if (!mc) return;
  const auto& record = KyButtonRecord::of(*mc);
  if (record.disable || record.seled) return;
  fnShowFrame(*mc, 1);
}

rt::EventDispatcher& KyButtonState::channel() {
  // Made on first use, so a listener can be added before any button has been wired.
  static const std::shared_ptr<rt::EventDispatcher> shared = std::make_shared<rt::EventDispatcher>();
  return *shared;
}

void KyButtonState::addMyEventListener(const std::string& type, rt::Handler<rt::Event&> listener) {
  channel().addEventListener(type, std::move(listener));
}

void KyButtonState::removeMyEventListener(const std::string& type, const rt::Handler<rt::Event&>& listener) {
  channel().removeEventListener(type, listener);
}

void KyButtonState::dispatchMyEvent(const std::string& tipstr, double X, double Y) {
  // The notice lives on this stack frame, so a listener must copy what it needs and not keep its
  // address.
  KyButtonStateEvent notice(KyButtonStateEvent::BUTTON_EVENT_DISPLAY_TOOPTIP);
  notice.m_strMsg = tipstr;
  notice.m_nX = X;
  notice.m_nY = Y;
  channel().dispatchEvent(notice);
}
