#include "runtime/loader/SharedLibrary.h"

#include <dlfcn.h>

#include "runtime/trace/Trace.h"

namespace rt {

namespace {
// The library's references are looked up in its own dependencies first (RTLD_DEEPBIND): otherwise
// each of its thousands goes through every library the program already has open, which doubles the
// time a load takes. The sanitizers replace functions for the whole process and cannot allow that.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kBinding = 0;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
constexpr int kBinding = 0;
#else
constexpr int kBinding = RTLD_DEEPBIND;
#endif
#else
constexpr int kBinding = RTLD_DEEPBIND;
#endif
}  // namespace

std::optional<SharedLibrary> SharedLibrary::open(const char* name) {
  void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL | kBinding);
  if (!handle) {
    tracef("loader: cannot load ", name, " (", dlerror(), ")");
    return std::nullopt;
  }
  return SharedLibrary(handle, name);
}

void* SharedLibrary::address(const char* symbol) const {
  void* found = dlsym(handle_, symbol);
  if (!found) tracef("loader: ", name_, " has no ", symbol);
  return found;
}

}  // namespace rt
