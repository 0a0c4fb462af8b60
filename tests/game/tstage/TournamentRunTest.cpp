// A whole tournament run played by taps against the stand-in game server: the stage counter, the
// run clock carried from stage to stage, each pass's battle log, the result posted once with the
// last pass, the run-end figure and the way back; the advance bonus of the result's reply adds up.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TStageFixture.h"
#include "button/BtnQuestionMark.h"
#include "item/ItemTime.h"
#include "item/TournamentWave.h"
#include "lib/MinutesSeconds.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/display/Clip.h"
#include "ui/HowToPlayPanel.h"

namespace {

class TournamentRunTest : public TStageFixture {};

// The frames of the run-end figure's glyph row.
std::vector<int> glyphFrames(const TournamentEnd& figure) {
  std::vector<int> frames;
  for (const auto& row : nodesOf<ItemTime>(figure))
    for (const auto& glyph : row->children())
      if (auto clip = std::dynamic_pointer_cast<rt::Clip>(glyph)) frames.push_back(clip->currentFrame());
  return frames;
}

TEST_F(TournamentRunTest, AWholeRunCarriesItsClockLogsEveryPassAndPostsTheResultOnceWithTheLastPass) {
  StandInTournamentServer::TypeConfig config;
  config.stage = "2,1,0,0,0,1";
  config.answerAmount = "1,2,2,3,3,8";
  config.advanceBonus = 30;
  server.setConfig("bronze", config);
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, 5);  // a bonus still held from an earlier run
  fnStart();
  fnLoad();
  fnGo(false);

  const int stages = 4;
  const std::vector<int> modes = {1, 1, 2, 7};
  const std::vector<int> revealed = {1, 1, 2, 8};
  const std::vector<int> secondsPlayed = {3, 65, 2, 7};
  std::vector<int> totals;
  int total = 0;
  for (int stage = 1; stage <= stages; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    ASSERT_NE(battle(), nullptr);
    auto wave = first<TournamentWave>();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->m_nCurrent(), stage);
    EXPECT_EQ(wave->m_nTotal(), stages);
    EXPECT_EQ(static_cast<int>(GameConfig::stage_quiz->nMode()), modes[static_cast<std::size_t>(stage - 1)]);
    EXPECT_EQ(battle()->m_nAnswerAmount, revealed[static_cast<std::size_t>(stage - 1)]);
    // The clock starts from the run so far and stands still until the reveal ends.
    EXPECT_EQ(clockSeconds(), total);
    EXPECT_EQ(textIn(*first<TournamentGameTime>()), MinutesSeconds(total).fnText());
    host.advance(40);
    EXPECT_EQ(clockSeconds(), total);
    host.advance(kRevealMs);
    const int afterReveal = clockSeconds();
    EXPECT_GE(afterReveal, total);
    EXPECT_LE(afterReveal, total + 3);
    const int seconds = secondsPlayed[static_cast<std::size_t>(stage - 1)];
    host.advance(seconds * 1000.0);
    total = clockSeconds();
    EXPECT_EQ(total, afterReveal + seconds) << "one second a second";
    solve();
    // The tournament keeps nothing of a stage in the store: no cell, no time.
    const Quiz& quiz = *TournamentStageHandler::m_arStage()[static_cast<std::size_t>(stage - 1)];
    const std::string stageKey = std::to_string(quiz.nMode()) + "_" + std::to_string(quiz.nIndex());
    for (std::size_t cell = 0; cell < quiz.arNumber().size(); ++cell)
      EXPECT_FALSE(LocalSaver::instance().getValue("cube_" + stageKey + "_" + std::to_string(cell)).has_value());
    EXPECT_FALSE(LocalSaver::instance().getValue("time_" + stageKey).has_value());
    host.advance(1000);
    auto panel = shown<TournamentGamePassPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(clockSeconds(), total) << "the clock stopped at the pass";
    EXPECT_EQ(TournamentStageHandler::m_nTime(), total);
    totals.push_back(total);
    const auto panelClocks = nodesOf<TournamentGameTime>(*panel);
    ASSERT_EQ(panelClocks.size(), 1u);
    EXPECT_EQ(textIn(*panelClocks[0]), MinutesSeconds(total).fnText()) << "the pass panel shows the run's total";
    ASSERT_TRUE(received(Exchange::BattleLog, stage));
    if (stage == stages) {
      ASSERT_TRUE(received(Exchange::Result, 1)) << "the last pass posts the result before the panel's tap";
      ASSERT_TRUE(wait([] { return TournamentAdvanceBonus::fnHeld() == 35; })) << "the bonus adds to the held one";
    } else {
      EXPECT_EQ(countAfterAWhile(Exchange::Result), 0);
    }
    ASSERT_TRUE(tapPassPanel());
  }

  const auto logs = server.bodies(Exchange::BattleLog);
  ASSERT_EQ(logs.size(), static_cast<std::size_t>(stages));
  for (std::size_t i = 0; i < logs.size(); ++i) {
    EXPECT_EQ(logs[i]["member_id"], kMember);
    EXPECT_EQ(logs[i]["play_mode"], modes[i]);
    EXPECT_EQ(logs[i]["play_time"], totals[i]) << "the run's seconds after the pass";
    EXPECT_EQ(logs[i]["answer_amount"], revealed[i]);
  }

  // The run-end figure: the run's total in glyphs, on top of everything.
  auto figure = shown<TournamentEnd>();
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(battle()->getChildIndex(*figure), battle()->numChildren() - 1);
  std::vector<int> frames;
  for (char ch : MinutesSeconds(total).fnText()) frames.push_back(ch == ':' ? 12 : ch - '0' + 1);
  EXPECT_EQ(glyphFrames(*figure), frames) << MinutesSeconds(total).fnText();
  EXPECT_GE(total, 77);
  ASSERT_TRUE(driver.tap(*figure));
  ASSERT_NE(screen(), nullptr) << "back on the tournament screen";
  EXPECT_EQ(GameConfig::stage_quiz, nullptr);

  EXPECT_EQ(countAfterAWhile(Exchange::Result), 1) << "posted once";
  const auto results = server.bodies(Exchange::Result);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0]["member_id"], kMember);
  EXPECT_EQ(results[0]["tourment_id"], server.tournamentId("bronze"));
  EXPECT_EQ(results[0]["time"], total);
  EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), 35);
}

// The run clock counts play only: while how-to-play is open (over the first stage's reveal on the
// launch that made the member id, then from the help button in the middle of the next stage) it
// stands still, and it goes on from the same figure once the panel has closed. The period's
// countdown runs on under the panel. The run's seconds, the battle logs and the result carry the
// clock's figures.
TEST_F(TournamentRunTest, TheRunClockStandsStillWhileHowToPlayIsOpenAndTheCountdownRunsOn) {
  server.setConfig("bronze", {.stage = "2,0,0,0,0,0", .answerAmount = "1,0,0,0,0,0"});
  fnStart();
  fnLoad(3600);
  GameConfig::first_sign_in = true;
  fnGo();
  for (int stage = 1; stage <= 2; ++stage) {
    SCOPED_TRACE(stage == 1 ? "first launch, over the reveal" : "help button, in play");
    if (stage == 2) {
      host.advance(kRevealMs + 4000);
      ASSERT_GT(clockSeconds(), TournamentStageHandler::m_nTime()) << "the clock runs in play";
      ASSERT_TRUE(driver.tap(*first<BtnQuestionMark>()));
    }
    ASSERT_NE(shown<HowToPlayPanel>(), nullptr);
    const int figure = clockSeconds();
    const std::string text = textIn(*first<TournamentGameTime>());
    if (stage == 1) {
      EXPECT_EQ(text, "00:00") << "the reveal ended under the panel";
    }
    const int left = TournamentLeaderboardTime::left;
    host.advance(30000);
    EXPECT_EQ(clockSeconds(), figure) << "the clock stands still under the panel";
    EXPECT_EQ(textIn(*first<TournamentGameTime>()), text);
    EXPECT_EQ(TournamentLeaderboardTime::left, left - 30) << "the period's countdown runs on";
    ASSERT_TRUE(tapIn<HowToPlayPanel>("btn_right"));
    ASSERT_TRUE(tapIn<HowToPlayPanel>("btn_close"));
    host.advance(300);
    ASSERT_EQ(shown<HowToPlayPanel>(), nullptr);
    EXPECT_EQ(clockSeconds(), figure);
    host.advance(1000);
    EXPECT_EQ(clockSeconds(), figure + 1) << "it goes on once the panel has closed";
    host.advance(2000);
    EXPECT_EQ(textIn(*first<TournamentGameTime>()), MinutesSeconds(figure + 3).fnText());
    solve();
    host.advance(1000);
    ASSERT_NE(shown<TournamentGamePassPanel>(), nullptr);
    EXPECT_EQ(TournamentStageHandler::m_nTime(), figure + 3) << "the run's seconds are the clock's";
    ASSERT_TRUE(received(Exchange::BattleLog, stage));
    EXPECT_EQ(server.bodies(Exchange::BattleLog).back()["play_time"], figure + 3);
    ASSERT_TRUE(tapPassPanel());
  }
  ASSERT_TRUE(received(Exchange::Result, 1));
  EXPECT_EQ(server.bodies(Exchange::Result)[0]["time"], TournamentStageHandler::m_nTime());
}

TEST_F(TournamentRunTest, AWrongFillingShowsTheNoticeAndTheBarTakesTapsAgainAfterIt) {
  server.setConfig("bronze", {.stage = "1,0,0,0,0,0", .answerAmount = "0,0,0,0,0,0"});
  fnStart();
  fnLoad();
  fnGo();
  const int wrongs = played("wrong");
  solve(true);
  host.advance(300);
  EXPECT_EQ(played("wrong"), wrongs + 1);
  EXPECT_EQ(shown<TournamentGamePassPanel>(), nullptr);
  const auto cells = blanks();
  ASSERT_FALSE(cells.empty());
  ASSERT_TRUE(driver.tap(*cells.back()));
  const int buttons = played("button");
  tapKey(solution(*cells.back()));
  EXPECT_EQ(played("button"), buttons) << "no key of the bar answers during the notice";
  EXPECT_EQ(shown<TournamentGamePassPanel>(), nullptr);
  host.advance(1200);
  ASSERT_TRUE(driver.tap(*cells.back()));
  ASSERT_TRUE(tapKey(solution(*cells.back())));
  host.advance(500);
  EXPECT_NE(shown<TournamentGamePassPanel>(), nullptr);
}

// A configuration that reveals every cell and asks for more Hell stages than the set holds: the
// paid run holds no more stages than a run may (not the whole set, for one fee), and each of its
// boards keeps a blank to fill.
TEST_F(TournamentRunTest, AConfigurationBeyondTheSetsStillGivesARunThatCanBeFinished) {
  server.setConfig("bronze", {.stage = "0,0,0,0,0,100000", .answerAmount = "99,99,99,99,99,99"});
  fnStart();
  fnLoad();
  fnGo();
  EXPECT_EQ(static_cast<int>(TournamentStageHandler::m_arStage().size()), TournamentStageHandler::MAX_STAGES);
  EXPECT_EQ(first<TournamentWave>()->m_nTotal(), TournamentStageHandler::MAX_STAGES);
  for (const auto& quiz : TournamentStageHandler::m_arStage()) EXPECT_EQ(quiz->nMode(), 7u);
  ASSERT_EQ(blanks().size(), 1u);
  solve();
  host.advance(1000);
  EXPECT_NE(shown<TournamentGamePassPanel>(), nullptr);
  ASSERT_TRUE(received(Exchange::BattleLog, 1));
  EXPECT_EQ(server.bodies(Exchange::BattleLog)[0]["answer_amount"], 99) << "the battle log reports the configured count";
}

// A result the server has not taken stays in the store with its type and tournament id, and the
// run-end figure says so plainly; once the answer comes, the figure says the time counts and the
// store keeps the bonus in place of the result. A dropped answer leaves the result kept.
TEST_F(TournamentRunTest, TheRunEndFigureSaysWhetherTheResultHasReachedTheServer) {
  struct Case {
    const char* what;
    StandInFault fault;
    bool arrives;
  };
  for (const Case& c : {Case{"answer late", StandInFault{.delayMs = 700, .times = 1}, true},
                        Case{"connection dropped", StandInFault{.drop = true, .times = 1}, false},
                        Case{"refused with code 500", StandInFault{.code = 500, .times = 1}, false}}) {
    SCOPED_TRACE(c.what);
    LocalSaver::instance().clear();
    server.setConfig("bronze", {.stage = "1,0,0,0,0,0", .answerAmount = "0,0,0,0,0,0", .advanceBonus = 30});
    server.setFault(Exchange::Result, c.fault);
    fnStart();
    fnLoad();
    fnGo();
    solve();
    host.advance(1000);
    ASSERT_TRUE(received(Exchange::Result, 1));
    const auto kept = TournamentPendingResults::fnKept();
    ASSERT_EQ(kept.size(), 1u) << "kept in the store before an answer";
    EXPECT_EQ(kept[0].nMode, EnumTournamentType::BRONZE);
    EXPECT_EQ(kept[0].tournamentId, server.tournamentId("bronze"));
    EXPECT_EQ(kept[0].time, TournamentStageHandler::m_nTime());
    ASSERT_TRUE(tapPassPanel());
    auto figure = shown<TournamentEnd>();
    ASSERT_NE(figure, nullptr);
    auto note = [&](const char* name) { return StageDriver::isShown(*StageDriver::find(*figure, name)); };
    if (c.arrives) {
      EXPECT_TRUE(note("pending")) << "shown until the answer comes";
      ASSERT_TRUE(wait([&] { return note("sent"); }));
      EXPECT_FALSE(note("pending"));
      EXPECT_TRUE(TournamentPendingResults::fnKept().empty());
      EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), 30);
    } else {
      ASSERT_TRUE(wait([] { return rt::HttpClient::instance().inFlight() == 0; }));
      EXPECT_TRUE(note("pending"));
      EXPECT_FALSE(note("sent"));
      EXPECT_EQ(TournamentPendingResults::fnKept(), kept);
      EXPECT_EQ(TournamentAdvanceBonus::fnHeld(), 0);
    }
    ASSERT_TRUE(driver.tap(*figure));
    app.reset();
    host.stage().removeChildren();
  }
}

}  // namespace
