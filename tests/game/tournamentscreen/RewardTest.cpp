// What earlier runs earned, paid on the next visits: the advance bonus of the results (added up),
// and the reward of the ended tournament joined; each paid once.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "TournamentScreenFixture.h"
#include "button/BtnTournamentGo.h"
#include "handler/TournamentRequests.h"
#include "module/TournamentReward.h"
#include "ui/TournamentProgressivePanel.h"
#include "ui/TournamentRewardPanel.h"
#include "ui/TournamentTypeGroup.h"

namespace {

class RewardTest : public TournamentScreenFixture {
 protected:
  template <class T>
  std::string fnText(const char* name) const {
    auto* field = dynamic_cast<rt::TextField*>(fnPart<T>(name).get());
    return field ? field->text() : "";
  }
};

TEST_F(RewardTest, AdvanceBonusAndRewardArePaidOnTheNextVisitOnce) {
  fnSignedUp();
  fnSetCoins(1000);
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_FALSE(fnShown<TournamentProgressivePanel>());
  ASSERT_TRUE(driver.tap(*fnFind<BtnTournamentGo>()));
  host.advance(100);
  fnLeave();
  EXPECT_EQ(fnCoins(), 900);

  // Two runs end before the next visit: their advance bonuses add up.
  ASSERT_TRUE(TournamentPendingResults::fnReport(95));
  ASSERT_TRUE(TournamentPendingResults::fnReport(80));
  ASSERT_TRUE(fnReceived(Exchange::Result, 2));
  ASSERT_TRUE(fnSettle());
  EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), 60);
  server.endPeriod("bronze");

  const int score = GameConfig::tournamentScoreRecord.m_nScoreAmount();
  const int sounds = static_cast<int>(audio->plays().size());
  fnOpen();
  EXPECT_TRUE(fnShown<TournamentProgressivePanel>());
  EXPECT_EQ(fnText<TournamentProgressivePanel>("txt_coin"), "60");
  EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), 0);
  EXPECT_EQ(fnCoins(), 960);
  ASSERT_TRUE(fnPump([&] { return fnPartShown<TournamentRewardPanel>("txt_rank"); }));
  // The stand-in placed the player among its seeded players by time and granted that place.
  const int rank = std::stoi(fnText<TournamentRewardPanel>("txt_rank"));
  const int bonus = std::stoi(fnText<TournamentRewardPanel>("txt_coin"));
  const int points = std::stoi(fnText<TournamentRewardPanel>("txt_point"));
  EXPECT_GT(rank, 0);
  EXPECT_GT(bonus, 0);
  EXPECT_EQ(fnCoins(), 960 + bonus);
  EXPECT_EQ(GameConfig::tournamentScoreRecord.m_nScoreAmount(), score + points);
  EXPECT_GE(static_cast<int>(audio->plays().size()), sounds + 2) << "a cheer for each panel";
  ASSERT_TRUE(fnWaitLoaded()) << "the load runs under the open panel";

  // The bonus panel is on top and closes first; the reward panel keeps its mask until its OK.
  ASSERT_TRUE(fnTap<TournamentProgressivePanel>("btn_ok"));
  EXPECT_FALSE(fnShown<TournamentProgressivePanel>());
  EXPECT_TRUE(fnPartShown<TournamentRewardPanel>("txt_rank"));
  ASSERT_TRUE(fnTap<TournamentRewardPanel>("btn_ok"));
  EXPECT_FALSE(fnPartShown<TournamentRewardPanel>("txt_rank"));
  ASSERT_TRUE(fnTap<TournamentTypeGroup>("btn_silver")) << "the screen takes taps again";
  fnSettle();
  fnLeave();

  // The next visit asks again for the same tournament; the server pays once.
  const int coins = fnCoins();
  GameConfig::stage_mode = 101;
  fnOpen();
  EXPECT_FALSE(fnShown<TournamentProgressivePanel>());
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_FALSE(fnPartShown<TournamentRewardPanel>("txt_rank"));
  EXPECT_EQ(fnCoins(), coins);
  EXPECT_EQ(server.count(Exchange::Reward), 2);
}

// A code-200 reward whose bonus or score is negative, out of range or no whole number is a bad
// reply: it shows and pays nothing, and the load goes on as after another code.
TEST_F(RewardTest, ARewardOutOfRangeIsRefused) {
  fnSignedUp();
  fnSetCoins(300);
  LocalSaver::instance().save(EnumLocalSave::REWARD_BRONZE_DATE, server.tournamentId("bronze"));
  for (const nlohmann::json& values :
       {nlohmann::json{{"rank", 1}, {"bonus", -100000}, {"score", 40}}, nlohmann::json{{"rank", 1}, {"bonus", 500}, {"score", -3}},
        nlohmann::json{{"rank", 1}, {"bonus", 4000000000LL}, {"score", 40}},
        nlohmann::json{{"rank", 1}, {"bonus", 10.5}, {"score", 40}}, nlohmann::json{{"rank", 1}, {"bonus", 500}, {"score", 0.5}}}) {
    SCOPED_TRACE(values.dump());
    nlohmann::json reply = values;
    reply["code"] = 200;
    server.setFault(Exchange::Reward, StandInFault{.set = reply, .times = 1});
    const int score = GameConfig::tournamentScoreRecord.m_nScoreAmount();
    fnOpen();
    ASSERT_TRUE(fnWaitLoaded());
    EXPECT_FALSE(fnPartShown<TournamentRewardPanel>("txt_rank"));
    EXPECT_EQ(fnCoins(), 300);
    EXPECT_EQ(GameConfig::tournamentScoreRecord.m_nScoreAmount(), score);
    fnLeave();
  }
  // The same reply with amounts in range pays.
  server.setFault(Exchange::Reward, StandInFault{.set = {{"code", 200}, {"rank", 3}, {"bonus", 500}, {"score", 40}}, .times = 1});
  fnOpen();
  ASSERT_TRUE(fnPump([&] { return fnPartShown<TournamentRewardPanel>("txt_rank"); }));
  EXPECT_EQ(fnText<TournamentRewardPanel>("txt_coin"), "500");
  EXPECT_EQ(fnCoins(), 800);
}

// What a killed game left in the store: results the server never took, and a bonus not yet paid.
// The next build of the screen pays the bonus, drops the results of ended periods and sends the
// others again; a result taken with code 200 is forgotten and its bonus kept, so the visit after
// sends nothing and pays that bonus.
TEST_F(RewardTest, ResultsLeftUnansweredAreSentAgainWhileTheirPeriodIsOpen) {
  fnSignedUp();
  fnSetCoins(100);
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string running = server.tournamentId("bronze");
  server.endPeriod("gold");  // gold's earlier tournament is over
  const nlohmann::json left = nlohmann::json::array({
      {{"type", 101}, {"tourment_id", running}, {"time", 88}, {"period_end", now + 3000}},
      {{"type", 103}, {"tourment_id", "3001"}, {"time", 70}, {"period_end", now + 3000}},  // the ended tournament
      {{"type", 102}, {"tourment_id", server.tournamentId("sliver")}, {"time", 75}, {"period_end", now - 5}},
  });
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PENDING_RESULTS, left.dump());
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, 40);
  fnOpen();
  EXPECT_EQ(fnText<TournamentProgressivePanel>("txt_coin"), "40");
  EXPECT_EQ(fnCoins(), 140);
  ASSERT_TRUE(fnWaitLoaded());
  ASSERT_TRUE(fnSettle());
  const auto sent = server.bodies(Exchange::Result);
  ASSERT_EQ(sent.size(), 2u) << "the silver result's period is over: dropped unsent";
  std::set<std::pair<std::string, int>> posted;  // the two posts arrive in either order
  for (const auto& body : sent) posted.emplace(body["tourment_id"].get<std::string>(), body["time"].get<int>());
  EXPECT_EQ(posted, (std::set<std::pair<std::string, int>>{{running, 88}, {"3001", 70}}));
  auto kept = TournamentPendingResults::fnKept();
  ASSERT_EQ(kept.size(), 1u) << "bronze taken; gold refused and kept";
  EXPECT_EQ(kept[0].nMode, 103);
  EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), 30) << "the taken result's bonus waits in the store";

  // Gold's leaderboard names its running tournament: the result of the ended one goes unsent.
  ASSERT_TRUE(fnTap<TournamentProgressivePanel>("btn_ok"));
  ASSERT_TRUE(fnTap<TournamentTypeGroup>("btn_gold"));
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_TRUE(TournamentPendingResults::fnKept().empty());
  fnLeave();

  GameConfig::stage_mode = 101;
  fnOpen();
  EXPECT_EQ(fnText<TournamentProgressivePanel>("txt_coin"), "30");
  EXPECT_EQ(fnCoins(), 170);
  ASSERT_TRUE(fnWaitLoaded());
  ASSERT_TRUE(fnSettle());
  EXPECT_EQ(server.count(Exchange::Result), 2) << "nothing left to send";
}

// A bonus the store holds beyond what one result may grant (an edited store) is paid up to that
// bound; one below 0 pays nothing. Either way the store holds none afterwards.
TEST_F(RewardTest, AKeptAdvanceBonusIsPaidUpToTheBoundOfAGrant) {
  constexpr int kMax = TournamentReward::MAX_GRANT;
  struct Case {
    std::int64_t stored;
    int paid;
  };
  const Case cases[] = {{120, 120}, {kMax, kMax}, {kMax + 1, kMax}, {std::numeric_limits<int>::max(), kMax},
                        {std::int64_t{1} << 50, kMax}, {-5, 0}};
  fnSignedUp();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    fnSetCoins(100);
    LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, c.stored);
    traces.lines.clear();
    fnOpen();
    EXPECT_EQ(fnShown<TournamentProgressivePanel>(), c.paid > 0);
    if (c.paid > 0) {
      EXPECT_EQ(fnText<TournamentProgressivePanel>("txt_coin"), std::to_string(c.paid));
    }
    EXPECT_EQ(fnCoins(), 100 + c.paid);
    EXPECT_EQ(traces.has("advance bonus kept in the store is " + std::to_string(c.stored)), c.stored != c.paid);
    EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), 0);
    EXPECT_EQ(rt::storedNumber(LocalSaver::instance().getValue(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN)), 0);
    ASSERT_TRUE(fnWaitLoaded());
    fnLeave();
  }
}

// A result still on its way when the screen is built again is not posted a second time (which
// would earn its bonus twice); once the server has refused it, the next build sends it again.
TEST_F(RewardTest, AResultOnItsWayIsNotPostedAgainByTheNextBuild) {
  fnSignedUp();
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  fnLeave();
  server.setFault(Exchange::Result, StandInFault{.delayMs = 300, .code = 500, .times = 1});
  ASSERT_TRUE(TournamentPendingResults::fnReport(90));
  ASSERT_TRUE(fnReceived(Exchange::Result, 1));
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  ASSERT_TRUE(fnSettle());
  EXPECT_EQ(server.count(Exchange::Result), 1);
  ASSERT_EQ(TournamentPendingResults::fnKept().size(), 1u) << "refused: kept to send again";
  EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), 0);
  fnLeave();

  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  ASSERT_TRUE(fnSettle());
  EXPECT_EQ(server.count(Exchange::Result), 2);
  EXPECT_TRUE(TournamentPendingResults::fnKept().empty());
  EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), 30) << "one bonus for the one result";
}

// A server that keeps refusing results while its period runs long: each type keeps its newest
// twenty, and a store that holds more (written before the bound) loses its oldest when read. The
// next build sends what is kept.
TEST_F(RewardTest, AtMostTwentyResultsOfATypeAreKeptTheNewest) {
  constexpr int kKept = static_cast<int>(TournamentPendingResults::MAX_KEPT_PER_TYPE);
  fnSignedUp();
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  fnLeave();
  server.setFault(Exchange::Result, StandInFault{.code = 500});
  const int runs = kKept + 5;
  for (int i = 0; i < runs; ++i) ASSERT_TRUE(TournamentPendingResults::fnReport(100 + i));
  ASSERT_TRUE(fnReceived(Exchange::Result, runs));
  ASSERT_TRUE(fnSettle());
  auto kept = TournamentPendingResults::fnKept();
  ASSERT_EQ(kept.size(), static_cast<std::size_t>(kKept));
  for (int i = 0; i < kKept; ++i) EXPECT_EQ(kept[static_cast<std::size_t>(i)].time, 100 + runs - kKept + i);
  EXPECT_TRUE(traces.has("tournament results beyond 20 of a type: the oldest dropped unsent: 1"));

  // Gold's thirty in the store are read as its newest twenty; bronze's twenty stay.
  nlohmann::json stored = nlohmann::json::parse(
      std::get<std::string>(*LocalSaver::instance().getValue(EnumLocalSave::TOURNAMENT_PENDING_RESULTS)));
  const auto end = TournamentLeaderboardTime::fnPeriodEnd();
  for (int i = 0; i < kKept + 10; ++i)
    stored.push_back({{"type", 103}, {"tourment_id", server.tournamentId("gold")}, {"time", 200 + i}, {"period_end", end}});
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PENDING_RESULTS, stored.dump());
  traces.lines.clear();
  server.clearFaults();
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  ASSERT_TRUE(fnSettle());
  EXPECT_TRUE(traces.has("tournament results beyond 20 of a type: the oldest dropped unsent: 10"));
  const auto bodies = server.bodies(Exchange::Result);
  ASSERT_EQ(bodies.size(), static_cast<std::size_t>(runs + 2 * kKept));
  std::multiset<int> resent;
  for (auto it = bodies.begin() + runs; it != bodies.end(); ++it) resent.insert((*it)["time"].get<int>());
  std::multiset<int> expected;
  for (int i = 0; i < kKept; ++i) {
    expected.insert(100 + runs - kKept + i);
    expected.insert(200 + 10 + i);
  }
  EXPECT_EQ(resent, expected);
  EXPECT_TRUE(TournamentPendingResults::fnKept().empty()) << "all taken";
}

// A kept result whose period end is beyond the range of a time (an edited store) is unreadable:
// dropped unsent with a trace, beside a readable one that is sent.
TEST_F(RewardTest, AKeptResultWhosePeriodEndIsOutOfRangeIsDroppedUnsent) {
  fnSignedUp();
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  fnLeave();
  const std::string running = server.tournamentId("bronze");
  nlohmann::json stored = nlohmann::json::array(
      {{{"type", 101}, {"tourment_id", running}, {"time", 88}, {"period_end", TournamentLeaderboardTime::fnPeriodEnd()}}});
  const nlohmann::json ends[] = {9.3e18, -9.3e18, 1e300, "1e19", "-1e300"};
  for (const auto& end : ends)
    stored.push_back({{"type", 101}, {"tourment_id", running}, {"time", 70}, {"period_end", end}});
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PENDING_RESULTS, stored.dump());
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  ASSERT_TRUE(fnSettle());
  ASSERT_EQ(server.bodies(Exchange::Result).size(), 1u);
  EXPECT_EQ(server.bodies(Exchange::Result)[0]["time"], 88);
  for (const auto& end : ends) {
    const std::string text = end.dump();
    EXPECT_TRUE(std::any_of(traces.lines.begin(), traces.lines.end(), [&](const std::string& line) {
      return line.find("unreadable, dropped") != std::string::npos && line.find(text) != std::string::npos;
    })) << text;
  }
  EXPECT_FALSE(traces.has("of ended periods dropped")) << "none reads as an ended period";
}

TEST_F(RewardTest, ATypeNeverJoinedSendsNoRewardRequest) {
  fnSignedUp();
  fnOpen();
  ASSERT_TRUE(fnWaitLoaded());
  ASSERT_TRUE(fnTap<TournamentTypeGroup>("btn_gold"));
  ASSERT_TRUE(fnPump([&] { return fnLoaded() && fnFeeShown() == "500"; }));
  EXPECT_EQ(server.count(Exchange::Reward), 0);
}

}  // namespace
