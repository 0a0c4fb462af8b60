// The stage clock: its minutes-and-seconds forms at their edges, the stored time at every tick, the
// pause and resume, and the pass.
#include "item/GameTime.h"

#include <string>

#include "BarsFixture.h"

namespace {

class GameTimeTest : public BarsFixture {
 protected:
  void SetUp() override {
    BarsFixture::SetUp();
    fnSetQuiz(3, 57);
  }
  std::shared_ptr<GameTime> fnClock() {
    auto clock = std::make_shared<GameTime>();
    host.stage().addChild(clock);
    return clock;
  }
  static std::string shown(const GameTime& clock) { return clock.fnTimeText()->text(); }
  static rt::StoredValue kept() { return stored("time_3_57"); }
  static rt::StoredValue text(const char* t) { return rt::StoredValue(std::string(t)); }
};

TEST_F(GameTimeTest, CountsFromTheStoredTimeAcrossTheFormsEdges) {
  struct Case {
    const char* stored;  // nullptr: never stored
    int ticks;
    const char* shows;
    double x;
  };
  const Case cases[] = {
      {nullptr, 59, "00:59", 40},  {nullptr, 60, "01:00", 40}, {"12:34", 1, "12:35", 40},
      {"99:58", 1, "99:59", 40},   {"99:59", 1, "100:00", 35}, {"999:58", 1, "999:59", 35},
      {"999:59", 1, "999:99", 35}, {"999:99", 3, "999:99", 35},
      // A stored text that is no time counts from zero.
      {"12-34", 1, "00:01", 40},   {"ab:cd", 1, "00:01", 40},  {"", 1, "00:01", 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    LocalSaver::instance().clear();
    if (c.stored) LocalSaver::instance().save("time_3_57", std::string(c.stored));
    auto clock = fnClock();
    clock->fnTimeStart();
    host.advance(1000.0 * c.ticks - 1);
    clock->fnTimePause();
    clock->fnTimeStart();  // the part of a second run is dropped: one more full second
    host.advance(1000);
    EXPECT_EQ(shown(*clock), c.shows);
    EXPECT_EQ(kept(), text(c.shows));
    EXPECT_EQ(clock->fnTimeText()->x(), c.x);
    clock->fnDestory();
  }
}

TEST_F(GameTimeTest, AFirstVisitShowsAndStoresZeroAndARestoredTimeShowsAsStored) {
  auto first = fnClock();
  EXPECT_EQ(shown(*first), "00:00");
  EXPECT_EQ(kept(), text("00:00"));
  EXPECT_EQ(first->fnTimeText()->x(), 40);

  LocalSaver::instance().save("time_3_57", std::string("123:05"));
  auto restored = fnClock();
  EXPECT_EQ(shown(*restored), "123:05");
  EXPECT_EQ(restored->fnTimeText()->x(), 35);  // placed for three-digit minutes from the start
}

TEST_F(GameTimeTest, PausesResumesAndStopsForGoodWhenPassed) {
  GameConfig::stageRecord.m_nHard(57);
  auto clock = fnClock();
  clock->fnTimeStart();
  clock->fnTimeStart();  // a second start changes nothing
  host.advance(2500);
  EXPECT_EQ(shown(*clock), "00:02");

  clock->fnTimePause();
  host.advance(10000);
  EXPECT_EQ(shown(*clock), "00:02");
  clock->fnTimeResume();
  clock->fnTimeResume();
  host.advance(999);
  EXPECT_EQ(shown(*clock), "00:02");  // a full second after the resume
  host.advance(1);
  EXPECT_EQ(shown(*clock), "00:03");
  EXPECT_EQ(kept(), text("00:03"));

  clock->fnGamePass();
  const auto hits = events("Game");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].action, "Mode :3");
  EXPECT_EQ(hits[0].label, "Mode :3, Stage :57");
  EXPECT_EQ(hits[0].value, 3);
  EXPECT_EQ(kept(), text("00:00"));
  EXPECT_EQ(shown(*clock), "00:03");  // the passed time stays on show

  clock->fnTimeResume();  // an activation after the pass
  host.advance(3000);
  EXPECT_EQ(shown(*clock), "00:03");
  EXPECT_EQ(kept(), text("00:00"));
}

TEST_F(GameTimeTest, ResumeStartsAClockThatNeverStartedAndATornDownClockNeverTicks) {
  auto clock = fnClock();
  clock->fnTimeResume();  // an activation during the reveal
  host.advance(1000);
  EXPECT_EQ(shown(*clock), "00:01");
  clock->fnTimeStart();  // the reveal's end changes nothing
  host.advance(1000);
  EXPECT_EQ(shown(*clock), "00:02");

  clock->fnDestory();
  host.advance(5000);
  EXPECT_EQ(kept(), text("00:02"));
  clock->fnTimeStart();
  host.stage().removeChild(*clock);
  clock.reset();  // discarded while running
  host.advance(5000);
  EXPECT_EQ(kept(), text("00:02"));
}

TEST_F(GameTimeTest, WithoutARecordItShowsZeroAndStoresNothing) {
  GameConfig::stage_quiz = nullptr;
  auto clock = fnClock();
  clock->fnTimeStart();
  host.advance(2000);
  EXPECT_EQ(shown(*clock), "00:02");
  EXPECT_TRUE(traces.has("no current record"));
  EXPECT_FALSE(kept().has_value());
}

}  // namespace
