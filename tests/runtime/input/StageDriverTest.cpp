/*
 * Checks a driver that finds nodes by name, taps them and reads the texts on show. The fixture
 * puts a panel with a caption and two buttons under a root scaled by half, so design positions and
 * stage positions differ. Each button's click listener records its name in taps, which tells what
 * a tap really reached apart from what the driver returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/StageDriver.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/input/PointerEvent.h"

namespace {

std::shared_ptr<rt::Container> button(const std::string& name, double x, double y) {
  auto c = std::make_shared<rt::Container>();
  c->setName(name);
  c->setX(x);
  c->setY(y);
  c->setMouseChildren(false);
  c->addChild(std::make_shared<rt::Shape>())->add(rt::DrawCommand::rect({0, 0, 100, 60}).filled({0xFFFFFF}));
  return c;
}

std::shared_ptr<rt::TextField> text(const std::string& name, const std::string& content) {
  auto t = std::make_shared<rt::TextField>();
  t->setName(name);
  t->setText(content);
  return t;
}

// A screen in a root scaled to the stage, with a panel holding two buttons and a caption.
struct StageDriverTest : ::testing::Test, rt::Owner {
  StageDriverTest() {
    root->setScaleX(0.5);
    root->setScaleY(0.5);
    host.stage().addChild(root);
    panel->setName("panel");
    panel->addChild(text("caption", "Quit?"));
    panel->addChild(button("btn_yes", 100, 300));
    panel->addChild(button("btn_no", 300, 300));
    root->addChild(panel);
    for (const char* name : {"btn_yes", "btn_no"}) {
      // find searches the stage, so the panel has to be attached before the listeners are added.
      driver.find(name)->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, name, [this, name](rt::Event&) {
                                            taps.push_back(name);
                                          }));
    }
  }
  rt::HeadlessHost host{360, 640};
  StageDriver driver{host};
  std::shared_ptr<rt::Container> root = std::make_shared<rt::Container>();
  std::shared_ptr<rt::Container> panel = std::make_shared<rt::Container>();
  std::vector<std::string> taps;
};

TEST_F(StageDriverTest, FindsAndTapsByNamePath) {
  EXPECT_EQ(driver.find("panel/btn_no")->name(), "btn_no");
  // A single name is found at any depth: btn_yes lies inside the panel, which the path need not
  // mention.
  EXPECT_EQ(driver.find("btn_yes"), panel->getChildByName("btn_yes"));
  EXPECT_EQ(driver.find("panel/missing"), nullptr);
  EXPECT_TRUE(driver.tap("panel/btn_yes"));
  // Design (350, 320) times 0.5 is the stage point (175, 160).
  driver.tapDesign(350, 320, 0.5);  // btn_no at design (300..400, 300..360)
  EXPECT_EQ(taps, (std::vector<std::string>{"btn_yes", "btn_no"}));
}

TEST_F(StageDriverTest, ATapOnlyReachesWhatAPlayerCouldTap) {
  // A full-screen modal mask above the panel swallows taps.
  auto mask = root->addChild(button("mask", 0, 0));
  // The 100 x 60 button grows to 720 x 1284 in design units, enough to cover the 720 x 1280 that
  // the stage shows at scale 0.5.
  mask->setScaleX(7.2);
  mask->setScaleY(21.4);
  EXPECT_FALSE(driver.tap("btn_yes"));
  mask->setVisible(false);
  panel->getChildByName("btn_no")->setVisible(false);
  EXPECT_FALSE(driver.tap("btn_no"));
  EXPECT_FALSE(driver.tap("nothing"));
  EXPECT_TRUE(driver.tap("btn_yes"));
  EXPECT_EQ(taps, (std::vector<std::string>{"btn_yes"}));
}

TEST_F(StageDriverTest, ReadsWhatIsShown) {
  auto clip = panel->addChild(std::make_shared<rt::Clip>());
  auto en = text("EN", "Yes");
  auto tw = text("TW", "\xE6\x98\xAF");
  // Both texts are in the one frame, so only the visible flag tells them apart.
  clip->addFrame({en, tw});
  tw->setVisible(false);
  EXPECT_EQ(driver.textsShown(), (std::vector<std::string>{"Quit?", "Yes"}));
  EXPECT_TRUE(StageDriver::isShown(*en));
  EXPECT_FALSE(StageDriver::isShown(*tw));
  // The zero scale of an ancestor hides en although its own visible flag is still on.
  panel->setScaleX(0);  // popped away
  EXPECT_FALSE(StageDriver::isShown(*en));
  EXPECT_TRUE(driver.textsShown().empty());
  EXPECT_EQ(driver.find("panel/TW"), tw);  // hidden nodes are still found
}

}  // namespace
