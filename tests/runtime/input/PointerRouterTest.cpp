/*
 * Checks which node a pointer position hits and which events follow from presses, moves and
 * releases. Scene sets up overlapping nodes on a headless stage; the hit tests ask the router
 * directly, while the other tests send input through the host and compare what listeners recorded.
 * EventLog listens on the stage alone and relies on bubbling to see the events of the nodes below.
 * Every table case builds a new Scene, since a case changes switches, masks or the pointer's
 * state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/event/DeferredRelease.h"
#include "runtime/headless/HeadlessHost.h"
#include "runtime/input/PointerEvent.h"

namespace {

using Log = std::vector<std::string>;

// A container named `name` at (x, y) drawing a w x h rectangle.
std::shared_ptr<rt::Container> box(const std::string& name, double x, double y, double w, double h) {
  auto c = std::make_shared<rt::Container>();
  c->setName(name);
  c->setX(x);
  c->setY(y);
  // The rectangle sits in a child shape, so a hit on it has to be turned into a hit on this
  // container.
  auto art = c->addChild(std::make_shared<rt::Shape>());
  art->setName(name + ".art");
  art->add(rt::DrawCommand::rect({0, 0, w, h}).filled({0x336699}));
  return c;
}

// Under a button (100..300 x 100..200) with a label (150..250 x 130..170) lies a panel `under`
// (0..400 x 0..400).
struct Scene {
  // Members are initialised in this order: the host first, since the others attach to its stage,
  // and the button after under, which puts it on top.
  rt::HeadlessHost host{720, 1280};
  std::shared_ptr<rt::Container> under = host.stage().addChild(box("under", 0, 0, 400, 400));
  std::shared_ptr<rt::Container> button = host.stage().addChild(box("button", 100, 100, 200, 100));
  std::shared_ptr<rt::TextField> label = [this] {
    auto t = button->addChild(std::make_shared<rt::TextField>());
    t->setName("label");
    // Positions are local to the button at (100, 100): 100 + 50 gives the left edge 150, and 100 +
    // 30 the top edge 130.
    t->setX(50);
    t->setY(30);
    t->setWidth(100);
    t->setHeight(40);
    return t;
  }();

  std::string targetAt(double x, double y) {
    auto t = host.pointer().targetAt({x, y});
    return t.get() == &host.stage() ? "stage" : t->name();
  }
};

TEST(PointerRouter, HitTestingPicksTheTopMostTakerOfThePointer) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> setup;
    rt::Point at;
    const char* target;
  };
  const std::vector<Case> cases = {
      {"a text field is a target", [](Scene&) {}, {200, 150}, "label"},
      {"a drawing makes its container the target", [](Scene&) {}, {110, 110}, "button"},
      {"nothing there: the stage", [](Scene&) {}, {600, 600}, "stage"},
      {"mouseChildren off: the container takes its children's hits",
       [](Scene& s) { s.button->setMouseChildren(false); }, {200, 150}, "button"},
      {"label switched off: the drawing beneath it is hit", [](Scene& s) { s.label->setMouseEnabled(false); },
       {200, 150}, "button"},
      {"button switched off, children on: the label still takes it",
       [](Scene& s) { s.button->setMouseEnabled(false); }, {200, 150}, "label"},
      {"button switched off, children on: its drawing lets the pointer through",
       [](Scene& s) { s.button->setMouseEnabled(false); }, {110, 110}, "under"},
      {"whole subtree switched off",
       [](Scene& s) {
         // Both switches are needed: with children on the label could still be hit, and with only
         // the children off the button would take the hit itself.
         s.button->setMouseEnabled(false);
         s.button->setMouseChildren(false);
       },
       {200, 150}, "under"},
      {"an invisible node is never hit", [](Scene& s) { s.button->setVisible(false); }, {200, 150}, "under"},
      {"a transparent node is hit", [](Scene& s) { s.button->setAlpha(0); }, {110, 110}, "button"},
      {"a mask cuts the hits",
       [](Scene& s) {
         // The mask reaches from x 0 to 150. The point (200, 110) is on the button but outside the
         // mask, so the hit falls through to under.
         auto m = s.host.stage().addChild(std::make_shared<rt::Shape>());
         m->add(rt::DrawCommand::rect({0, 0, 150, 1280}).filled({0}));
         s.button->setMask(m);
       },
       {200, 110}, "under"},
      {"the mask itself takes nothing",
       [](Scene& s) {
         // This box covers the stage and lies on top, yet (600, 600) reports the stage.
         auto m = s.host.stage().addChild(box("mask", 0, 0, 720, 1280));
         s.under->setMask(m);
       },
       {600, 600}, "stage"},
      {"a scaled parent scales the hit area",
       [](Scene& s) {
         // Doubled from its corner at (100, 100), the button spans 100..500 x 100..300 and the
         // label 200..400 x 160..240, so (480, 280) meets the button's drawing alone.
         s.button->setScaleX(2);
         s.button->setScaleY(2);
       },
       {480, 280}, "button"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    c.setup(s);
    EXPECT_EQ(s.targetAt(c.at.x, c.at.y), c.target);
  }
}

// Logs every pointer event reaching the stage as "type target".
struct EventLog : rt::Owner {
  Log log;
  explicit EventLog(rt::Stage& stage) {
    for (const char* type : {rt::PointerEvent::kMouseDown, rt::PointerEvent::kMouseUp, rt::PointerEvent::kMouseOver,
                             rt::PointerEvent::kMouseOut, rt::PointerEvent::kMouseMove, rt::PointerEvent::kClick}) {
      // The type serves as the tag too, which gives the six handlers of this one owner separate
      // identities.
      stage.addEventListener(type, rt::Handler<rt::Event&>(this, type, [this, &stage](rt::Event& e) {
                               auto* n = dynamic_cast<rt::Node*>(e.target());
                               log.push_back(e.type() + " " + (n == &stage ? "stage" : n->name()));
                             }));
    }
  }
};

TEST(PointerRouter, OverOutAndClickFollowTheTargetUnderThePointer) {
  struct Case {
    const char* name;
    std::function<void(rt::HeadlessHost&)> input;
    Log events;
  };
  const std::vector<Case> cases = {
      {"tap", [](auto& h) { h.tap(110, 110); }, {"mouseOver button", "mouseDown button", "mouseUp button", "click button"}},
      {"press on one target, release on another: no click",
       [](auto& h) {
         h.pointerDown(110, 110);
         h.pointerMove(10, 10);
         h.pointerUp(10, 10);
       },
       {"mouseOver button", "mouseDown button", "mouseOut button", "mouseOver under", "mouseMove under",
        "mouseUp under"}},
      {"leaving and coming back before the release still clicks",
       [](auto& h) {
         h.pointerDown(110, 110);
         // Only the targets at press and release matter for the click; the trip over under in
         // between does not spoil it.
         h.pointerMove(10, 10);
         h.pointerMove(120, 120);
         h.pointerUp(120, 120);
       },
       {"mouseOver button", "mouseDown button", "mouseOut button", "mouseOver under", "mouseMove under",
        "mouseOut under", "mouseOver button", "mouseMove button", "mouseUp button", "click button"}},
      {"moves within one target raise no over again",
       [](auto& h) {
         h.pointerMove(110, 110);
         h.pointerMove(115, 115);
         // Leaving raises the last mouseOut with no mouseOver after it, as no target takes over.
         h.pointer().pointerLeave();
       },
       {"mouseOver button", "mouseMove button", "mouseMove button", "mouseOut button"}},
      {"an empty spot: the stage is the target", [](auto& h) { h.tap(600, 600); },
       {"mouseOver stage", "mouseDown stage", "mouseUp stage", "click stage"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.button->setMouseChildren(false);
    EventLog log(s.host.stage());
    c.input(s.host);
    EXPECT_EQ(log.log, c.events);
  }
}

TEST(PointerRouter, SwitchingInputOffDuringAPressCancelsTheClick) {
  Scene s;
  EventLog log(s.host.stage());
  rt::Owner o;
  s.button->addEventListener(rt::PointerEvent::kMouseDown, rt::Handler<rt::Event&>(&o, "off", [&](rt::Event&) {
                               s.button->setMouseEnabled(false);
                               s.button->setMouseChildren(false);
                             }));
  s.host.tap(110, 110);
  // mouseDown is still logged because the event was already on its way up when the switches
  // changed. At the release the same point hits under, so out and over are raised first, and with
  // two different targets there is no click.
  EXPECT_EQ(log.log, (Log{"mouseOver button", "mouseDown button", "mouseOut button", "mouseOver under",
                          "mouseUp under"}));
}

TEST(PointerRouter, AButtonDiscardedByItsOwnHandlerIsReleasedAfterTheEvent) {
  Scene s;
  std::weak_ptr<rt::Container> alive = s.button;
  rt::Owner o;
  int clicks = 0;
  s.button->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(&o, "close", [&](rt::Event& e) {
                               ++clicks;
                               // As a section host does: remove it, drop every reference, hand it over.
                               s.host.stage().removeChild(*s.button);
                               rt::releaseLater(std::move(s.button));
                               // Neither the scene nor the stage holds the button any more, but
                               // its event is still running, so it has to live on until the input
                               // ends.
                               EXPECT_FALSE(alive.expired());
                               EXPECT_EQ(e.currentTarget(), alive.lock().get());
                             }));
  s.host.tap(110, 110);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(alive.expired());  // the host drained the release after the input
  s.host.tap(110, 110);
  EXPECT_EQ(clicks, 1);
}

TEST(PointerRouter, EventsCarryStageAndLocalPositions) {
  Scene s;
  s.button->setScaleX(2);
  rt::Owner o;
  rt::Point local, stagePoint, inUnder;
  s.button->addEventListener(rt::PointerEvent::kMouseDown, rt::Handler<rt::Event&>(&o, "p", [&](rt::Event& e) {
                               auto& p = dynamic_cast<rt::PointerEvent&>(e);
                               local = p.local();
                               stagePoint = {p.stageX(), p.stageY()};
                               inUnder = p.localIn(*s.under);
                             }));
  s.host.pointerDown(120, 110);
  EXPECT_EQ(stagePoint, (rt::Point{120, 110}));
  // Only x is scaled: (120 - 100) / 2 = 10, while y is 110 - 100 = 10. In under, which lies
  // unscaled at the origin, the stage position is unchanged.
  EXPECT_EQ(local, (rt::Point{10, 10}));
  EXPECT_EQ(inUnder, (rt::Point{120, 110}));
}

TEST(PointerRouter, APressOnAnInputFieldFocusesItAndElsewhereUnfocuses) {
  Scene s;
  s.label->setType(rt::TextField::Type::Input);
  s.host.tap(200, 150);
  s.host.typeText("Ann");
  EXPECT_EQ(s.label->text(), "Ann");
  // This point is on under, so the field loses focus and the typed "x" does not reach it.
  s.host.tap(10, 10);
  s.host.typeText("x");
  EXPECT_EQ(s.label->text(), "Ann");
}

}  // namespace
