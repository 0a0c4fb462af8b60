#pragma once
// The effects compiled into the app (resource/sounds/*.ogg), found by name: "button", "number",
// "result", "cheer", "coin", "wrong", "page", "bubble", "skip".
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace rt {

class EmbeddedSounds {
 public:
  EmbeddedSounds() = delete;

  // The encoded bytes of the effect, or none for an unknown name.
  static std::optional<std::span<const std::uint8_t>> find(std::string_view name);
};

}  // namespace rt
