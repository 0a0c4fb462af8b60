#pragma once
// One notice of an ad client: handlers added once each (same owner and operation), removed by
// identity, and called in order when the client raises it. A handler whose owner is gone is skipped.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/event/Handler.h"

namespace rt {

template <class... Args>
class AdNotice {
 public:
  // Throws the client's error when the client refuses listeners.
  void add(Handler<Args...> h) {
    if (!m_refusal.empty()) throw std::runtime_error(m_refusal);
    addHandlerOnce(m_handlers, std::move(h));
  }
  // A client that can take no listeners (a test double plays one) refuses every add with `reason`.
  void refuseAdds(std::string reason) { m_refusal = std::move(reason); }
  void remove(const Handler<Args...>& h) { std::erase(m_handlers, h); }
  // Takes out every handler of the owner.
  void removeAll(const Owner& owner) {
    std::erase_if(m_handlers, [&](const Handler<Args...>& h) { return h.owner() == &owner; });
  }
  std::size_t size() const { return m_handlers.size(); }

  // Runs the handlers as they stand when it starts.
  void raise(Args... args) const {
    const std::vector<Handler<Args...>> now = m_handlers;
    for (const auto& h : now) h(args...);
  }

 private:
  std::vector<Handler<Args...>> m_handlers;
  std::string m_refusal;
};

}  // namespace rt
