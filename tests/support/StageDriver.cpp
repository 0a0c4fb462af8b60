/*
 * Looks nodes up breadth-first by name path, picks a stage point at which the pointer's target
 * belongs to the node, and taps there through the host. Lookup and tapping share isShown as the
 * test for what a player could see, while the text listing applies the same conditions on its way
 * down the tree.
 */
#include "StageDriver.h"

#include <deque>

#include "runtime/display/Container.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace {

// `from` itself is never matched. With shownOnly set, an invisible child is dropped together with
// everything under it.
std::shared_ptr<rt::Node> nearestNamed(const rt::Node& from, std::string_view name, bool shownOnly) {
  std::deque<const rt::Container*> queue;
  if (auto* c = dynamic_cast<const rt::Container*>(&from)) queue.push_back(c);
  while (!queue.empty()) {
    const rt::Container* c = queue.front();
    queue.pop_front();
    for (const auto& child : c->children()) {
      if (shownOnly && !child->visible()) continue;
      if (child->name() == name && (!shownOnly || StageDriver::isShown(*child))) return child;
      if (auto* sub = dynamic_cast<const rt::Container*>(child.get())) queue.push_back(sub);
    }
  }
  return nullptr;
}

// A target above the node counts only if `p` hits the node itself, since the node's bounds may
// also hold points where just the ancestor's drawing is hit.
bool reaches(const rt::Node& target, const rt::Node& node, rt::Point p) {
  if (&target == &node) return true;
  if (auto* c = dynamic_cast<const rt::Container*>(&node); c && c->contains(target)) return true;
  auto* t = dynamic_cast<const rt::Container*>(&target);
  return t && t->contains(node) && node.hitTestPoint(p);
}

}  // namespace

std::shared_ptr<rt::Node> StageDriver::find(const rt::Node& from, std::string_view path) {
  std::shared_ptr<rt::Node> at;
  const rt::Node* base = &from;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    at = nearestNamed(*base, name, true);
    if (!at) at = nearestNamed(*base, name, false);
    if (!at) return nullptr;
    // The match is final: if this node lacks the next name, the search fails even when another
    // node of the same name has it.
    base = at.get();
  }
  return at;
}

std::shared_ptr<rt::Node> StageDriver::find(std::string_view path) const { return find(host_.stage(), path); }

bool StageDriver::tap(std::string_view path) {
  auto node = find(path);
  return node && tap(*node);
}

bool StageDriver::tap(const rt::Node& node) {
  const auto p = tapPoint(node);
  if (!p) return false;
  host_.tap(p->x, p->y);
  return true;
}

std::optional<rt::Point> StageDriver::tapPoint(const rt::Node& node) const {
  if (!isShown(node)) return std::nullopt;
  rt::Stage& stage = host_.stage();
  const rt::Rect b = node.getBounds(&stage);
  // The centre first, then a grid over the node's bounds.
  constexpr int kSteps = 12;
  for (int i = -1; i <= kSteps * kSteps; ++i) {
    // -1 gives the centre; 13 gives column 1 of row 1, so 1.5 / 12 = 0.125 of the width and of the
    // height.
    const double fx = i < 0 ? 0.5 : (i % kSteps + 0.5) / kSteps;
    const double fy = i < 0 ? 0.5 : (i / kSteps + 0.5) / kSteps;
    const rt::Point p{b.x + fx * b.width, b.y + fy * b.height};
    if (p.x < 0 || p.y < 0 || p.x >= stage.stageWidth() || p.y >= stage.stageHeight()) continue;
    auto target = host_.pointer().targetAt(p);
    if (target && reaches(*target, node, p)) return p;
  }
  return std::nullopt;
}

void StageDriver::tapDesign(double x, double y, double scale, double offsetX, double offsetY) {
  host_.tap((x + offsetX) * scale, (y + offsetY) * scale);
}

std::vector<std::string> StageDriver::textsShown() const {
  std::vector<std::string> texts;
  const auto walk = [&](const auto& self, const rt::Node& n) -> void {
    // Returning here leaves out the whole subtree, so a child needs no look back at its ancestors.
    if (!n.visible() || n.alpha() <= 0 || n.scaleX() == 0 || n.scaleY() == 0 || n.isMask()) return;
    if (auto* t = dynamic_cast<const rt::TextField*>(&n); t && !t->text().empty()) texts.push_back(t->text());
    if (auto* c = dynamic_cast<const rt::Container*>(&n))
      for (const auto& child : c->children()) self(self, *child);
  };
  walk(walk, host_.stage());
  return texts;
}

bool StageDriver::isShown(const rt::Node& node) {
  // A detached node could pass the ancestor checks below, so it is ruled out first.
  if (!node.stage()) return false;
  for (const rt::Node* n = &node; n; n = n->parent()) {
    if (!n->visible() || n->alpha() <= 0 || n->scaleX() == 0 || n->scaleY() == 0 || n->isMask()) return false;
  }
  return true;
}
