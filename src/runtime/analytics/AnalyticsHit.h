#pragma once
// One thing sent to analytics: a screen view by name, or an event of category, action and an
// optional label and value, for one tracking account.
#include <cstdint>
#include <optional>
#include <string>

namespace rt {

struct AnalyticsHit {
  enum class Kind { ScreenView, Event };

  Kind kind = Kind::Event;
  std::string trackingId;
  std::string name;  // the screen's name (screen view) or the category (event)
  std::string action;
  std::optional<std::string> label;
  std::optional<std::int64_t> value;

  bool operator==(const AnalyticsHit&) const = default;
};

}  // namespace rt
