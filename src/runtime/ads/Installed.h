#pragma once
// The process's one service of kind T: the one installed, else a Default made on first use.
// Platform stand-ins use it so that tests can put a double in place.
#include <memory>
#include <utility>

namespace rt {

template <class T, class Default = T>
class Installed {
 public:
  static std::shared_ptr<T> current() {
    auto& s = slot();
    if (!s) s = std::make_shared<Default>();
    return s;
  }
  // None puts the default back (made again on the next use).
  static void install(std::shared_ptr<T> service) { slot() = std::move(service); }

 private:
  static std::shared_ptr<T>& slot() {
    static std::shared_ptr<T> s;
    return s;
  }
};

}  // namespace rt
