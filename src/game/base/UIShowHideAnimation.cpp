#include "base/UIShowHideAnimation.h"

#include <vector>

#include "runtime/tween/Tween.h"

namespace {

// Both scales of the node towards `end`. The tween of a node's scales replaces the one running on
// it (a show during a hide ends the hide, without its completion).
void tweenScale(const std::shared_ptr<rt::Node>& sp, double end, const char* ease, rt::Handler<> fun) {
  rt::Node* node = sp.get();
  std::vector<rt::TweenProperty> scales = {
      {"scaleX", [node] { return node->scaleX(); }, [node](double v) { node->setScaleX(v); }, end},
      {"scaleY", [node] { return node->scaleY(); }, [node](double v) { node->setScaleY(v); }, end},
  };
  rt::Tween::to(rt::TweenTarget::of(sp), UIShowHideAnimation::kSeconds, std::move(scales), ease, std::move(fun));
}

}  // namespace

void UIShowHideAnimation::fnTweenShow(const std::shared_ptr<rt::Node>& sp, rt::Handler<> fun) {
  if (!sp) return;
  sp->setScaleX(0);
  sp->setScaleY(0);
  tweenScale(sp, 1, "easeOutBack", std::move(fun));
}

void UIShowHideAnimation::fnTweenHide(const std::shared_ptr<rt::Node>& sp, rt::Handler<> fun) {
  if (!sp) return;
  tweenScale(sp, 0, "easeInBack", std::move(fun));
}
