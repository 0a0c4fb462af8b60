#include "base/KyButtonRecord.h"

#include <memory>
#include <unordered_map>

namespace {

struct Entry {
  std::weak_ptr<const rt::EventDispatcher> clip;
  KyButtonRecord record;
};

std::unordered_map<const rt::Node*, Entry>& records() {
  static std::unordered_map<const rt::Node*, Entry> map;
  return map;
}

}  // namespace

KyButtonRecord& KyButtonRecord::of(const rt::Node& clip) {
  auto& map = records();
  static std::size_t pruneAt = 64;
  if (map.size() >= pruneAt) {
    std::erase_if(map, [](const auto& kv) { return kv.second.clip.expired(); });
    pruneAt = std::max<std::size_t>(64, map.size() * 2);
  }
  Entry& e = map[&clip];
  // A record left by a clip that is gone (its address now used by another) starts over.
  auto alive = e.clip.lock();
  if (!alive || alive.get() != &clip) e = Entry{clip.weak_from_this(), {}};
  return e.record;
}
