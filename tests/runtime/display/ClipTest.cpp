/*
 * Exercises a clip whose numbered frames each list the children to show. Moving to a frame swaps
 * the listed nodes in and out of the clip, while nodes listed in both frames stay in place and
 * nodes added by code stay above them. The tests jump with gotoAndStop or let the manual clock
 * drive playback, then read the result through childNames, parent pointers and stage notices. The
 * last tests build their own clips for frames made on demand, for no frames, and for destruction
 * during play.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Nodes.h"
#include "support/ManualTime.h"
#include "support/TraceCapture.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"

namespace {

// A button-like clip: a background `bg` through frames 1 to 3, a label `txt` only in 1 and 2, a mark
// `lock` only in frame 4.
struct ClipTest : ::testing::Test {
  // Frames count from 1, and the clip already stands on frame 1 when a test starts. The same node
  // objects are listed in several frames, which is what lets a child keep its identity.
  ClipTest() {
    clip->addFrame({bg, txt});
    clip->addFrame({bg, txt});
    clip->addFrame({bg});
    clip->addFrame({lock});
  }
  std::shared_ptr<rt::Node> bg = named("bg");
  std::shared_ptr<rt::Node> txt = named("txt");
  std::shared_ptr<rt::Node> lock = named("lock");
  std::shared_ptr<rt::Clip> clip = std::make_shared<rt::Clip>();
};

TEST_F(ClipTest, FramesShowTheirChildrenAndNamesResolveInWhatIsShown) {
  EXPECT_EQ(clip->totalFrames(), 4);
  EXPECT_EQ(clip->currentFrame(), 1);
  EXPECT_EQ(childNames(*clip), "bg,txt");
  struct Step {
    int frame;
    const char* children;
    bool hasTxt;
  };
  // The order jumps forwards and backwards from frame 1, so each step must both drop and add
  // children correctly, not just append them.
  for (const Step& s : {Step{3, "bg", false}, Step{2, "bg,txt", true}, Step{4, "lock", false}, Step{1, "bg,txt", true}}) {
    SCOPED_TRACE(s.frame);
    clip->gotoAndStop(s.frame);
    EXPECT_EQ(clip->currentFrame(), s.frame);
    EXPECT_EQ(childNames(*clip), s.children);
    EXPECT_EQ(clip->getChildByName("txt") != nullptr, s.hasTxt);
  }
}

TEST_F(ClipTest, AChildInConsecutiveFramesStaysTheSameObjectWithItsState) {
  clip->getChildByName("bg")->setAlpha(0.5);
  clip->gotoAndStop(2);
  clip->gotoAndStop(3);
  EXPECT_EQ(clip->getChildByName("bg"), bg);
  EXPECT_EQ(bg->alpha(), 0.5);
  EXPECT_EQ(bg->parent(), clip.get());
  // Frame 4 does not list bg, so the clip lets go of it and its parent becomes null.
  clip->gotoAndStop(4);
  EXPECT_EQ(bg->parent(), nullptr);
}

TEST_F(ClipTest, AChildCodeTookOutStaysOutWhileTheFramesGoOnListingIt) {
  auto elsewhere = std::make_shared<rt::Container>();
  // Both nodes are taken out on frame 1. Frame 2 lists them too, but a node that was already
  // listed is not put back, so the clip is empty there.
  clip->removeChild(*txt);
  elsewhere->addChild(bg);
  clip->gotoAndStop(2);
  EXPECT_EQ(childNames(*clip), "");
  EXPECT_EQ(bg->parent(), elsewhere.get());
  // A frame that lists a taken-out node again after one that did not shows it afresh; a node code
  // placed in another container stays there.
  clip->gotoAndStop(4);
  clip->gotoAndStop(1);
  EXPECT_EQ(childNames(*clip), "txt");
  EXPECT_EQ(bg->parent(), elsewhere.get());
}

TEST_F(ClipTest, ChildrenAddedByCodeStayOnTopAcrossFrames) {
  // Frame children go in below piece, even those such as lock that arrive after it.
  auto piece = clip->addChild(named("piece"));
  clip->gotoAndStop(4);
  EXPECT_EQ(childNames(*clip), "lock,piece");
  clip->gotoAndStop(1);
  EXPECT_EQ(childNames(*clip), "bg,txt,piece");
}

TEST_F(ClipTest, FramesOutsideTheRangeShowTheNearest) {
  TraceCapture traces;
  clip->gotoAndStop(9);
  EXPECT_EQ(clip->currentFrame(), 4);
  clip->gotoAndStop(0);
  EXPECT_EQ(clip->currentFrame(), 1);
  // One trace line for each of the two out-of-range jumps.
  EXPECT_EQ(traces.lines.size(), 2u);
}

TEST_F(ClipTest, FrameChildrenGetStageNoticesAsTheyComeAndGo) {
  rt::Stage stage(720, 1280);
  rt::Owner o;
  std::vector<std::string> log;
  lock->addEventListener(rt::Node::kAddedToStage, rt::Handler<rt::Event&>(&o, "in", [&](rt::Event&) { log.push_back("lock+"); }));
  lock->addEventListener(rt::Node::kRemovedFromStage, rt::Handler<rt::Event&>(&o, "out", [&](rt::Event&) { log.push_back("lock-"); }));
  stage.addChild(clip);
  clip->gotoAndStop(4);
  // Going to the frame already shown must not remove and add lock again, so the log holds one
  // entry and one exit.
  clip->gotoAndStop(4);
  clip->gotoAndStop(1);
  EXPECT_EQ(log, (std::vector<std::string>{"lock+", "lock-"}));
}

TEST_F(ClipTest, SetFrameReplacesTheShownContentAtOnce) {
  auto other = named("other");
  // Frame 1 is on show, so its new content appears without a jump. Frame 3 is not, so its new
  // content waits until the clip goes there.
  clip->setFrame(1, {other});
  EXPECT_EQ(childNames(*clip), "other");
  clip->setFrame(3, {txt});
  clip->gotoAndStop(3);
  EXPECT_EQ(childNames(*clip), "txt");
}

TEST_F(ClipTest, PlayingAdvancesAFramePerTickLoopsAndNotifies) {
  ManualTime time;
  std::vector<int> frames;
  rt::Owner o;
  clip->addEventListener(rt::Clip::kEnterFrame, rt::Handler<rt::Event&>(&o, "f", [&](rt::Event&) {
                           frames.push_back(clip->currentFrame());
                           // Stopping from inside the listener must take effect at once: ten ticks
                           // are advanced below, yet no seventh frame is recorded.
                           if (frames.size() == 6) clip->stop();
                         }));
  clip->gotoAndPlay(2);
  EXPECT_EQ(clip->currentFrame(), 2);
  EXPECT_TRUE(clip->isPlaying());
  time.advance(rt::Scheduler::kFrameMs * 10);
  // Starting on 2, the first tick shows 3, and after 4 the clip wraps to 1. The jump to 2 itself
  // sends no notice.
  EXPECT_EQ(frames, (std::vector<int>{3, 4, 1, 2, 3, 4}));
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(clip->currentFrame(), 4);

  frames.clear();
  clip->play();
  clip->gotoAndStop(1);  // stops too
  time.advance(rt::Scheduler::kFrameMs * 3);
  EXPECT_TRUE(frames.empty());
}

// Frames given by a maker are made when each first shows, once: a frame never shown costs nothing,
// and a frame shown again shows the same children.
TEST(Clip, MadeFramesAreMadeWhenFirstShownAndOnce) {
  std::vector<int> made;
  auto kept = named("kept");
  auto clip = std::make_shared<rt::Clip>();
  clip->addFrames(5, [&](int frame) {
    made.push_back(frame);
    return rt::Clip::Frame{kept, named("f" + std::to_string(frame))};
  });
  EXPECT_EQ(clip->totalFrames(), 5);
  // Frame 1 is made straight away because it is shown straight away.
  EXPECT_EQ(made, std::vector<int>{1});
  EXPECT_EQ(childNames(*clip), "kept,f1");
  clip->gotoAndStop(4);
  auto fourth = clip->getChildByName("f4");
  clip->gotoAndStop(1);
  clip->gotoAndStop(4);
  // Frames 2 and 3 were jumped over and never made, and the second visit to 4 reused its children.
  EXPECT_EQ(made, (std::vector<int>{1, 4}));
  EXPECT_EQ(clip->getChildByName("f4"), fourth);
  EXPECT_EQ(clip->getChildByName("kept"), kept);
  // Setting a frame not yet made replaces what the maker would have made.
  clip->setFrame(2, {named("set")});
  clip->gotoAndStop(2);
  EXPECT_EQ(childNames(*clip), "set");
  EXPECT_EQ(made, (std::vector<int>{1, 4}));
}

TEST(Clip, WithoutFramesIsAPlainContainer) {
  rt::Clip c;
  // A clip with no frames still reports one, so a jump to frame 1 is valid and leaves the added
  // child alone.
  EXPECT_EQ(c.totalFrames(), 1);
  EXPECT_EQ(c.currentFrame(), 1);
  c.addChild(named("a"));
  c.gotoAndStop(1);
  EXPECT_EQ(childNames(c), "a");
}

TEST(Clip, ADestroyedPlayingClipIsNeverTicked) {
  ManualTime time;
  auto clip = std::make_shared<rt::Clip>();
  clip->addFrame();
  clip->addFrame();
  clip->play();
  // Drops the clip while it is still playing, with no stop() first.
  clip.reset();
  time.advance(100);  // would touch freed memory under the sanitizers
  SUCCEED();
}

}  // namespace
