#pragma once
// Small builders for the display tests: named nodes and the names of a container's children.
#include <memory>
#include <string>

#include "runtime/display/Container.h"

template <class T = rt::Container>
std::shared_ptr<T> named(const std::string& name) {
  auto n = std::make_shared<T>();
  n->setName(name);
  return n;
}

// "a,b,c", bottom to top.
inline std::string childNames(const rt::Container& c) {
  std::string s;
  for (const auto& child : c.children()) s += (s.empty() ? "" : ",") + child->name();
  return s;
}
