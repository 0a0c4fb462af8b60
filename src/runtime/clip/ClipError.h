#pragma once
// A fault in a clip file, with where it is; the loader traces it and leaves the faulty part out.
#include <stdexcept>
#include <string>

namespace rt {

class ClipError : public std::runtime_error {
 public:
  explicit ClipError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rt
