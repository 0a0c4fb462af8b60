/*
 * Declares the byte arrays and sizes that are linked in from generated code, and finds them by
 * name in a small table. A result is a view of that static data, so nothing is copied and it stays
 * valid while the program runs.
 */
#include "runtime/audio/EmbeddedSounds.h"

#include <array>
#include <cstddef>

// Written by kv_embed from resource/sounds (see this folder's CMakeLists.txt).
#define KV_SOUND(n)                              \
  extern const unsigned char kv_sound_##n[];    \
  extern const std::size_t kv_sound_##n##_size;
// A sound needs an entry here and in kSounds below; without the second, find() does not know it.
KV_SOUND(button)
KV_SOUND(number)
KV_SOUND(result)
KV_SOUND(cheer)
KV_SOUND(coin)
KV_SOUND(wrong)
KV_SOUND(page)
KV_SOUND(bubble)
KV_SOUND(skip)
#undef KV_SOUND

namespace rt {

namespace {
struct Entry {
  std::string_view name;
  const unsigned char* data;
  const std::size_t* size;
};

#define KV_SOUND(n) Entry{#n, kv_sound_##n, &kv_sound_##n##_size}
const std::array kSounds{KV_SOUND(button), KV_SOUND(number), KV_SOUND(result), KV_SOUND(cheer), KV_SOUND(coin),
                         KV_SOUND(wrong),  KV_SOUND(page),   KV_SOUND(bubble), KV_SOUND(skip)};
#undef KV_SOUND
}  // namespace

std::optional<std::span<const std::uint8_t>> EmbeddedSounds::find(std::string_view name) {
  for (const Entry& e : kSounds) {
    if (e.name == name) return std::span<const std::uint8_t>(e.data, *e.size);
  }
  return std::nullopt;
}

}  // namespace rt
