// The foot bar as a finger uses it: keys and their events in digit and memo mode, delete, the hint
// tap closing the pad before it asks for the hint, the pad's slide, a pass, input off and teardown.
#include <gtest/gtest.h>

#include "FootBarFixture.h"
#include "runtime/tween/Ease.h"

namespace {

// Drives a freshly built bar with taps and reads back three logs: the events its ear caught, the
// effects played and the analytics hits. The clock moves only through host.advance, so a case can
// look at the 200 ms slide half way or straight after a tap. Play counts are compared with a
// number read just before the tap, or with zero where the case has played nothing yet. A case may
// tear the bar down itself, so fnDestory has to bear a second call: fnBuildBar and the fixture's
// TearDown both make one.
class FootBarTest : public FootBarFixture {
 protected:
  void SetUp() override {
    FootBarFixture::SetUp();
    fnBuildBar();
  }
};

TEST_F(FootBarTest, EachKeyTapRaisesOneBubblingEventWithItsDigitAfterTheEffectAndTheToggleSwitchesKeypads) {
  struct Mode {
    const char* name;
    const char* detail;
  };
  const Mode modes[] = {{"digits", QXEvent::QX_NUMBER_SELECT_EVENT},
                        {"marks", QXEvent::QX_MEMO_SELECT_EVENT},
                        {"digits again", QXEvent::QX_NUMBER_SELECT_EVENT}};
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 9}) {  // the same key twice raises twice
      // Read before the tap because the ear notes the play count as the event arrives: with 4
      // plays so far the event must carry 5, and a 4 would mean it came ahead of its effect.
      const std::size_t played = audio->plays().size();
      ear->events.clear();
      tapKey(d);
      ASSERT_EQ(ear->events.size(), 1u) << "key " << d;
      EXPECT_EQ(ear->events[0].detail, mode.detail);
      EXPECT_EQ(ear->events[0].digit, d);
      EXPECT_TRUE(ear->events[0].bubbles);
      EXPECT_EQ(ear->events[0].plays, played + 1) << "the effect plays before the event";
      EXPECT_EQ(audio->plays().back().sound, "button");
    }
    // Drops the last key's event, so an empty log speaks for the toggle alone.
    ear->events.clear();
    const std::size_t played = buttonPlays();
    tapMemoToggle();
    EXPECT_TRUE(ear->events.empty()) << "the toggle tells nobody";
    EXPECT_EQ(buttonPlays(), played + 1);
  }
}

TEST_F(FootBarTest, DeleteAndHintRaiseTheirEventsOnTheBarWithoutAnArgument) {
  tapDel();
  ASSERT_EQ(ear->events.size(), 1u);
  EXPECT_EQ(ear->events[0].detail, QXEvent::QX_DEL_EVENT);
  EXPECT_FALSE(ear->events[0].bubbles);
  EXPECT_EQ(ear->events[0].digit, 0);
  EXPECT_EQ(ear->events[0].plays, 1u);

  // The pad closes first (its effect), then the hint's own effect, then the event; also with the pad
  // already closed, which slides it to where it is.
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "pad open" : "pad closed");
    if (open) openPad();
    const double yBefore = bar->fnGetNotePanel()->y();
    ear->events.clear();
    // Taken after openPad, whose toggle plays an effect too; the two counted below are the pad's
    // closing and the hint's own.
    const std::size_t played = buttonPlays();
    tapHint();
    ASSERT_EQ(ear->events.size(), 1u);
    EXPECT_EQ(ear->events[0].detail, QXEvent::QX_HINT_PANEL_EVENT);
    EXPECT_FALSE(ear->events[0].bubbles);
    EXPECT_EQ(buttonPlays(), played + 2);
    EXPECT_EQ(ear->events[0].plays, audio->plays().size());
    EXPECT_EQ(bar->fnGetNotePanel()->y(), yBefore) << "the slide runs on after the event";
    host.advance(200);
    EXPECT_EQ(bar->fnGetNotePanel()->y(), 0);
    // Had the hint left the close button showing, this tap would send the pad down again and y
    // would stay at 0.
    tapPadToggle();  // the up button is the one shown again
    host.advance(200);
    EXPECT_EQ(bar->fnGetNotePanel()->y(), padOpenY());
    tapPadToggle();
    host.advance(200);
  }
}

TEST_F(FootBarTest, ThePadSlidesUpAndDownInATwoTenthSecondEaseInOutExpoAndOpeningIsReported) {
  const auto pad = bar->fnGetNotePanel();
  const rt::Ease ease(GameFootBar::PAD_SLIDE_EASE);
  // The expected positions below come from this same constant, so a changed curve would still
  // match them; the name is pinned here on its own.
  ASSERT_STREQ(GameFootBar::PAD_SLIDE_EASE, "easeInOutExpo");
  const double open = padOpenY();
  EXPECT_EQ(pad->y(), 0);

  tapPadToggle();
  for (double ms : {50.0, 100.0, 150.0}) {
    host.advance(50);
    EXPECT_NEAR(pad->y(), open * ease(ms / 200), 0.01) << ms << " ms";
  }
  host.advance(50);
  EXPECT_EQ(pad->y(), open);
  ASSERT_EQ(analytics->m_hits.size(), 1u);
  EXPECT_EQ(analytics->m_hits[0], (rt::AnalyticsHit{rt::AnalyticsHit::Kind::Event, GameConfig::ANALYTICS_TRACKING_ID,
                                                     "Click", "Note", std::string("Note Up"), std::nullopt}));

  tapPadToggle();  // now the close button
  host.advance(100);
  // Half of the 200 ms back down: the share of the way still open is 1 - ease(0.5).
  EXPECT_NEAR(pad->y(), open * (1 - ease(0.5)), 0.01);
  host.advance(100);
  EXPECT_EQ(pad->y(), 0);
  EXPECT_EQ(analytics->m_hits.size(), 1u) << "closing is not reported";
  EXPECT_EQ(buttonPlays(), 2u);
}

TEST_F(FootBarTest, NoTrackerNoReport) {
  // The bar goes first and the recorder is swapped before the next one is built, so the new bar
  // never meets the old recorder.
  bar->fnDestory();
  analytics = std::make_shared<rt::RecordingAnalytics>(false);
  rt::Analytics::install(analytics);
  fnBuildBar();
  tapPadToggle();
  host.advance(200);
  EXPECT_EQ(bar->fnGetNotePanel()->y(), padOpenY());
  EXPECT_TRUE(analytics->m_hits.empty());
}

TEST_F(FootBarTest, APassClosesThePadWithOneEffectAndMemoModeOutlivesHintsAndPasses) {
  tapMemoToggle();
  for (bool open : {true, false}) {
    SCOPED_TRACE(open ? "pad open" : "pad closed");
    if (open) openPad();
    // Counted once the pad is open; a pass plays its one effect even when the pad is already down.
    const std::size_t played = buttonPlays();
    bar->fnGamePass();
    EXPECT_EQ(buttonPlays(), played + 1);
    host.advance(200);
    EXPECT_EQ(bar->fnGetNotePanel()->y(), 0);
  }
  tapHint();
  ear->events.clear();
  tapKey(5);
  ASSERT_EQ(ear->events.size(), 1u);
  EXPECT_EQ(ear->events[0].detail, QXEvent::QX_MEMO_SELECT_EVENT);
}

TEST_F(FootBarTest, WithTheBarsInputOffNoKeyButtonOrPadAnswersAndAnOpenPadStaysOpen) {
  openPad();
  bar->setMouseEnabled(false);
  bar->setMouseChildren(false);
  const std::size_t played = audio->plays().size();
  for (int d = 1; d <= 9; ++d) tapKey(d);
  tapDel();
  tapHint();
  tapMemoToggle();
  tapPadToggle();
  // Longer than the slide, so a hint or toggle tap that got through would have moved the pad by
  // now.
  host.advance(300);
  EXPECT_TRUE(ear->events.empty());
  EXPECT_EQ(audio->plays().size(), played);
  EXPECT_EQ(bar->fnGetNotePanel()->y(), padOpenY());

  bar->setMouseEnabled(true);
  bar->setMouseChildren(true);
  tapKey(2);
  ASSERT_EQ(ear->events.size(), 1u);
  EXPECT_EQ(ear->events[0].detail, QXEvent::QX_NUMBER_SELECT_EVENT) << "still in digit mode";
}

TEST_F(FootBarTest, TeardownStopsTheSlideAndTheButtonsTaps) {
  tapPadToggle();
  host.advance(100);
  // Half way up, so a slide still running after teardown would show as a changed y.
  const double y = bar->fnGetNotePanel()->y();
  bar->fnDestory();
  host.advance(300);
  EXPECT_EQ(bar->fnGetNotePanel()->y(), y);
  const std::size_t played = audio->plays().size();
  tapDel();
  tapHint();
  tapMemoToggle();
  tapPadToggle();
  EXPECT_TRUE(ear->events.empty());
  EXPECT_EQ(audio->plays().size(), played);
}

}  // namespace
