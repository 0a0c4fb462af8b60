/*
 * The child is looked up by name, wired without a caption and then given its tap listener. The
 * result is null when the lookup fails, so callers must test it before use.
 */
#include "base/KyPanelButton.h"

#include "base/KyDisableTextField.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"

std::shared_ptr<rt::Clip> KyPanelButton::fnWire(const rt::Clip& mc, std::string_view strName,
                                                std::string_view strOwner, rt::Handler<rt::Event&> onClick) {
  auto button = mc.childAs<rt::Clip>(strName);
  if (!button) {
    rt::tracef(strOwner, ": its clip lacks ", strName, "; the panel goes on without that button");
    return nullptr;
  }
  KyDisableTextField::fnSetButtonAndDisableAllTextField(button);
  // Without a handler the button still gets its frames and hand cursor.
  if (onClick) button->addEventListener(rt::PointerEvent::kClick, std::move(onClick));
  return button;
}
