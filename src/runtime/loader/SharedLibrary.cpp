#include "runtime/loader/SharedLibrary.h"

#include <dlfcn.h>

#include "runtime/trace/Trace.h"

namespace rt {

std::optional<SharedLibrary> SharedLibrary::open(const char* name) {
  void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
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
