#pragma once
// Test helper: listens on a dispatcher for the given event types and records each event heard as
// its detail (its type when it has none), followed by a text argument when one is set.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "event/KyBasicEvent.h"
#include "runtime/event/EventDispatcher.h"

class NoticeEar : public rt::Owner {
 public:
  NoticeEar(rt::EventDispatcher& on, const std::vector<std::string>& types) {
    for (const auto& t : types) on.addEventListener(t, rt::Handler<rt::Event&>(this, &NoticeEar::onEvent));
  }
  bool heardOf(const std::string& what) const { return std::find(heard.begin(), heard.end(), what) != heard.end(); }

  std::vector<std::string> heard;

 private:
  void onEvent(rt::Event& e) {
    const auto* event = dynamic_cast<KyBasicEvent*>(&e);
    if (!event || event->detail().empty()) {
      heard.push_back(e.type());
      return;
    }
    const auto* arg = std::get_if<std::string>(&event->m_eventArgs);
    heard.push_back(event->detail() + (arg ? " " + *arg : ""));
  }
};
