/*
 * Keeps the tree's links in agreement: a node in children_ has this container as parent_, and a
 * shown subtree carries the stage pointer. Adding from outside and removing end in insert() and
 * erase(), which let StageLink notify the subtree. Notices run listener code that may change the
 * tree, so the nodes are listed first and each is checked again before its turn. Removal is
 * announced while the node is still linked, addition once it is.
 */
#include "runtime/display/Container.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {

// Holds a node alive until its notice, with the stage entry number it had when listed.
struct Entry {
  std::shared_ptr<Node> node;
  unsigned entry;
};

}  // namespace

// The stage pointers of a subtree and the notices of entering and leaving the shown tree.
class StageLink {
 public:
  // Sets the stage on the subtree, then raises "addedToStage" on each node (top-down) that is still
  // in that same entry when its turn comes.
  static void enter(Node& root, Stage* stage) {
    std::vector<Entry> entered;
    walk(root, [&](Node& n) {
      n.stage_ = stage;
      // The number tells a node that stayed from one that a listener removed and added again. The
      // latter has the same stage but a higher number, and its own enter() handles its notice.
      entered.push_back({n.shared(), ++n.stageEntry_});
    });
    for (const Entry& e : entered) {
      if (e.node->stage_ != stage || e.node->stageEntry_ != e.entry) continue;
      // Recorded before the dispatch, so a node removed by its own listener still gets
      // "removedFromStage". A node whose turn never came gets neither notice.
      e.node->noticedEntry_ = e.entry;
      notify(*e.node, Node::kAddedToStage);
    }
  }

  // Raises "removedFromStage" on the subtree (top-down) while it is still shown, on each node that
  // has had the notice of this entry and is still in it when its turn comes.
  static void notifyLeaving(Node& root) {
    Stage* stage = root.stage_;
    std::vector<Entry> leaving;
    walk(root, [&](Node& n) {
      if (n.noticedEntry_ == n.stageEntry_) leaving.push_back({n.shared(), n.stageEntry_});
    });
    for (const Entry& e : leaving) {
      if (e.node->stage_ == stage && e.node->stageEntry_ == e.entry) notify(*e.node, Node::kRemovedFromStage);
    }
  }

  // Clears the stage on the subtree, without notices.
  static void clear(Node& root) {
    walk(root, [](Node& n) { n.stage_ = nullptr; });
  }

 private:
  template <class F>
  static void walk(Node& n, const F& f) {
    // Parents come before children. `f` must not change the child lists, because the loop runs
    // over the live vector.
    f(n);
    if (auto* c = dynamic_cast<Container*>(&n)) {
      for (const auto& child : c->children()) walk(*child, f);
    }
  }

  static void notify(Node& node, const char* type) {
    Event event(type);
    node.dispatchEvent(event);
  }
};

Container::~Container() {
  // Children held elsewhere outlive the container, and their parent_ is a plain pointer, so it
  // must be cleared. No notices are raised here.
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    if (child->stage_) StageLink::clear(*child);
  }
}

void Container::insert(const std::shared_ptr<Node>& child, int index) {
  if (!child) {
    trace("Container: adding no child is refused");
    return;
  }
  // A stage is recognised by having itself as stage_.
  if (child->stage_ == child.get()) {
    trace("Container: a stage is a root and cannot be added as a child");
    return;
  }
  // Climbs from here to the root; a cycle would make such climbs and the subtree walks endless.
  for (const Node* n = this; n; n = n->parent_) {
    if (n == child.get()) {
      trace("Container: a node cannot be added into itself or its own descendant");
      return;
    }
  }
  if (child->parent_ == this) {
    // The child already fills a slot, so the top is one lower: with 3 children addChild passes 3,
    // which becomes 2.
    setChildIndex(*child, std::min(index, numChildren() - 1));
    return;
  }
  if (Container* old = child->parent_) {
    old->erase(old->getChildIndex(*child));
    if (child->parent_) {
      trace("Container: the child was placed elsewhere while it was being moved; left there");
      return;
    }
  }
  // Checked only now, because listeners run by the old parent's erase() may have changed the
  // number of children.
  if (index < 0 || index > numChildren()) {
    tracef("Container: child index ", index, " is outside 0..", numChildren(), "; clamped");
    index = std::clamp(index, 0, numChildren());
  }
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  // Off the stage no notice is due; the subtree gets it when an ancestor enters one.
  if (stage_) {
    invalidate();
    StageLink::enter(*child, stage_);
  }
}

std::shared_ptr<Node> Container::erase(int index) {
  // The index must be valid, as it is not checked here. This copy keeps the child alive after it
  // leaves the vector.
  std::shared_ptr<Node> child = children_[static_cast<std::size_t>(index)];
  if (child->stage_) StageLink::notifyLeaving(*child);
  // A listener of the notice may have moved or removed the child already.
  if (child->parent_ != this) return child;
  // Looked up again, since listeners may have shifted its position.
  const auto it = std::find(children_.begin(), children_.end(), child);
  children_.erase(it);
  child->parent_ = nullptr;
  if (child->stage_) StageLink::clear(*child);
  invalidate();
  return child;
}

std::shared_ptr<Node> Container::removeChild(const Node& child) {
  const int index = getChildIndex(child);
  if (index < 0) {
    trace("Container: removing a node that is not a child; nothing removed");
    return nullptr;
  }
  return erase(index);
}

std::shared_ptr<Node> Container::removeChildAt(int index) {
  if (index < 0 || index >= numChildren()) {
    tracef("Container: no child at index ", index, "; nothing removed");
    return nullptr;
  }
  return erase(index);
}

void Container::removeChildren(int begin, int end) {
  if (begin < 0 || begin > end) {
    tracef("Container: child range ", begin, "..", end, " is not valid; nothing removed");
    return;
  }
  // With 5 children, begin 1 and the default end, the count is 4 - 1 + 1 = 4, and index 1 is
  // erased four times. Taking the minimum first keeps INT_MAX + 1 from overflowing. The fixed
  // count stops the loop even if listeners add children, and the second test covers those that
  // remove some.
  for (int count = std::min(end, numChildren() - 1) - begin + 1; count > 0 && begin < numChildren(); --count) {
    erase(begin);
  }
}

std::shared_ptr<Node> Container::getChildAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

int Container::getChildIndex(const Node& child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == &child) return static_cast<int>(i);
  return -1;
}

void Container::setChildIndex(const Node& child, int index) {
  const int from = getChildIndex(child);
  if (from < 0) {
    trace("Container: setChildIndex on a node that is not a child; nothing changed");
    return;
  }
  if (index < 0 || index >= numChildren()) {
    tracef("Container: child index ", index, " is outside 0..", numChildren() - 1, "; clamped");
    index = std::clamp(index, 0, numChildren() - 1);
  }
  if (index == from) return;
  auto moved = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  // The index counts after the removal: moving A to 2 in A B C D gives B C A D.
  children_.insert(children_.begin() + index, std::move(moved));
  invalidate();
}

std::shared_ptr<Node> Container::getChildByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

bool Container::contains(const Node& node) const {
  // Climbs from the node, so the cost is its depth and not the size of the subtree.
  for (const Node* n = &node; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

void Container::reorder(std::vector<std::shared_ptr<Node>> order) {
  if (order == children_) return;
  children_ = std::move(order);
  invalidate();
}

void Container::addBounds(const Matrix& toSpace, std::optional<Rect>& acc) const {
  Node::addBounds(toSpace, acc);
  for (const auto& c : children_) {
    // The child's matrix applies first, then `toSpace`. A mask does not widen the bounds.
    if (!c->isMask()) c->addBounds(toSpace * c->matrix(), acc);
  }
}

bool Container::hitsLocal(Point local) const {
  if (hitContent(local)) return true;
  for (const auto& c : children_) {
    if (!c->visible() || c->isMask()) continue;
    bool ok = false;
    // The inverse takes the point into the child's space. A child scaled to 0 has no inverse and
    // is not hit.
    const Point p = c->matrix().inverted(&ok).apply(local);
    // The mask may sit elsewhere in the tree, so it is tested with the global point.
    if (!ok || (c->mask() && !c->mask()->hitTestPoint(c->localToGlobal(p)))) continue;
    if (c->hitsLocal(p)) return true;
  }
  return false;
}

}  // namespace rt
