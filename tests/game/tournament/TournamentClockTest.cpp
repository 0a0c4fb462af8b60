// The run clock carried across the stages of a run, the period countdown's ticks and time-out, and
// the run-end figure's glyphs, all on the hand clock; the app going to the background pauses none.
#include "TournamentFixture.h"
#include "event/QXEvent.h"
#include "item/ItemTime.h"
#include "item/TournamentGameTime.h"
#include "item/TournamentRemainingTime.h"
#include "lib/MinutesSeconds.h"
#include "runtime/headless/HeadlessHost.h"
#include "support/StageDriver.h"

namespace {

class TournamentClockTest : public TournamentFixture {
 protected:
  static std::string text(const rt::Container& clock) {
    for (int i = 0; i < clock.numChildren(); ++i)
      if (const auto* field = dynamic_cast<const rt::TextField*>(clock.getChildAt(i).get())) return field->text();
    return "";
  }
  static double textX(const rt::Container& clock) {
    for (int i = 0; i < clock.numChildren(); ++i)
      if (const auto* field = dynamic_cast<const rt::TextField*>(clock.getChildAt(i).get())) return field->x();
    return -1;
  }
};

class TimeOuts : public rt::Owner {
 public:
  explicit TimeOuts(rt::EventDispatcher& on) {
    on.addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &TimeOuts::onEvent));
  }
  int count = 0;

 private:
  void onEvent(rt::Event& e) { count += static_cast<QXEvent&>(e).detail() == QXEvent::QX_TOURNAMENT_TIME_OUT; }
};

// Three stages of a run: each clock starts from the seconds before it, counts only after its start,
// and its pass stores the run's seconds; an abandoned stage adds nothing. The pass panel's clock
// shows the run's seconds. The host going to the background stops nothing.
TEST_F(TournamentClockTest, TheRunClockGoesOnFromStageToStage) {
  rt::HeadlessHost host;
  struct Stage {
    int waitBeforeStart;  // the reveal, not counted
    int played;           // seconds from start to pass
    bool passed;
    const char* shownAtBuild;
  };
  const std::vector<Stage> stages = {
      {1500, 40, true, "00:00"}, {900, 55, true, "00:40"}, {1200, 30, false, "01:35"}, {700, 61, true, "01:35"}};
  int cumulative = 0;
  for (const auto& s : stages) {
    auto clock = std::make_shared<TournamentGameTime>();
    host.stage().addChild(clock);
    EXPECT_EQ(text(*clock), s.shownAtBuild);
    EXPECT_EQ(clock->m_nTime, cumulative);
    host.advance(s.waitBeforeStart);
    EXPECT_EQ(text(*clock), s.shownAtBuild);
    clock->fnTimeStart();
    host.deactivate();
    host.advance(s.played * 1000.0);
    host.activate();
    EXPECT_EQ(clock->m_nTime, cumulative + s.played);
    if (s.passed) {
      clock->fnGamePass();
      cumulative += s.played;
      host.advance(3000);
      EXPECT_EQ(clock->m_nTime, cumulative) << "stopped at the pass";
      TournamentGameTime panelClock;
      panelClock.fnDisplayAllStageTime();
      EXPECT_EQ(text(panelClock), MinutesSeconds(cumulative).fnText());
    }
    clock->fnDestory();
    host.stage().removeChild(*clock);
    EXPECT_EQ(TournamentStageHandler::m_nTime(), cumulative);
  }
  EXPECT_EQ(cumulative, 156);
}

TEST_F(TournamentClockTest, APastThousandMinutesRunShowsTheCapAndShiftsLeftFromAHundred) {
  TournamentStageHandler::m_nTime(100 * 60 - 1);
  TournamentGameTime clock;
  EXPECT_EQ(text(clock), "99:59");
  EXPECT_EQ(textX(clock), 40);
  clock.fnTimeStart();
  time.advance(1000);
  EXPECT_EQ(text(clock), "100:00");
  EXPECT_EQ(textX(clock), 35);
  TournamentStageHandler::m_nTime(1000 * 60 - 1);
  TournamentGameTime late;
  late.fnTimeStart();
  time.advance(2000);
  EXPECT_EQ(text(late), "999:99");
  EXPECT_EQ(late.m_nTime, 1000 * 60 + 1);
}

TEST_F(TournamentClockTest, TheCountdownTicksIntoTheSharedSecondsAndTimesOutBelowZero) {
  struct Case {
    int left;
    std::vector<const char*> shown;  // at build, then after each tick before the time-out
    int timeOutTick;
  };
  const std::vector<Case> cases = {
      {1, {"00:00:01", "00:00:00"}, 2},
      {0, {"00:00:00"}, 1},
      {-5, {"00:00:00"}, 1},
      {100 * 3600 + 2, {"100:00:02", "100:00:01", "100:00:00", "99:59:59"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    int left = c.left;
    TournamentRemainingTime countdown(left);
    TimeOuts outs(countdown);
    for (std::size_t tick = 0; tick < c.shown.size(); ++tick) {
      EXPECT_EQ(text(countdown), c.shown[tick]);
      EXPECT_EQ(left, c.left - static_cast<int>(tick));
      EXPECT_EQ(outs.count, 0);
      time.advance(1000);
    }
    if (c.timeOutTick == 0) continue;
    EXPECT_EQ(outs.count, 1);
    EXPECT_EQ(text(countdown), "00:00:00");
    EXPECT_EQ(left, c.left - c.timeOutTick);
    time.advance(5000);
    EXPECT_EQ(outs.count, 1) << "stopped for good";
    EXPECT_EQ(left, c.left - c.timeOutTick);
  }
}

// The next screen's countdown goes on from where the last one stopped; a destroyed countdown, or a
// discarded one, ticks no more.
TEST_F(TournamentClockTest, CountdownsShareTheSecondsLeftAndEndWithTheirScreen) {
  int left = 600;
  auto first = std::make_unique<TournamentRemainingTime>(left);
  time.advance(10500);
  first->fnDestory();
  time.advance(5000);
  EXPECT_EQ(left, 590);
  auto second = std::make_unique<TournamentRemainingTime>(left);
  EXPECT_EQ(text(*second), "00:09:50");
  time.advance(3000);
  second.reset();
  time.advance(3000);
  EXPECT_EQ(left, 587);
  first.reset();
}

TEST_F(TournamentClockTest, TheRunEndFigureDrawsMinutesAndSecondsInGlyphs) {
  struct Case {
    int seconds;
    std::vector<int> frames;
  };
  const std::vector<Case> cases = {
      {754, {2, 3, 12, 4, 5}},
      {65, {1, 2, 12, 1, 6}},
      {6000, {2, 1, 1, 12, 1, 1}},
      {60000, {10, 10, 10, 12, 10, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    ItemTime figure;
    figure.fnTimeSeconds(c.seconds);
    ASSERT_EQ(figure.numChildren(), static_cast<int>(c.frames.size()));
    double x = 90;
    for (int i = 0; i < figure.numChildren(); ++i) {
      const auto glyph = std::dynamic_pointer_cast<rt::Clip>(figure.getChildAt(i));
      ASSERT_TRUE(glyph);
      EXPECT_EQ(glyph->currentFrame(), c.frames[static_cast<std::size_t>(i)]);
      EXPECT_DOUBLE_EQ(glyph->x(), x);
      EXPECT_DOUBLE_EQ(glyph->y(), -110);
      x += 4 + glyph->width();
    }
  }
  ItemTime figure;
  figure.fnTimeSeconds(6000);
  figure.fnTimeSeconds(65);
  EXPECT_EQ(figure.numChildren(), 5) << "a second call draws in place of the first";
}

}  // namespace
