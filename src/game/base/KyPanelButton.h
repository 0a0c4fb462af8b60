#pragma once
// A named button inside a drawn panel: found among the clip's children, made a kit button, and
// heard on tap when a handler is given. A clip without it is traced in the owner's name and gives
// none, so the panel works on without that button.
#include <memory>
#include <string_view>

#include "runtime/display/Clip.h"
#include "runtime/event/Event.h"
#include "runtime/event/Handler.h"

class KyPanelButton {
 public:
  KyPanelButton() = delete;

  static std::shared_ptr<rt::Clip> fnWire(const rt::Clip& mc, std::string_view strName, std::string_view strOwner,
                                          rt::Handler<rt::Event&> onClick = {});
};
