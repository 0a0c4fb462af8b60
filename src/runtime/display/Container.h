#pragma once
// A node with children, painted in order (the last on top). Adding a child that has a parent moves it.
#include <climits>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/display/Node.h"

namespace rt {

class Container : public Node {
 public:
  Container() = default;
  ~Container() override;

  // Adds on top (or at `index`, 0 the bottom) and returns the child. A child that is already here
  // only moves. Adding none, this container or one of its ancestors is traced and refused.
  template <class T>
  std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
    insert(child, numChildren());
    return child;
  }
  template <class T>
  std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, int index) {
    insert(child, index);
    return child;
  }
  // Remove and give back the child (none, traced, when it is not a child or the index is out of range).
  std::shared_ptr<Node> removeChild(const Node& child);
  std::shared_ptr<Node> removeChildAt(int index);
  // Removes the children at begin .. end, both included (all by default).
  void removeChildren(int begin = 0, int end = INT_MAX);

  std::shared_ptr<Node> getChildAt(int index) const;
  int getChildIndex(const Node& child) const;  // -1 when not a child
  void setChildIndex(const Node& child, int index);
  // The first child of that name, or none.
  std::shared_ptr<Node> getChildByName(std::string_view name) const;
  // The first child of that name when it is a T.
  template <class T>
  std::shared_ptr<T> childAs(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(getChildByName(name));
  }
  int numChildren() const { return static_cast<int>(children_.size()); }
  // Whether the node is this container or one of its descendants.
  bool contains(const Node& node) const;
  const std::vector<std::shared_ptr<Node>>& children() const { return children_; }

  // With mouseChildren false the children are never pointer targets: a hit on any of them makes this
  // container the target (a button is always the target as a whole).
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseChildren(bool v) { mouseChildren_ = v; }

 protected:
  // Puts the child at the index (clamped), taking it from its old parent, with the stage notices.
  void insert(const std::shared_ptr<Node>& child, int index);
  // Takes the child at the index out, with the stage notices; gives it back.
  std::shared_ptr<Node> erase(int index);
  // Gives the children a new order; `order` holds exactly the present children.
  void reorder(std::vector<std::shared_ptr<Node>> order);

  void addBounds(const Matrix& toSpace, std::optional<Rect>& acc) const override;
  bool hitsLocal(Point local) const override;

 private:
  std::vector<std::shared_ptr<Node>> children_;
  bool mouseChildren_ = true;
};

}  // namespace rt
