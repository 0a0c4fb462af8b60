/*
 * A press flips the tick and then reports it with a click notice. Tick and lock are stored in the
 * clip's KyButtonRecord, so other code that has just the clip sees the same state. The pointer
 * handlers start from live(), which makes a disabled or vanished clip ignore input and raise no
 * notices. fnSetMcSelected() and fnSetMcUnselected() skip that check, so code can still change the
 * tick of a disabled box.
 */
#include "base/KyCheckBox.h"

#include "base/KyButtonRecord.h"
#include "base/KyButtonState.h"
#include "event/KyButtonStateEvent.h"
#include "runtime/input/PointerEvent.h"

void KyCheckBox::fnSetMcState(const std::shared_ptr<rt::Clip>& mc, const std::string& strTooltip) {
  if (!mc) return;
  m_mc = mc;
  auto& record = KyButtonRecord::of(*mc);
  record.tipstr = strTooltip;
  record.disable = false;
  record.seled = false;
  mc->setButtonMode(true);
  mc->gotoAndStop(1);
  mc->setMouseChildren(false);
  mc->addEventListener(rt::PointerEvent::kMouseDown, rt::Handler<rt::Event&>(this, &KyCheckBox::fnMouseDown));
  mc->addEventListener(rt::PointerEvent::kMouseUp, rt::Handler<rt::Event&>(this, &KyCheckBox::fnMouseUp));
  mc->addEventListener(rt::PointerEvent::kMouseOver, rt::Handler<rt::Event&>(this, &KyCheckBox::fnMouseOver));
  mc->addEventListener(rt::PointerEvent::kMouseOut, rt::Handler<rt::Event&>(this, &KyCheckBox::fnMouseOut));
  mc->addEventListener(rt::PointerEvent::kMouseMove, rt::Handler<rt::Event&>(this, &KyCheckBox::fnMouseMove));
}

// Enabling and disabling leave the frame alone, unlike KyButtonState's versions, so a ticked box
// stays on frame 3 through both.
void KyCheckBox::fnEnableMcState() {
  if (auto mc = m_mc.lock()) {
    mc->setButtonMode(true);
    KyButtonRecord::of(*mc).disable = false;
  }
}

void KyCheckBox::fnDisableMcState() {
  if (auto mc = m_mc.lock()) {
    mc->setButtonMode(false);
    KyButtonRecord::of(*mc).disable = true;
  }
}

void KyCheckBox::fnSetMcSelected() {
  if (auto mc = m_mc.lock()) {
    KyButtonRecord::of(*mc).seled = true;
    KyButtonState::fnShowFrame(*mc, 3);
  }
}

void KyCheckBox::fnSetMcUnselected() {
  if (auto mc = m_mc.lock()) {
    KyButtonRecord::of(*mc).seled = false;
    KyButtonState::fnShowFrame(*mc, 1);
  }
}

// A clip that no longer exists counts as not ticked.
bool KyCheckBox::selected() const {
  auto mc = m_mc.lock();
  return mc && KyButtonRecord::of(*mc).seled;
}

// The returned shared_ptr also keeps the clip alive while a handler and its listeners run.
std::shared_ptr<rt::Clip> KyCheckBox::live() const {
  auto mc = m_mc.lock();
  if (!mc || KyButtonRecord::of(*mc).disable) return nullptr;
  return mc;
}

void KyCheckBox::notify(const char* type, const std::shared_ptr<rt::Clip>& mc) {
  KyButtonStateEvent notice(type);
  notice.m_obj = mc;
  dispatchEvent(notice);
}

void KyCheckBox::fnMouseDown(rt::Event&) {
  auto mc = live();
  if (!mc) return;
  // The flip comes before the notice, so a listener that asks selected() gets the new state.
  // Pressing an unticked box shows frame 3, and the release keeps it; pressing a ticked one shows
  // frame 1, and the release then shows 2.
  if (KyButtonRecord::of(*mc).seled)
    fnSetMcUnselected();
  else
    fnSetMcSelected();
  notify(KyButtonStateEvent::BUTTON_EVENT_MOUSE_CLICK_EVENT, mc);
}

void KyCheckBox::showUnlessTicked(rt::Clip& mc, int frame) {
  if (!KyButtonRecord::of(mc).seled) KyButtonState::fnShowFrame(mc, frame);
}

void KyCheckBox::fnMouseUp(rt::Event&) {
  if (auto mc = live()) showUnlessTicked(*mc, 2);
}

void KyCheckBox::fnMouseOver(rt::Event&) {
  if (auto mc = live()) {
    showUnlessTicked(*mc, 2);
    notify(KyButtonStateEvent::BUTTON_EVENT_ROLLOVER_EVENT, mc);
  }
}

void KyCheckBox::fnMouseOut(rt::Event&) {
  if (auto mc = live()) notify(KyButtonStateEvent::BUTTON_EVENT_REMOVE_TOOPTIP, mc);
}

void KyCheckBox::fnMouseMove(rt::Event& e) {
  auto mc = live();
  auto* pointer = dynamic_cast<rt::PointerEvent*>(&e);
  if (!mc || !pointer) return;
  KyButtonStateEvent notice(KyButtonStateEvent::BUTTON_EVENT_DISPLAY_TOOPTIP);
  notice.m_obj = mc;
  notice.m_strMsg = KyButtonRecord::of(*mc).tipstr;
  notice.m_nX = pointer->stageX();
  // The tooltip is placed one clip height below the pointer: at stage y 300 over a clip 40 high,
  // the notice carries 340.
  notice.m_nY = pointer->stageY() + mc->height();
  dispatchEvent(notice);
}
