/*
 * Checks what the stage does for the nodes below it: notices on entering and leaving, the flag
 * that asks for a repaint, life-cycle events, and keys and typed text. The fixture gives each test
 * a fresh stage and a Notices recorder, which also serves as the owner of other handlers. Tests
 * change the tree or call the stage directly, then compare the recorded log, in order, with the
 * expected one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Nodes.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/input/KeyEvent.h"

namespace {

using Log = std::vector<std::string>;

// Records the stage notices of the nodes it watches as "<name>+" and "<name>-".
struct Notices : rt::Owner {
  Log log;
  // The handlers hold the node by reference, so it must stay alive for as long as it can send
  // notices.
  void watch(rt::Node& n) {
    n.addEventListener(rt::Node::kAddedToStage, rt::Handler<rt::Event&>(this, "in", [this, &n](rt::Event&) {
                         log.push_back(n.name() + "+");
                         // The node must already know its stage when the notice arrives, since
                         // listeners may use it.
                         EXPECT_EQ(n.stage() != nullptr, true);
                       }));
    n.addEventListener(rt::Node::kRemovedFromStage,
                       rt::Handler<rt::Event&>(this, "out", [this, &n](rt::Event&) { log.push_back(n.name() + "-"); }));
  }
};

struct StageTest : ::testing::Test {
  std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>(720, 1280);
  Notices notices;
};

TEST_F(StageTest, AddedToStageOncePerEntryForTheNodeAndEachDescendant) {
  auto panel = named("panel");
  auto btn = panel->addChild(named("btn"));
  auto label = btn->addChild(named("label"));
  for (auto* n : {static_cast<rt::Node*>(panel.get()), static_cast<rt::Node*>(btn.get()),
                  static_cast<rt::Node*>(label.get())})
    notices.watch(*n);

  auto holder = named("holder");  // not shown: no notice
  holder->addChild(panel);
  EXPECT_TRUE(notices.log.empty());
  EXPECT_EQ(label->stage(), nullptr);

  stage->addChild(holder);
  // Parents are told before their children. The holder enters too but is not watched, so it is not
  // in the log.
  EXPECT_EQ(notices.log, (Log{"panel+", "btn+", "label+"}));
  EXPECT_EQ(label->stage(), stage.get());

  notices.log.clear();
  panel->setChildIndex(*btn, 0);  // reordering is not an entry
  holder->addChild(panel);        // neither is moving on top within the parent
  EXPECT_TRUE(notices.log.empty());

  // The old and new parents are both on this stage, yet the move counts as a full exit followed by
  // a full entry.
  stage->addChild(panel);  // to another shown parent: leaves, then enters again
  EXPECT_EQ(notices.log, (Log{"panel-", "btn-", "label-", "panel+", "btn+", "label+"}));

  notices.log.clear();
  stage->removeChild(*panel);
  EXPECT_EQ(notices.log, (Log{"panel-", "btn-", "label-"}));
  EXPECT_EQ(btn->stage(), nullptr);
}

TEST_F(StageTest, ListenerThatMovesTheTreeDuringTheNoticeGetsOneNoticePerEntry) {
  auto a = named("a");
  auto b = a->addChild(named("b"));
  notices.watch(*a);
  notices.watch(*b);
  // b's parent takes b out while entering: b never gets a notice of the entry it left.
  a->addEventListener(rt::Node::kAddedToStage,
                      rt::Handler<rt::Event&>(&notices, "take", [&](rt::Event&) { a->removeChild(*b); }));
  // The recorder was added to a before the listener that removes b, so a+ is logged first. b is
  // then gone before its turn and gets neither an entry nor an exit notice.
  stage->addChild(a);
  EXPECT_EQ(notices.log, (Log{"a+"}));
  stage->addChild(b);
  EXPECT_EQ(notices.log, (Log{"a+", "b+"}));
}

TEST_F(StageTest, ChildrenOfADestroyedStageForgetIt) {
  auto child = stage->addChild(named("c"));
  // The test still holds the child, so a stage pointer left in it would dangle.
  stage.reset();
  EXPECT_EQ(child->stage(), nullptr);
}

TEST_F(StageTest, PaintFlagFollowsVisibleChanges) {
  auto shown = stage->addChild(named<rt::Shape>("s"));
  auto text = stage->addChild(named<rt::TextField>("t"));
  auto offstage = named<rt::Shape>("off");
  // Adding the two nodes raised the flag, so it is cleared to give the cases a clean start.
  stage->markPainted();
  EXPECT_FALSE(stage->needsPaint());

  struct Case {
    const char* name;
    std::function<void()> change;
    bool paints;
  };
  // The cases build on each other and must keep this order: setting the same x needs the case
  // before it, and reordering or removing offstage needs it added first. The shape stays hidden
  // after the visible case, yet changes to it still ask for a repaint.
  const std::vector<Case> cases = {
      {"x", [&] { shown->setX(5); }, true},
      {"same x again", [&] { shown->setX(5); }, false},
      {"alpha", [&] { shown->setAlpha(0.5); }, true},
      {"visible", [&] { shown->setVisible(false); }, true},
      {"scale", [&] { shown->setScaleY(2); }, true},
      {"rotation", [&] { shown->setRotation(90); }, true},
      {"drawing", [&] { shown->add(rt::DrawCommand::rect({0, 0, 10, 10}).filled({0xFF0000})); }, true},
      {"text", [&] { text->setText("hi"); }, true},
      {"same text", [&] { text->setText("hi"); }, false},
      {"text format", [&] { text->setFormat({"", 30}); }, true},
      {"pointer flags do not show", [&] { shown->setMouseEnabled(false); }, false},
      {"a node not shown", [&] { offstage->setX(3); }, false},
      {"adding it", [&] { stage->addChild(offstage); }, true},
      {"order", [&] { stage->setChildIndex(*offstage, 0); }, true},
      {"removing it", [&] { stage->removeChild(*offstage); }, true},
      {"resize", [&] { stage->resize(1080, 1920); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_EQ(stage->needsPaint(), c.paints);
    // Cleared after each case so that the next one sees its own change alone.
    stage->markPainted();
  }
}

TEST_F(StageTest, LifeCycleNotices) {
  Log log;
  for (const char* type : {rt::Stage::kResize, rt::Stage::kActivate, rt::Stage::kDeactivate}) {
    // type is captured by value because the loop variable is gone by the time the handler runs,
    // while log outlives the calls below.
    stage->addEventListener(type, rt::Handler<rt::Event&>(&notices, type, [&log, type](rt::Event&) { log.push_back(type); }));
  }
  stage->resize(900, 640);
  stage->resize(900, 640);  // also when unchanged
  stage->deactivate();
  stage->activate();
  EXPECT_EQ(log, (Log{"resize", "resize", "deactivate", "activate"}));
  EXPECT_EQ(stage->stageWidth(), 900);
  EXPECT_EQ(stage->stageHeight(), 640);
}

TEST_F(StageTest, BackKeyCanBeKeptFromLeaving) {
  std::vector<int> codes;
  stage->addEventListener(rt::KeyEvent::kKeyDown, rt::Handler<rt::Event&>(&notices, "k", [&](rt::Event& e) {
                            // A cast to a reference throws if the event is of another class, so a
                            // wrong event type fails the test instead of being skipped.
                            auto& key = dynamic_cast<rt::KeyEvent&>(e);
                            codes.push_back(key.keyCode());
                            if (key.keyCode() == rt::KeyEvent::kBack) e.preventDefault();
                          }));
  // False means that a listener prevented the default action; a key nobody objects to returns
  // true.
  EXPECT_FALSE(stage->keyDown(rt::KeyEvent::kBack));
  EXPECT_TRUE(stage->keyDown(65));
  // The listener is on key down alone, so the release is not prevented and adds no third code.
  EXPECT_TRUE(stage->keyUp(rt::KeyEvent::kBack));
  EXPECT_EQ(codes, (std::vector<int>{16777238, 65}));
}

TEST_F(StageTest, TypingGoesToTheFocusedInputField) {
  auto field = stage->addChild(named<rt::TextField>("name"));
  field->setType(rt::TextField::Type::Input);
  field->setMaxChars(4);
  // Text typed without a focused field is dropped, not kept for the field that gets the focus
  // later.
  stage->typeText("ab");  // no focus yet
  EXPECT_EQ(field->text(), "");
  stage->setFocus(field);
  Log keys;
  // Key events reach the focused field and bubble to the stage.
  stage->addEventListener(rt::KeyEvent::kKeyDown,
                          rt::Handler<rt::Event&>(&notices, "k", [&](rt::Event& e) {
                            keys.push_back(e.target() == field.get() ? "field" : "other");
                          }));
  // The literal is split because c and d are hex digits and would otherwise be read as part of the
  // \xAD escape. The limit of 4 counts characters, not bytes: the three-byte one counts once, so c
  // fits and d is dropped.
  stage->typeText("ab\xE4\xB8\xAD" "cd");  // a, b, a Chinese character, then more than the limit
  EXPECT_EQ(field->text(), "ab\xE4\xB8\xAD" "c");
  stage->keyDown(rt::KeyEvent::kBackspace);
  // The second press removes the Chinese character whole, not just its last byte.
  stage->keyDown(rt::KeyEvent::kBackspace);
  EXPECT_EQ(field->text(), "ab");
  // Two entries for the two Backspace presses; typeText raised no key event.
  EXPECT_EQ(keys, (Log{"field", "field"}));
  stage->removeChild(*field);  // a field that left the stage has no focus
  EXPECT_EQ(stage->focus(), nullptr);
}

}  // namespace
