/*
 * Drives a four-frame clip with simulated pointer input and checks how the button kit turns it
 * into a button. Wiring attaches reactions to the clip that select its frame: 1 at rest, 2 under
 * the pointer, 3 pressed, 4 disabled and dark. Along the way they send notices over one static
 * channel, which a listener object counts for as long as it lives. The tests also cover what
 * wiring does to text fields, captions included, and how long the reactions last once the clip or
 * their owner is gone.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "base/KyButtonRecord.h"
#include "base/KyButtonState.h"
#include "base/KyDisableTextField.h"
#include "event/KyButtonStateEvent.h"

namespace {

// KitFixture's constructor builds a new host and clip for each test, so no wiring carries over
// from one to the next.
class ButtonKit : public ::testing::Test, public KitFixture {
 protected:
  std::shared_ptr<rt::TextField> label() const { return mc->childAs<rt::TextField>("label"); }
  std::shared_ptr<rt::TextField> inner() const {
    return mc->childAs<rt::Container>("box")->childAs<rt::TextField>("inner");
  }
};

// Counts the notices of one kind on the kit's shared channel while it lives.
struct ChannelCounter : rt::Owner {
  // The channel is static and shared by all buttons, so a counter hears the notices of whichever
  // clip sends them. The destructor must remove the same handler, since the channel outlives the
  // object.
  explicit ChannelCounter(const char* type) : type(type) {
    KyButtonState::addMyEventListener(type, rt::Handler<rt::Event&>(this, &ChannelCounter::heard));
  }
  ~ChannelCounter() override {
    KyButtonState::removeMyEventListener(type, rt::Handler<rt::Event&>(this, &ChannelCounter::heard));
  }
  void heard(rt::Event& e) {
    ++count;
    // The notice is copied so that its fields can still be read once the dispatch is over. An
    // event of another class is counted but leaves the last notice as it was.
    if (auto* n = dynamic_cast<KyButtonStateEvent*>(&e)) last = *n;
  }
  const char* type;
  int count = 0;
  KyButtonStateEvent last{""};
};

TEST_F(ButtonKit, WiringShowsFrameOneAndMakesTheClipTheTarget) {
  // Starts on frame 3 so that frame 1 afterwards can only come from the wiring.
  mc->gotoAndStop(3);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(mc);
  EXPECT_EQ(mc->currentFrame(), 1);
  EXPECT_TRUE(mc->buttonMode());
  EXPECT_FALSE(mc->mouseChildren());
  // With its children closed to the mouse, the clip itself is the target even where a child lies
  // under the point.
  EXPECT_EQ(host.pointer().targetAt({150, 125}), mc);
  EXPECT_FALSE(label()->selectable());
  EXPECT_FALSE(label()->mouseEnabled());
  EXPECT_TRUE(inner()->selectable());  // nested deeper: left alone
  EXPECT_TRUE(inner()->mouseEnabled());
}

TEST_F(ButtonKit, FramesFollowPressReleaseEnterAndLeave) {
  KyDisableTextField::fnSetButtonAndDisableAllTextField(mc);
  struct Step {
    // The steps run on one clip, so each expected frame also depends on the inputs before it.
    void (KitFixture::*input)();
    int frame;
  };
  // Press and leave without release; then enter, press, release (stays 2), and leave.
  const Step steps[] = {{&KitFixture::press, 3},  {&KitFixture::leave, 1},   {&KitFixture::enter, 2},
                        {&KitFixture::press, 3},  {&KitFixture::release, 2}, {&KitFixture::enter, 2},
                        {&KitFixture::leave, 1}};
  int i = 0;
  for (const auto& s : steps) {
    (this->*s.input)();
    EXPECT_EQ(mc->currentFrame(), s.frame) << "step " << i++;
  }
}

TEST_F(ButtonKit, WiringTwiceActsTheSameWithTwoSetsOfReactions) {
  ChannelCounter rollOver(KyButtonStateEvent::BUTTON_EVENT_ROLLOVER_EVENT);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(mc);
  KyDisableTextField::fnSetButtonAndDisableAllTextField(mc);
  enter();
  EXPECT_EQ(mc->currentFrame(), 2);
  // Each wiring adds its own listeners, so one enter sends two notices. The frames don't suffer,
  // because both sets select the same one.
  EXPECT_EQ(rollOver.count, 2);
  press();
  EXPECT_EQ(mc->currentFrame(), 3);
  release();
  EXPECT_EQ(mc->currentFrame(), 2);
  leave();
  EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(ButtonKit, DisabledIgnoresInputAndTickedKeepsItsFrameOnEnterAndLeave) {
  ChannelCounter rollOver(KyButtonStateEvent::BUTTON_EVENT_ROLLOVER_EVENT);
  auto state = std::make_shared<KyButtonState>();
  state->fnSetMcState(mc);
  state->fnDisableAndDarkMcState(mc);
  EXPECT_EQ(mc->currentFrame(), 4);
  EXPECT_FALSE(mc->buttonMode());
  // While disabled, the clip keeps frame 4 through all four inputs and sends no rollover notice.
  for (auto input : {&KitFixture::enter, &KitFixture::press, &KitFixture::release, &KitFixture::leave}) {
    (this->*input)();
    EXPECT_EQ(mc->currentFrame(), 4);
  }
  EXPECT_EQ(rollOver.count, 0);

  state->fnEnableMcState(mc);
  EXPECT_EQ(mc->currentFrame(), 1);
  // A ticked button ignores enter and leave for its frame, so it stays on 1 here and on 2 after
  // the release. Press and release still select 3 and 2.
  KyButtonRecord::of(*mc).seled = true;
  enter();
  EXPECT_EQ(mc->currentFrame(), 1);
  EXPECT_EQ(rollOver.count, 1);  // the notice still comes
  press();
  EXPECT_EQ(mc->currentFrame(), 3);
  release();
  EXPECT_EQ(mc->currentFrame(), 2);
  leave();
  EXPECT_EQ(mc->currentFrame(), 2);

  // Unlike the dark variant this shows frame 1, but a press is ignored just the same.
  state->fnDisableMcState(mc);
  EXPECT_EQ(mc->currentFrame(), 1);
  press();
  EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(ButtonKit, CaptionGoesIntoDirectTextFieldsOnlyAndComesBackOnEveryFrame) {
  KyDisableTextField::fnSetButtonAndDisableAllTextField(mc, "Go");
  EXPECT_EQ(label()->text(), "Go");
  EXPECT_EQ(inner()->text(), "deep");
  // The press must write the caption again and also keep the field unselectable, not only change
  // the frame.
  label()->setText("drawn");  // as if a frame brought the drawn text back
  press();
  EXPECT_EQ(label()->text(), "Go");
  EXPECT_FALSE(label()->selectable());
  EXPECT_EQ(inner()->text(), "deep");
}

TEST_F(ButtonKit, WithoutCaptionTheDrawnTextStays) {
  KyDisableTextField::fnSetButtonAndDisableAllTextField(mc);
  for (auto input : {&KitFixture::enter, &KitFixture::press, &KitFixture::release, &KitFixture::leave}) {
    (this->*input)();
    EXPECT_EQ(label()->text(), "Play");
  }
}

TEST_F(ButtonKit, NullClipIsIgnored) {
  KyDisableTextField::fnSetButtonAndDisableAllTextField(nullptr, "x");
  KyDisableTextField::fnDisableAllTextField(nullptr);
  KyDisableTextField::fnEstablishDisableTextField(nullptr);
  KyDisableTextField::fnSetText(nullptr, "x");
  // The lookup answers null for a null clip; the other calls just have to return without touching
  // it.
  EXPECT_EQ(KyDisableTextField::fnGetFirstTextField(nullptr), nullptr);
  KyButtonState().fnSetMcState(nullptr);
}

TEST_F(ButtonKit, TheClipsListenersKeepTheBehaviourAndNothingOutlivesTheClip) {
  // A weak pointer observes the behaviour object without keeping it alive, so it can tell whether
  // the clip's listeners do.
  std::weak_ptr<KyButtonState> watch;
  {
    auto state = std::make_shared<KyButtonState>();
    watch = state;
    state->fnSetMcState(mc);
  }
  ASSERT_FALSE(watch.expired());
  press();
  EXPECT_EQ(mc->currentFrame(), 3);
  // The stage and the fixture both hold the clip, so both references have to go before it is
  // destroyed. The behaviour expiring with it shows that the two don't keep each other alive.
  host.stage().removeChild(*mc);
  mc.reset();
  EXPECT_TRUE(watch.expired());

  // A behaviour object held by its owner stops reacting once the owner drops it.
  auto other = makeClip();
  host.stage().addChild(other);
  other->setX(100);
  other->setY(100);
  {
    // This object lives on the stack, with no shared ownership for the listeners to extend, so its
    // reactions end with the block and the press leaves frame 1.
    KyButtonState local;
    local.fnSetMcState(other);
  }
  host.pointerDown(150, 125);
  EXPECT_EQ(other->currentFrame(), 1);
}

TEST_F(ButtonKit, SharedChannelCarriesTheTooltipNotice) {
  ChannelCounter tooltip(KyButtonStateEvent::BUTTON_EVENT_DISPLAY_TOOPTIP);
  // The call is static and needs no button: the message and position travel in the notice itself.
  KyButtonState::dispatchMyEvent("tip", 12, 34);
  ASSERT_EQ(tooltip.count, 1);
  EXPECT_EQ(tooltip.last.type(), "BUTTON_EVENT_DISPLAY_TOOPTIP");
  EXPECT_EQ(tooltip.last.detail(), "");
  EXPECT_EQ(tooltip.last.m_strMsg, "tip");
  EXPECT_EQ(tooltip.last.m_nX, 12);
  EXPECT_EQ(tooltip.last.m_nY, 34);
}

// Needs neither stage nor clip, hence a plain TEST with two loose fields 60 wide.
TEST(KyDisableTextFieldText, SingleOrMultipleLineField) {
  rt::TextField single, multiple;
  single.setWidth(60);
  multiple.setWidth(60);
  multiple.setMultiline(true);
  multiple.setWordWrap(true);
  // The text fits on one line, so it goes to the single-line field and the other stays empty.
  KyDisableTextField::fnSetTextFieldSingleOrMultiple(&single, &multiple, "short");
  EXPECT_EQ(single.text(), "short");
  EXPECT_EQ(multiple.text(), "");
  EXPECT_FALSE(single.selectable());
  single.setMultiline(true);
  single.setWordWrap(true);  // a field that wraps: a long text takes two lines and moves over
  // Once the first field wraps, the long text needs more than one line there, so it goes to the
  // second field and the first is emptied, leaving the text in one place only.
  KyDisableTextField::fnSetTextFieldSingleOrMultiple(&single, &multiple, "a much longer text than fits");
  EXPECT_EQ(single.text(), "");
  EXPECT_EQ(multiple.text(), "a much longer text than fits");
  EXPECT_FALSE(multiple.selectable());
}

}  // namespace
