/*
 * Shows and hides one panel on a headless host whose time moves only through advance, so each
 * check falls at an exact moment of the 200 ms tween. The completions go to a PanelOwner, whose
 * counters tell whether each ran once, twice or not at all. A completion is tied to its owner's
 * lifetime, and starting a tween on the panel drops the one before it.
 */
#include <gtest/gtest.h>

#include "base/UIShowHideAnimation.h"
#include "runtime/display/Container.h"
#include "runtime/headless/HeadlessHost.h"

namespace {

struct PanelOwner : rt::Owner {
  void shown() { ++showDone; }
  void hidden() { ++hideDone; }
  int showDone = 0;
  int hideDone = 0;
};

class PanelAnimation : public ::testing::Test {
 protected:
  PanelAnimation() { host.stage().addChild(panel); }
  rt::Handler<> onShown() { return rt::Handler<>(&owner, &PanelOwner::shown); }
  rt::Handler<> onHidden() { return rt::Handler<>(&owner, &PanelOwner::hidden); }

  rt::HeadlessHost host;
  std::shared_ptr<rt::Container> panel = std::make_shared<rt::Container>();
  PanelOwner owner;
};

TEST_F(PanelAnimation, ShowGrowsFromZeroToOneInATwoTenthsSecond) {
  UIShowHideAnimation::fnTweenShow(panel, onShown());
  EXPECT_EQ(panel->scaleX(), 0);
  EXPECT_EQ(panel->scaleY(), 0);
  host.advance(100);
  EXPECT_GT(panel->scaleX(), 0.5);  // easeOutBack is well past half way at half time
  EXPECT_EQ(owner.showDone, 0);
  host.advance(100);
  EXPECT_EQ(panel->scaleX(), 1);
  EXPECT_EQ(panel->scaleY(), 1);
  EXPECT_EQ(owner.showDone, 1);
  // Time well past the end shows that the completion is not called again.
  host.advance(500);
  EXPECT_EQ(owner.showDone, 1);
}

TEST_F(PanelAnimation, HideShrinksFromWhereItIsAndAShowAfterItGrowsAgain) {
  panel->setScaleX(0.8);
  panel->setScaleY(0.8);
  UIShowHideAnimation::fnTweenHide(panel, onHidden());
  host.advance(50);
  EXPECT_GT(panel->scaleX(), 0.8);  // easeInBack first swells a little
  host.advance(150);
  EXPECT_EQ(panel->scaleX(), 0);
  EXPECT_EQ(panel->scaleY(), 0);
  EXPECT_EQ(owner.hideDone, 1);

  UIShowHideAnimation::fnTweenShow(panel, onShown());
  host.advance(200);
  EXPECT_EQ(panel->scaleX(), 1);
  EXPECT_EQ(owner.showDone, 1);
}

// Starting one on a panel ends the one running on it, completion and all.
TEST_F(PanelAnimation, AShowDuringAHideEndsTheHideAndTheOtherWayRound) {
  UIShowHideAnimation::fnTweenHide(panel, onHidden());
  host.advance(100);
  UIShowHideAnimation::fnTweenShow(panel, onShown());
  // Both tweens would be over by now: the hide had 100 ms left when the show replaced it. A count
  // of 0 therefore means it was dropped, not that it is still pending.
  host.advance(300);
  EXPECT_EQ(owner.hideDone, 0);
  EXPECT_EQ(owner.showDone, 1);
  EXPECT_EQ(panel->scaleX(), 1);

  UIShowHideAnimation::fnTweenShow(panel, onShown());
  host.advance(100);
  UIShowHideAnimation::fnTweenHide(panel, onHidden());
  host.advance(300);
  // Still the 1 from the first half: the second show was cut off at 100 ms of its 200.
  EXPECT_EQ(owner.showDone, 1);
  EXPECT_EQ(owner.hideDone, 1);
  EXPECT_EQ(panel->scaleX(), 0);
  EXPECT_EQ(panel->scaleY(), 0);
}

TEST_F(PanelAnimation, NoPanelNoCompletionAndAGoneOwnerIsNotCalled) {
  UIShowHideAnimation::fnTweenShow(nullptr, onShown());
  UIShowHideAnimation::fnTweenHide(nullptr, onHidden());
  {
    // Destroyed at the end of this block, before any time has passed, so the tween outlives the
    // owner of its completion.
    PanelOwner gone;
    UIShowHideAnimation::fnTweenShow(panel, rt::Handler<>(&gone, &PanelOwner::shown));
  }
  host.advance(300);
  EXPECT_EQ(owner.showDone + owner.hideDone, 0);
  EXPECT_EQ(panel->scaleX(), 1);  // the show itself runs to its end
  UIShowHideAnimation::fnTweenHide(panel);  // an empty completion
  host.advance(300);
  EXPECT_EQ(panel->scaleX(), 0);
}

}  // namespace
