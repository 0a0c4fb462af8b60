#pragma once
// Finding things in the app's tree: the nodes of a type under a node and the section on show.
#include <memory>
#include <vector>

#include "QuizCube.h"
#include "base/KVRSectionBase.h"
#include "runtime/display/Container.h"
#include "support/StageDriver.h"

// Every node of type T under `from`, in paint order.
template <class T>
std::vector<std::shared_ptr<T>> nodesOf(const rt::Node& from) {
  std::vector<std::shared_ptr<T>> out;
  const auto* container = dynamic_cast<const rt::Container*>(&from);
  if (!container) return out;
  for (const auto& child : container->children()) {
    if (auto t = std::dynamic_pointer_cast<T>(child)) out.push_back(t);
    auto below = nodesOf<T>(*child);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

// The section the app shows, or none.
inline std::shared_ptr<rt::Node> currentSection(const std::shared_ptr<QuizCube>& app) {
  if (!app || !app->fnGetHost()) return nullptr;
  for (const auto& child : app->fnGetHost()->children()) {
    const auto* group = dynamic_cast<const rt::Container*>(child.get());
    if (!group) continue;
    for (const auto& section : group->children())
      if (std::dynamic_pointer_cast<KVRSectionBase>(section)) return section;
  }
  return nullptr;
}

// A visible node of type T under `from` (none without one), as StageDriver sees it.
template <class T>
std::shared_ptr<T> shownIn(const std::shared_ptr<rt::Node>& from) {
  if (!from) return nullptr;
  for (const auto& node : nodesOf<T>(*from))
    if (StageDriver::isShown(*node)) return node;
  return nullptr;
}
