/*
 * A clip is driven with pointer steps, and the tests check what the box or radio group makes of
 * them: the clip's frame, the selection and the notices raised. Frame 1 is the resting box, 2 the
 * rolled-over one and 3 the ticked one. A NoticeLog must be listening before the first pointer
 * step, since it keeps only what is dispatched after it was attached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitFixture.h"
#include "base/KyCheckBox.h"
#include "base/KyRadioGroup.h"
#include "event/KyButtonStateEvent.h"

namespace {

// Records the kit notices raised on one dispatcher.
struct NoticeLog : rt::Owner {
  void listen(rt::EventDispatcher& on) {
    for (const char* t : {KyButtonStateEvent::BUTTON_EVENT_MOUSE_CLICK_EVENT, KyButtonStateEvent::BUTTON_EVENT_ROLLOVER_EVENT,
                          KyButtonStateEvent::BUTTON_EVENT_DISPLAY_TOOPTIP, KyButtonStateEvent::BUTTON_EVENT_REMOVE_TOOPTIP})
      on.addEventListener(t, rt::Handler<rt::Event&>(this, &NoticeLog::heard));
  }
  // Stores a copy, so the notices can be checked after their dispatch is over. The reference cast
  // throws std::bad_cast if an event of another class arrives under one of these types.
  void heard(rt::Event& e) { notices.push_back(dynamic_cast<KyButtonStateEvent&>(e)); }
  std::vector<KyButtonStateEvent> notices;
};

class CheckBox : public ::testing::Test, public KitFixture {};

TEST_F(CheckBox, PressTogglesAndTheNoticesNameTheClip) {
  KyCheckBox box;
  NoticeLog log;
  log.listen(box);
  box.fnSetMcState(mc, "tip");
  enter();
  EXPECT_EQ(mc->currentFrame(), 2);
  press();
  EXPECT_EQ(mc->currentFrame(), 3);
  EXPECT_TRUE(box.selected());
  release();
  leave();
  EXPECT_EQ(mc->currentFrame(), 3);  // ticked: release and leave keep the frame
  enter();
  press();
  EXPECT_EQ(mc->currentFrame(), 1);
  EXPECT_FALSE(box.selected());

  std::vector<std::string> types;
  for (const auto& n : log.notices) {
    types.push_back(n.type());
    EXPECT_EQ(n.m_obj, mc);
  }
  // The second round stops at the press, with no release or leave after it. So the list ends in a
  // click, which shows that the press itself raises it, and has one remove notice only.
  EXPECT_EQ(types, (std::vector<std::string>{"BUTTON_EVENT_ROLLOVER_EVENT", "BUTTON_EVENT_DISPLAY_TOOPTIP",
                                             "BUTTON_EVENT_MOUSE_CLICK_EVENT", "BUTTON_EVENT_REMOVE_TOOPTIP",
                                             "BUTTON_EVENT_ROLLOVER_EVENT", "BUTTON_EVENT_DISPLAY_TOOPTIP",
                                             "BUTTON_EVENT_MOUSE_CLICK_EVENT"}));
  // The tooltip stands at the pointer, one clip height lower.
  EXPECT_EQ(log.notices[1].m_strMsg, "tip");
  EXPECT_EQ(log.notices[1].m_nX, 150);
  EXPECT_EQ(log.notices[1].m_nY, 125 + mc->height());
}

TEST_F(CheckBox, DisabledBoxIgnoresThePointer) {
  KyCheckBox box;
  box.fnSetMcState(mc);
  box.fnDisableMcState();
  press();
  EXPECT_EQ(mc->currentFrame(), 1);
  EXPECT_FALSE(box.selected());
  box.fnEnableMcState();
  press();
  EXPECT_TRUE(box.selected());
}

TEST_F(CheckBox, RadioGroupTicksOneItemAndReportsItsName) {
  auto b = makeClip();
  mc->setName("a");
  b->setName("b");
  // Moves b clear of the first clip, so that the press at (350, 125) can only mean b.
  b->setX(300);
  b->setY(100);
  host.stage().addChild(b);
  KyRadioGroup group;
  NoticeLog log;
  log.listen(group);
  group.fnAddItem(mc);
  group.fnAddItem(b);
  // A null item must leave the group working with its two real ones.
  group.fnAddItem(nullptr);

  press();
  release();
  EXPECT_EQ(group.fnGetSelectName(), "a");
  host.pointerDown(350, 125);
  EXPECT_EQ(group.fnGetSelectName(), "b");
  EXPECT_EQ(b->currentFrame(), 3);
  EXPECT_EQ(mc->currentFrame(), 1);
  // Two presses give two notices: the release adds none. The assertion also guards the index
  // below.
  ASSERT_EQ(log.notices.size(), 2u);
  EXPECT_EQ(std::get<std::string>(log.notices[1].m_eventArgs), "b");

  group.fnSetSelectName("a");
  EXPECT_EQ(mc->currentFrame(), 3);
  EXPECT_EQ(b->currentFrame(), 1);
  group.fnUnSelectAnyOne();
  EXPECT_EQ(group.fnGetSelectName(), "");
  EXPECT_EQ(mc->currentFrame(), 1);
}

}  // namespace
