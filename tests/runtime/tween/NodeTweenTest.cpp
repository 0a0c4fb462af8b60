/*
 * Runs tweens on display nodes and checks the node's properties as time advances. Properties are
 * given as designated initializers, and those left out are not touched. The fixture holds the one
 * shared pointer to the node, so a test can release it in the middle of a tween, and completions
 * write to a log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Node.h"
#include "runtime/event/Handler.h"
#include "runtime/tween/Tween.h"
#include "support/ManualTime.h"

namespace {

struct NodeTweened : ::testing::Test {
  ManualTime time;
  std::shared_ptr<rt::Node> node = std::make_shared<rt::Node>();
  rt::Owner listener;
  std::vector<std::string> log;
  rt::Handler<> done(std::string what) {
    return rt::Handler<>(&listener, what, [this, what] { log.push_back(what); });
  }
};

TEST_F(NodeTweened, MovesTheGivenPropertiesOnly) {
  node->setX(5);
  node->setY(1280);
  node->setAlpha(0);
  rt::Tween::to(node, 1, {.y = 800, .alpha = 1}, "easeOutElastic", done("shown"));
  time.advance(500);
  EXPECT_EQ(node->x(), 5);
  // The check is loose because the elastic curve has already swung past 800 by the halfway point,
  // to about 792.
  EXPECT_LT(node->y(), 1280);
  time.advance(500);
  EXPECT_EQ(node->y(), 800);
  EXPECT_EQ(node->alpha(), 1);
  EXPECT_EQ(log, std::vector<std::string>{"shown"});
}

TEST_F(NodeTweened, ScalesBothWaysAndFromGivenValues) {
  // from() runs towards the values the node has at the time of the call, here its default scale of
  // 1.
  rt::Tween::from(node, 0.2, {.scaleX = 0, .scaleY = 0}, "easeOutBack", done("popped in"));
  EXPECT_EQ(node->scaleX(), 0) << "the node takes the from-values at once";
  EXPECT_EQ(node->scaleY(), 0);
  time.advance(100);
  EXPECT_GT(node->scaleX(), 0.5);
  time.advance(100);
  EXPECT_EQ(node->scaleX(), 1);
  EXPECT_EQ(node->scaleY(), 1);
  rt::Tween::to(node, 0.2, {.scaleX = 0, .scaleY = 0}, "easeInBack", done("popped out"));
  time.advance(200);
  EXPECT_EQ(node->scaleX(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"popped in", "popped out"}));
}

TEST_F(NodeTweened, ANodeReleasedMidTweenEndsItQuietly) {
  rt::Tween::to(node, 1, {.x = 100}, "linear", done("moved"));
  time.advance(300);
  EXPECT_TRUE(rt::Tween::isTweening(node.get()));
  // This was the last reference. The tween must not keep the node alive, and its completion is
  // dropped.
  node.reset();
  time.advance(1000);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(time.scheduler().msUntilNext(), std::nullopt);
}

TEST_F(NodeTweened, KillTweensOfTheNode) {
  rt::Tween::to(node, 1, {.x = 100}, "linear", done("moved"));
  time.advance(500);
  rt::Tween::killTweensOf(node);
  time.advance(1000);
  // Half of the second has passed on a linear path from 0 to 100, and the kill leaves x there
  // instead of jumping to either end.
  EXPECT_EQ(node->x(), 50);
  EXPECT_TRUE(log.empty());
}

}  // namespace
