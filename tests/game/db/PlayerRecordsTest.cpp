// The stage record, the coin total and the tournament score over the local store and the bus.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Enum/EnumLocalSave.h"
#include "Enum/EnumURL.h"
#include "GameConfig.h"
#include "base/KVRModeCheck.h"
#include "support/TraceCapture.h"
#include "event/QXEvent.h"
#include "orvenda/util/EventManager.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/event/Owner.h"

namespace {

LocalSaver& saver() { return LocalSaver::instance(); }

// Hears a bus key and notes each change argument with the total the record gives at that moment.
class BusListener : public rt::Owner {
 public:
  BusListener(const char* key, std::function<int()> total) : m_key(key), m_total(std::move(total)) {
    EventManager::instance().register_(m_key, EventManager::Handler(this, &BusListener::onEvent));
  }
  // The bus is one shared instance that outlives the test, so the listener has to leave it before
  // it dies. The handler is not kept: an equal one is built from the same owner and method.
  ~BusListener() override { EventManager::instance().remove(m_key, EventManager::Handler(this, &BusListener::onEvent)); }

  void onEvent(rt::Event& e) {
    // The cast is to a reference, so an event of another class throws std::bad_cast instead of
    // giving null.
    auto& event = dynamic_cast<QXEvent&>(e);
    EXPECT_EQ(event.type(), m_key);
    EXPECT_EQ(event.detail(), "");
    const auto* delta = std::get_if<std::int64_t>(&event.m_eventArgs);
    // A fatal failure returns from onEvent only. It keeps the next line from reading through null,
    // while the test itself runs on with a shorter list.
    ASSERT_NE(delta, nullptr);
    // The total is asked for while the event is being delivered, which proves the order inside the
    // record: store first, then publish. Published first, a spend of 50 from 500 would be noted as
    // {-50, 500} and not {-50, 450}.
    heard.push_back({*delta, m_total()});
  }

  struct Heard {
    std::int64_t delta;
    int totalSeen;
    bool operator==(const Heard&) const = default;
  };
  std::vector<Heard> heard;

 private:
  std::string m_key;
  // Called in the middle of a delivery, so it should only read. A change to the same record would
  // publish the same event and come back into onEvent.
  std::function<int()> m_total;
};

class PlayerRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The store is shared by all tests in the program. Cleared, it makes the first read of each
    // record in a test a true first read, which is the one that stores a starting value.
    saver().clear();
    // Mode 0 has no stage record, so a test that forgets to choose a mode cannot write to one by
    // way of m_nPassedStage.
    GameConfig::stage_mode = 0;
  }
  void TearDown() override { GameConfig::stage_mode = 0; }
};

// The flavour against the build type as the compiler sees it, not against the flavour constant:
// an optimised build (NDEBUG) is the release flavour, at the release server with 200 coins.
TEST_F(PlayerRecordsTest, TheFlavourFollowsTheBuildType) {
#ifdef NDEBUG
  const bool debugBuild = false;
#else
  const bool debugBuild = true;
#endif
  EXPECT_EQ(KVRModeCheck::isDebugBuild(), debugBuild);
  EXPECT_EQ(EnumURL::URL_USER_LOG(),
            std::string("http://") + (debugBuild ? "game-test.quizcube.com" : "game.quizcube.com") + ":6868/users/log");
  EXPECT_EQ(GameConfig::coinRecord.m_nCoinAmount(), debugBuild ? 1000 : 200);
}

TEST_F(PlayerRecordsTest, CoinFirstReadStoresTheStartingTotalAsText) {
  const int start = rt::kDebugFlavour ? 1000 : 200;
  EXPECT_FALSE(saver().getValue(EnumLocalSave::COIN_RECORD));  // making the record read nothing
  EXPECT_EQ(GameConfig::coinRecord.m_nCoinAmount(), start);
  // The starting total is stored as text, but a change stores a whole number: in a debug build
  // first "1000", then 950. Readers of these keys must therefore take both forms.
  EXPECT_EQ(saver().getValue(EnumLocalSave::COIN_RECORD), rt::StoreValue(std::to_string(start)));

  BusListener bus(QXEvent::QX_COIN_CHANGE_EVENT, [] { return GameConfig::coinRecord.m_nCoinAmount(); });
  GameConfig::coinRecord.m_nCoinAmount(-50);
  EXPECT_EQ(saver().getValue(EnumLocalSave::COIN_RECORD), rt::StoreValue(std::int64_t{start - 50}));
  // A change of 0 is still published, with the total as it was.
  GameConfig::coinRecord.m_nCoinAmount(0);
  EXPECT_EQ(bus.heard, (std::vector<BusListener::Heard>{{-50, start - 50}, {0, start - 50}}));
}

TEST_F(PlayerRecordsTest, TotalsReadTextAndWholeNumbersAlike) {
  for (const rt::StoreValue& stored : {rt::StoreValue(std::string("350")), rt::StoreValue(std::int64_t{350})}) {
    saver().save(EnumLocalSave::COIN_RECORD, stored);
    saver().save(EnumLocalSave::TOURNAMENT_SCORE, stored);
    EXPECT_EQ(GameConfig::coinRecord.m_nCoinAmount(), 350);
    EXPECT_EQ(GameConfig::tournamentScoreRecord.m_nScoreAmount(), 350);
  }
  TraceCapture traces;
  saver().save(EnumLocalSave::COIN_RECORD, std::string("lots"));
  // A stored text that is no number counts as 0 and leaves a trace. It is not treated as a missing
  // value, which would give the starting total.
  EXPECT_EQ(GameConfig::coinRecord.m_nCoinAmount(), 0);
  EXPECT_TRUE(traces.has("COIN_RECORD holds no number"));
}

TEST_F(PlayerRecordsTest, AWriteBeforeAnyReadStartsFromTheStoredTotal) {
  // Another process stored the total; this one writes first.
  saver().save(EnumLocalSave::COIN_RECORD, std::int64_t{480});
  saver().save(EnumLocalSave::TOURNAMENT_SCORE, std::string("75"));
  // No read comes before these writes, so the sums can only come from the store: 480 + 20 = 500
  // and 75 + 5 = 80. The score was stored as text and is a whole number after the write.
  GameConfig::coinRecord.m_nCoinAmount(20);
  GameConfig::tournamentScoreRecord.m_nScoreAmount(5);
  EXPECT_EQ(saver().getValue(EnumLocalSave::COIN_RECORD), rt::StoreValue(std::int64_t{500}));
  EXPECT_EQ(saver().getValue(EnumLocalSave::TOURNAMENT_SCORE), rt::StoreValue(std::int64_t{80}));
  // With nothing stored, the first write starts from the starting total.
  saver().clear();
  // The write has to supply the starting total itself: 1020 in a debug build, 220 in a release
  // build. Counting a missing value as 0 would give 20.
  GameConfig::coinRecord.m_nCoinAmount(20);
  EXPECT_EQ(GameConfig::coinRecord.m_nCoinAmount(), (rt::kDebugFlavour ? 1000 : 200) + 20);
}

TEST_F(PlayerRecordsTest, ScoreFirstReadStoresZeroAsTextAndWritesPublishAndTrace) {
  EXPECT_EQ(GameConfig::tournamentScoreRecord.m_nScoreAmount(), 0);
  EXPECT_EQ(saver().getValue(EnumLocalSave::TOURNAMENT_SCORE), rt::StoreValue(std::string("0")));
  // Registered after the first read, so the list covers the write alone.
  BusListener bus(QXEvent::QX_TOURNAMENT_SCORE_CHANGE_EVENT,
                  [] { return GameConfig::tournamentScoreRecord.m_nScoreAmount(); });
  TraceCapture traces;
  GameConfig::tournamentScoreRecord.m_nScoreAmount(30);
  EXPECT_EQ(saver().getValue(EnumLocalSave::TOURNAMENT_SCORE), rt::StoreValue(std::int64_t{30}));
  EXPECT_EQ(bus.heard, (std::vector<BusListener::Heard>{{30, 30}}));
  EXPECT_TRUE(traces.has("score:30"));
}

// Inside one saved step (a purchase) a change is published at once, and its readers (the coin
// counter) and the rest of the step see the new total before the step commits.
TEST_F(PlayerRecordsTest, ChangesInsideOneStepArePublishedAndReadAtOnce) {
  saver().save(EnumLocalSave::COIN_RECORD, std::int64_t{500});
  BusListener bus(QXEvent::QX_COIN_CHANGE_EVENT, [] { return GameConfig::coinRecord.m_nCoinAmount(); });
  saver().inOneStep([] {
    GameConfig::coinRecord.m_nCoinAmount(-50);
    EXPECT_EQ(GameConfig::coinRecord.m_nCoinAmount(), 450);
    GameConfig::tournamentScoreRecord.m_nScoreAmount(40);
  });
  // One entry after the step has ended: the commit does not publish the change a second time.
  EXPECT_EQ(bus.heard, (std::vector<BusListener::Heard>{{-50, 450}}));
  EXPECT_EQ(saver().getValue(EnumLocalSave::COIN_RECORD), rt::StoreValue(std::int64_t{450}));
  EXPECT_EQ(GameConfig::tournamentScoreRecord.m_nScoreAmount(), 40);
}

TEST_F(PlayerRecordsTest, TotalsSaturateInsteadOfWrapping) {
  saver().save(EnumLocalSave::COIN_RECORD, std::int64_t{2147483600});
  // The sum would be 2147484600, which is 953 above the largest int.
  GameConfig::coinRecord.m_nCoinAmount(1000);
  EXPECT_EQ(GameConfig::coinRecord.m_nCoinAmount(), 2147483647);
}

// A total beyond the range of int (stored by hand or by another build) is capped, never read as 0;
// a spend from a capped total works from the cap.
TEST_F(PlayerRecordsTest, TotalsBeyondTheIntRangeAreCapped) {
  struct Case {
    rt::StoreValue stored;
    int total;
  };
  // 3000000000 fits in 64 bits but not in an int. The texts of twenty nines do not fit in 64 bits
  // either, so reading them overflows and the sign alone has to choose the cap. The lowest int is
  // written as -2147483647 - 1 because 2147483648 is no int before the minus is applied.
  for (const Case& c : {Case{std::int64_t{3000000000}, 2147483647}, Case{std::string("3000000000"), 2147483647},
                        Case{std::string("99999999999999999999"), 2147483647},
                        Case{std::string("+99999999999999999999"), 2147483647},
                        Case{std::int64_t{-3000000000}, -2147483647 - 1},
                        Case{std::string("-99999999999999999999"), -2147483647 - 1}}) {
    saver().save(EnumLocalSave::COIN_RECORD, c.stored);
    saver().save(EnumLocalSave::TOURNAMENT_SCORE, c.stored);
    TraceCapture traces;
    EXPECT_EQ(GameConfig::coinRecord.m_nCoinAmount(), c.total);
    EXPECT_EQ(GameConfig::tournamentScoreRecord.m_nScoreAmount(), c.total);
    // Capping leaves a trace as well, so a total that was cut can be told from one that was really
    // stored at the limit.
    EXPECT_TRUE(traces.has("COIN_RECORD holds")) << "beyond the range";
  }
  saver().save(EnumLocalSave::COIN_RECORD, std::int64_t{5000000000});
  // The cap comes before the subtraction, giving 2147483597. The other way round, 4999999950 would
  // be capped to 2147483647 and the spend would vanish.
  GameConfig::coinRecord.m_nCoinAmount(-50);
  EXPECT_EQ(saver().getValue(EnumLocalSave::COIN_RECORD), rt::StoreValue(std::int64_t{2147483647 - 50}));
}

// Stage 1 of a mode always opens: a stored record of 0 or below reads as 1, and passing stage 1
// raises it to 2 as usual.
TEST_F(PlayerRecordsTest, AStageRecordBelowOneReadsAsOne) {
  for (const rt::StoreValue& stored : {rt::StoreValue(std::int64_t{0}), rt::StoreValue(std::int64_t{-3}),
                                       rt::StoreValue(std::string("-2147483648")), rt::StoreValue(std::string("x"))}) {
    saver().save(EnumLocalSave::STAGE_RECORD_HARD, stored);
    // Mode 3 is Hard, so m_nHard and m_nPassedStage below read the same key.
    GameConfig::stage_mode = 3;
    TraceCapture traces;
    EXPECT_EQ(GameConfig::stageRecord.m_nHard(), 1);
    EXPECT_EQ(GameConfig::stageRecord.m_nPassedStage(), 1);
    EXPECT_TRUE(traces.has("read as 1"));
  }
  // The record moves only when the passed stage is not behind it. Here 1 >= 1 holds and 2 is
  // stored; passing stage 1 again would compare 1 >= 2 and change nothing.
  if (1 >= GameConfig::stageRecord.m_nPassedStage()) GameConfig::stageRecord.m_nPassedStage(2);
  EXPECT_EQ(GameConfig::stageRecord.m_nHard(), 2);
}

TEST_F(PlayerRecordsTest, StageRecordFirstReadStoresOneAndWritesAssign) {
  StageRecord& r = GameConfig::stageRecord;
  EXPECT_FALSE(saver().getValue(EnumLocalSave::STAGE_RECORD_HELL));
  EXPECT_EQ(r.m_nHell(), 1);
  // Unlike the two totals, a stage record is stored as a whole number from its first read on.
  EXPECT_EQ(saver().getValue(EnumLocalSave::STAGE_RECORD_HELL), rt::StoreValue(std::int64_t{1}));
  saver().save(EnumLocalSave::STAGE_RECORD_SPECIAL2, std::string("12"));
  EXPECT_EQ(r.m_nSpecial2(), 12);
  // The argument is the new record and not a change to it: 9 stays 9, where the totals would have
  // added it.
  r.m_nInferno(9);
  EXPECT_EQ(saver().getValue(EnumLocalSave::STAGE_RECORD_INFERNO), rt::StoreValue(std::int64_t{9}));
  EXPECT_EQ(r.m_nInferno(), 9);
}

// Each accessor reads and writes its own mode's key, and m_nPassedStage follows stage_mode.
TEST_F(PlayerRecordsTest, EachModeHasItsOwnKey) {
  StageRecord& r = GameConfig::stageRecord;
  struct Mode {
    int number;
    const char* key;
    // Each accessor name has a reading and a writing overload. This type, const and without
    // arguments, picks the reading one.
    int (StageRecord::*read)() const;
  };
  const std::vector<Mode> modes{
      {1, EnumLocalSave::STAGE_RECORD_EASY, &StageRecord::m_nEasy},
      {2, EnumLocalSave::STAGE_RECORD_NORMAL, &StageRecord::m_nNormal},
      {3, EnumLocalSave::STAGE_RECORD_HARD, &StageRecord::m_nHard},
      {4, EnumLocalSave::STAGE_RECORD_EXPERT, &StageRecord::m_nExpert},
      {5, EnumLocalSave::STAGE_RECORD_MASTER, &StageRecord::m_nMaster},
      {6, EnumLocalSave::STAGE_RECORD_VERY_EASY, &StageRecord::m_nVeryEasy},
      {7, EnumLocalSave::STAGE_RECORD_HELL, &StageRecord::m_nHell},
      {8, EnumLocalSave::STAGE_RECORD_INFERNO, &StageRecord::m_nInferno},
      {9, EnumLocalSave::STAGE_RECORD_SPECIAL1, &StageRecord::m_nSpecial1},
      {10, EnumLocalSave::STAGE_RECORD_SPECIAL2, &StageRecord::m_nSpecial2},
      {11, EnumLocalSave::STAGE_RECORD_SPECIAL3, &StageRecord::m_nSpecial3},
  };
  // All modes are written before any is read, and each gets its own value. If modes 8 and 9 shared
  // a key, 8 would read back 109 instead of 108.
  for (const Mode& m : modes) {
    GameConfig::stage_mode = m.number;
    r.m_nPassedStage(100 + m.number);
  }
  for (const Mode& m : modes) {
    EXPECT_EQ(saver().getValue(m.key), rt::StoreValue(std::int64_t{100 + m.number})) << m.key;
    EXPECT_EQ((r.*m.read)(), 100 + m.number) << m.key;
    GameConfig::stage_mode = m.number;
    EXPECT_EQ(r.m_nPassedStage(), 100 + m.number) << m.key;
  }
}

TEST_F(PlayerRecordsTest, PassedStageOutsideTheSinglePlayerModesTouchesNothing) {
  // 0 and 12 lie just outside the modes 1 to 11. A write of 40 that landed in any record these
  // modes read would show up as a failed read on a later round.
  for (int mode : {0, 12, 101, 103}) {
    GameConfig::stage_mode = mode;
    EXPECT_EQ(GameConfig::stageRecord.m_nPassedStage(), 1) << mode;
    GameConfig::stageRecord.m_nPassedStage(40);
  }
  GameConfig::stage_mode = 1;
  EXPECT_FALSE(saver().getValue(EnumLocalSave::STAGE_RECORD_EASY));
  EXPECT_EQ(GameConfig::stageRecord.m_nPassedStage(), 1);
}

}  // namespace
