#pragma once
// A shared library opened while the program runs (dlopen) and kept to the end of the process: for
// the libraries whose loading with the program, and with everything they depend on, would hold up
// its start.
#include <optional>

namespace rt {

class SharedLibrary {
 public:
  // Opens the library `name` (a soname, "libcurl.so.4"); nothing, traced, when it cannot be loaded.
  static std::optional<SharedLibrary> open(const char* name);

  // Sets `function` to the library's `symbol`; false, traced, when the library has no such symbol.
  template <class F>
  bool find(const char* symbol, F& function) const {
    function = reinterpret_cast<F>(address(symbol));
    return function != nullptr;
  }

 private:
  SharedLibrary(void* handle, const char* name) : handle_(handle), name_(name) {}
  void* address(const char* symbol) const;

  void* handle_;
  const char* name_;
};

}  // namespace rt
