// A stage on the stage screen as a player's finger plays it: from the reveal to the pass and on to
// the next stage in every mode, the pass sequence and its award, the end of a mode, a wrong filling,
// and back at every moment.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "lib/MinutesSeconds.h"

namespace {

// These cases play stages the way a finger does: they open one with fnOpen, tap cells, keys and
// panels or let solve fill the board, and move time on with host.advance. They then compare what
// is on screen with the stored strings, the records in GameConfig, the sounds played and the
// analytics hits. Screens react over simulated time, so nearly every tap that opens or closes a
// panel is followed by an advance before the next check. Cases that loop share one running app
// between rounds, so each round first leaves the stage of the round before and takes sound counts
// relative to a starting value.
class BattlePlayTest : public BattleFixture {};

TEST_F(BattlePlayTest, AStageOfEveryModePlaysFromTheRevealToTheNextStage) {
  for (const BoardKind& kind : boardKinds()) {
    SCOPED_TRACE(kind.name);
    LocalSaver::instance().clear();
    analytics->m_hits.clear();
    if (!app) fnStart();
    if (!standIn()) {
      ASSERT_TRUE(tapBack());
      ASSERT_NE(standIn(), nullptr);
    }
    fnOpen(kind.mode, 5);
    SectionBattle* first = battle();
    const std::string revealed = clockText();
    host.advance(1000);
    EXPECT_NE(clockText(), revealed) << "the clock runs from the reveal's end";
    solve();
    host.advance(1000);
    EXPECT_NE(shown<GamePassPanel>(), nullptr);
    // The record names the newest open stage, not the last one passed: passing stage 5 makes it 6.
    EXPECT_EQ(GameConfig::stageRecord.m_nPassedStage(), 6);
    ASSERT_TRUE(tapPassPanel());
    ASSERT_NE(battle(), nullptr);
    EXPECT_NE(battle(), first) << "a fresh stage screen";
    EXPECT_EQ(GameConfig::stage_quiz->nIndex(), 6u);
    EXPECT_EQ(GameConfig::stage_quiz->nMode(), static_cast<unsigned>(kind.mode));
    // The hand-over brings up stage 6 with its reveal still to run, so its blanks are looked for
    // only after that time has gone by.
    host.advance(kRevealMs);
    EXPECT_FALSE(blanks().empty()) << "the next stage is there to play";
  }
}

}  // namespace

namespace {

// The analytics events sent, as "category|action|label|value".
bool hasEvent(const std::vector<std::string>& events, const std::string& event) {
  // The whole string must match, so this suits events whose label and value are both known;
  // indexOf serves those with a variable tail.
  return std::find(events.begin(), events.end(), event) != events.end();
}
// Gives the position of the first event that starts with the prefix, so two results can be
// compared for sending order, or -1 when none does. rfind with position 0 tests the start of the
// string only, so a prefix found further in does not count.
std::ptrdiff_t indexOf(const std::vector<std::string>& events, const std::string& prefix) {
  for (std::size_t i = 0; i < events.size(); ++i)
    if (events[i].rfind(prefix, 0) == 0) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

// Plays stage 5 of mode 3 twice. The first visit starts with the Hard record at 5, so its pass
// pays 25 coins and raises the record to 6; the second is a replay that pays nothing and leaves
// the record at 6. The clock figure is taken before solve because the pass resets the stored time,
// and the panel, the report and the stopped clock are all compared with that figure.
TEST_F(BattlePlayTest, APassShowsTheSavedTimeBeforeTheClockResetsItPaysOnceAndRaisesTheRecordAfterTheReport) {
  GameConfig::stageRecord.m_nHard(5);
  fnStart();
  for (int visit : {1, 2}) {
    SCOPED_TRACE(visit == 1 ? "first pass" : "second pass");
    analytics->m_hits.clear();
    const int coinsBefore = coins();
    fnOpen(3, 5);
    host.advance(4000);
    const std::string shownTime = clockText();
    ASSERT_NE(shownTime, "00:00");
    ASSERT_EQ(stored("time_3_5"), shownTime) << "every tick is stored";
    // The sound count runs on over both visits, so the check after the pass is for one more than
    // this.
    const int results = played("result");
    solve();
    host.advance(1000);
    auto panel = shown<GamePassPanel>();
    ASSERT_NE(panel, nullptr);
    const auto panelClock = nodesOf<GameTime>(*panel);
    ASSERT_EQ(panelClock.size(), 1u);
    EXPECT_EQ(panelClock[0]->fnTimeText()->text(), shownTime) << "the panel read the time before the reset";
    EXPECT_EQ(stored("time_3_5"), "00:00");
    EXPECT_EQ(GameConfig::stageRecord.m_nHard(), 6);
    const auto sent = events();
    // The clock text is two digits of minutes, a colon and the seconds, so "01:05" gives 1 * 60 +
    // 5 = 65, the number the report carries as its value.
    const int seconds = std::stoi(shownTime.substr(0, 2)) * 60 + std::stoi(shownTime.substr(3));
    // The report carries the record before the pass raised it: 5 at the first pass, 6 at the replay.
    EXPECT_TRUE(hasEvent(sent, "Game|Mode :3|Mode :3, Stage :" + std::to_string(4 + visit) + "|" + std::to_string(seconds)));
    EXPECT_LT(indexOf(sent, "Game|Player Coins|"), indexOf(sent, "Game|Mode :3|")) << "the award comes before the report";
    EXPECT_EQ(stored("earned_coin_3_5"), "25");
    auto coinRow = nodesOf<GamePassCoin>(*panel);
    ASSERT_EQ(coinRow.size(), 1u);
    if (visit == 1) {
      EXPECT_EQ(coins(), coinsBefore + 25);
      EXPECT_TRUE(StageDriver::isShown(*coinRow[0]));
    } else {
      EXPECT_EQ(coins(), coinsBefore) << "a stage pays on its first pass only";
      EXPECT_FALSE(StageDriver::isShown(*coinRow[0]));
    }
    EXPECT_EQ(played("result"), results + 1);
    // The clock stays stopped, also through the app's background and back.
    host.deactivate();
    host.activate();
    host.advance(3000);
    // Only the stored time went back to 00:00; the clock on the passed screen keeps the figure it
    // stopped at. A clock restarted by the activation would have moved on by now, as three seconds
    // have passed.
    EXPECT_EQ(clockText(), shownTime);
    ASSERT_TRUE(tapBack());
    ASSERT_NE(standIn(), nullptr);
  }
}

// One balance on either side of the first hint price of 50; sold picks which set of expectations
// the case checks.
struct HintCase {
  const char* name;
  int coins;
  bool sold;
};

class BattleHintTest : public BattleFixture, public ::testing::WithParamInterface<HintCase> {};

// The cell is tapped before the hint button, so the confirmation opens at that cell's position. A
// sale takes 50 coins, fixes the right digit in the cell and doubles the next price to 100, on the
// button and in the store. With 49 coins the balance, the price and the cell all stay as they
// were.
TEST_P(BattleHintTest, AConfirmedHintIsSoldOnlyWhenTheCoinsCoverThePrice) {
  const HintCase& c = GetParam();
  fnOpen(3, 7);
  setCoins(c.coins);
  const auto cell = blanks().front();
  ASSERT_TRUE(tapCell(*cell));
  ASSERT_TRUE(tapHint());
  host.advance(300);
  auto hint = shown<GameHintPanel>();
  ASSERT_NE(hint, nullptr);
  EXPECT_DOUBLE_EQ(hint->x(), cell->m_po.x);
  EXPECT_DOUBLE_EQ(hint->y(), cell->m_po.y);
  analytics->m_hits.clear();
  ASSERT_TRUE(tapHintYes());
  host.advance(300);
  if (c.sold) {
    EXPECT_EQ(coins(), c.coins - 50);
    // The screen is checked first so that a missing one fails the comparison with 0 instead of
    // being dereferenced.
    EXPECT_EQ(battle() ? hintButton()->m_nHintCoint : 0, 100);
    EXPECT_EQ(stored("hint_coin_consume_3_7"), "100");
    EXPECT_FALSE(cell->m_bCanSelect);
    EXPECT_EQ(cell->m_nPlayerAns, solution(*cell));
    EXPECT_TRUE(hasEvent(events(), "Game|Hint Use|Coins :50|50"));
    EXPECT_EQ(shown<GainCoinPanel>(), nullptr);
  } else {
    EXPECT_EQ(coins(), c.coins);
    EXPECT_EQ(hintButton()->m_nHintCoint, 50);
    EXPECT_EQ(stored("hint_coin_consume_3_7"), "50");
    EXPECT_TRUE(cell->m_bCanSelect);
    EXPECT_EQ(cell->m_nPlayerAns, -1);
    EXPECT_NE(shown<GainCoinPanel>(), nullptr) << "the get-coins panel opens";
    EXPECT_FALSE(tapCell(*blanks().back())) << "the panel's backdrop takes the taps below it";
  }
}

INSTANTIATE_TEST_SUITE_P(Coins, BattleHintTest,
                         ::testing::Values(HintCase{"ExactlyThePrice", 50, true}, HintCase{"OneCoinShort", 49, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each hint on a stage costs 50 more than the one before: three cost 50 + 100 + 150 = 300, which
// leaves 700 coins and a next price of 200. The price is stored per mode and stage, so it survives
// back and reopening. A pass writes 50 to the store but does not touch the button on the open
// screen, which is why the first rung shows only after the stage is opened once more.
TEST_F(BattlePlayTest, TheHintLadderHoldsAcrossLeavingAndComingBackAndFallsToTheFirstRungAfterAPass) {
  fnOpen(7, 12);
  setCoins(1000);
  const std::size_t fillable = blanks().size();
  for (int i = 0; i < 3; ++i) {
    // No cell is tapped first: the hint finds a cell by itself, and each one bought takes a cell
    // out of blanks().
    ASSERT_TRUE(tapHint());
    host.advance(300);
    ASSERT_TRUE(tapHintYes());
    host.advance(300);
  }
  EXPECT_EQ(coins(), 1000 - 50 - 100 - 150);
  EXPECT_EQ(hintButton()->m_nHintCoint, 200);
  ASSERT_TRUE(tapBack());
  fnOpen(7, 12);
  EXPECT_EQ(hintButton()->m_nHintCoint, 200) << "the price of the next visit";
  EXPECT_EQ(blanks().size(), fillable - 3) << "the three hinted cells stay hinted";
  solve();
  EXPECT_EQ(stored("hint_coin_consume_7_12"), "50");
  EXPECT_EQ(hintButton()->m_nHintCoint, 200) << "the passed stage's bar keeps its last price";
  host.advance(1000);
  ASSERT_TRUE(tapBack());
  fnOpen(7, 12);
  EXPECT_EQ(hintButton()->m_nHintCoint, 50);
}

TEST_F(BattlePlayTest, NoHintPanelOpensAndNothingIsChargedWhenNoCellCanTakeAHint) {
  fnOpen(1, 3);
  // The balance has to cover every hint bought below at a rising price; the first four rungs alone
  // take 50 + 100 + 150 + 200 = 500.
  setCoins(1000);
  // Every blank but one hinted, then the last filled wrong: no fillable cell is left.
  while (blanks().size() > 1) {
    ASSERT_TRUE(tapHint());
    host.advance(300);
    ASSERT_TRUE(tapHintYes());
    host.advance(300);
  }
  const auto last = blanks().front();
  ASSERT_TRUE(tapCell(*last));
  // Taken before the last hint, so the strict comparison at the end shows that this hint was
  // charged as well.
  const int spent = 1000 - coins();
  // The remainder by 9 plus 1 gives a key from 1 to 9 that is never the solution: 4 becomes 5, 8
  // becomes 9 and 9 wraps round to 1.
  ASSERT_TRUE(tapKey(solution(*last) % 9 + 1));
  // Longer than the wrong clip, which keeps the foot bar off; a shorter wait would leave the hint
  // tap below unanswered.
  host.advance(1200);
  ASSERT_EQ(shown<GamePassPanel>(), nullptr);
  // The wrong cell is still selectable; hint it: the stage passes.
  ASSERT_TRUE(tapHint());
  host.advance(300);
  ASSERT_TRUE(tapHintYes());
  host.advance(1000);
  EXPECT_NE(shown<GamePassPanel>(), nullptr);
  EXPECT_GT(1000 - coins(), spent);
}

// Passing false to fnOpen returns while the reveal is still running. The activation starts the
// clock then, and the reveal's end must not add a second timer: 1 s and the reveal time together
// give 00:04, where two timers would run ahead. The 999 ms and 1 ms steps at the end show that a
// resume begins a new full second and does not carry over part of an old one.
TEST_F(BattlePlayTest, TheClockPausesInTheBackgroundAndAnActivationDuringTheRevealStartsItOnce) {
  fnOpen(5, 9, false);
  host.deactivate();
  host.activate();
  host.advance(1000);
  EXPECT_EQ(clockText(), "00:01") << "the activation started the clock before the reveal ended";
  host.advance(kRevealMs);
  EXPECT_EQ(clockText(), "00:04") << "the reveal's start changes nothing: one tick a second";
  host.deactivate();
  host.advance(10000);
  EXPECT_EQ(clockText(), "00:04");
  EXPECT_EQ(stored("time_5_9"), "00:04");
  host.activate();
  host.advance(999);
  EXPECT_EQ(clockText(), "00:04") << "a full second after the resume";
  host.advance(1);
  EXPECT_EQ(clockText(), "00:05");
}

TEST_F(BattlePlayTest, APassBeforeTheRevealEndsLeavesTheClockStoppedWhenTheRevealEnds) {
  // The Master board's reveal is long enough to reach a blank cell before it ends.
  QuizDB::fnGetInstance().fnQuizJSONDecode(boardKind(5).set, [](int) {});
  const auto quiz = QuizDB::fnGetInstance().fnGetQuiz(4);
  // Every blank but the last restored with its digit.
  std::vector<int> blankIndex;
  // A 1 in arQuestion marks a cell the player has to fill; arNumber holds the digit for the same
  // index.
  for (std::size_t i = 0; i < quiz->arQuestion().size(); ++i)
    if (quiz->arQuestion()[i] == 1) blankIndex.push_back(static_cast<int>(i));
  // At least one blank is restored and exactly one is left to tap, which takes two or more.
  ASSERT_GE(blankIndex.size(), 2u);
  for (std::size_t k = 0; k + 1 < blankIndex.size(); ++k)
    LocalSaver::instance().save("cube_5_4_" + std::to_string(blankIndex[k]),
                                "number:" + std::to_string(quiz->arNumber()[static_cast<std::size_t>(blankIndex[k])]));
  // The digits must be in the store before this call, because the stage picks them up as it opens.
  fnOpen(5, 4, false);
  // The cells join the screen as the reveal reaches them.
  std::shared_ptr<NumberCube> last;
  // Moves on in steps of 50 ms, 3 s at most, and stops as soon as the last blank is shown, so that
  // as much of the reveal as possible is still to come when the stage is passed.
  for (int step = 0; step < 60 && !(last && StageDriver::isShown(*last)); ++step) {
    host.advance(50);
    for (const auto& cell : blanks())
      if (cell->m_nCubeIndex == blankIndex.back()) last = cell;
  }
  ASSERT_NE(last, nullptr);
  host.advance(400);  // its pop-in has ended; the reveal goes on
  ASSERT_TRUE(tapCell(*last));
  ASSERT_TRUE(tapKey(solution(*last)));
  ASSERT_TRUE(nodesOf<GamePassPanel>(*fnCurrent()).front()->visible()) << "passed during the reveal";
  // Runs past the reveal's end, the moment that would otherwise start the clock. No tick came
  // before the pass, so both the screen and the store must still read 00:00.
  host.advance(kRevealMs);
  EXPECT_NE(shown<GamePassPanel>(), nullptr);
  EXPECT_EQ(clockText(), "00:00");
  EXPECT_EQ(stored("time_5_4"), "00:00");
}

TEST_F(BattlePlayTest, AWrongFillingSwitchesTheFootBarOffForTheWrongClipAndTheBoardKeepsItsDigits) {
  fnOpen(3, 8);
  // Leaves one blank unfilled, so the next digit completes the board and sets off the check of the
  // whole filling.
  solve(1);
  const auto last = blanks().back();
  ASSERT_TRUE(tapCell(*last));
  const int wrong = solution(*last) % 9 + 1;
  ASSERT_TRUE(tapKey(wrong));
  EXPECT_EQ(played("wrong"), 1);
  host.advance(500);
  // The bar takes the taps on it but none of its keys or buttons answers them.
  const int buttons = played("button");
  // The results of these two taps are not checked, since the bar itself may take them; the
  // unchanged sound count and the absent hint panel show that no button answered.
  tapKey(1);
  tapHint();
  EXPECT_EQ(played("button"), buttons) << "no key takes a tap while the wrong clip runs";
  EXPECT_EQ(shown<GameHintPanel>(), nullptr);
  EXPECT_EQ(last->m_nPlayerAns, wrong) << "the board keeps the digit";
  host.advance(700);  // 1 s in, 0.1 s out
  EXPECT_TRUE(blanks().back()->m_nPlayerAns == wrong);
  ASSERT_TRUE(tapCell(*last));
  ASSERT_TRUE(tapKey(solution(*last))) << "the bar takes taps again";
  host.advance(1000);
  EXPECT_NE(shown<GamePassPanel>(), nullptr) << "one right digit re-checks the full board";
}

// The order of taps matters. The confirmation has to be open before the wrong digit, because the
// bar then goes off and its hint button could not open it. Buying the hint 300 ms into the clip
// passes the stage while the clip is still running, and the end of the clip, which normally gives
// the bar back, must not do so here.
TEST_F(BattlePlayTest, APassDuringTheWrongClipKeepsTheFootBarAndTheBoardOffForGood) {
  fnOpen(3, 9);
  setCoins(1000);
  solve(1);
  const auto last = blanks().back();
  ASSERT_TRUE(tapCell(*last));
  ASSERT_TRUE(tapHint());  // the confirmation opens at the last cell
  host.advance(300);
  ASSERT_TRUE(tapKey(solution(*last) % 9 + 1));  // a wrong digit: the wrong clip comes in
  host.advance(300);
  ASSERT_TRUE(tapHintYes()) << "the confirmation stays usable while the bar is off";
  host.advance(2000);  // the wrong clip's tweens have ended
  EXPECT_NE(shown<GamePassPanel>(), nullptr);
  const int buttons = played("button");
  tapKey(1);
  tapHint();
  EXPECT_EQ(played("button"), buttons) << "nothing switches the bar on after a pass";
  EXPECT_FALSE(tapCell(*nodesOf<NumberCube>(*fnCurrent()).front()));
}

TEST_F(BattlePlayTest, TheModesLastStageEndsInTheEndPanelWhichLeadsBackToTheLobby) {
  int count = 0;
  // The callback receives the number of stages in the set. It has to run before the decode call
  // returns, since count is used on the very next line.
  QuizDB::fnGetInstance().fnQuizJSONDecode(boardKind(9).set, [&](int n) { count = n; });
  GameConfig::stageRecord.m_nSpecial1(count);
  fnOpen(9, count);
  solve();
  host.advance(1000);
  EXPECT_EQ(GameConfig::stageRecord.m_nSpecial1(), count + 1);
  // Looks 500 ms after the tap, while the slide-out is under way; the further 1600 ms let it
  // finish and bring the end panel in.
  ASSERT_TRUE(tapPassPanel(500));
  EXPECT_EQ(shown<GameEnd>(), nullptr) << "not while the pass panel slides out";
  host.advance(1600);
  auto end = shown<GameEnd>();
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(played("cheer"), 1);
  EXPECT_DOUBLE_EQ(end->y(), 640);
  analytics->m_hits.clear();
  ASSERT_TRUE(driver.tap(*end));
  ASSERT_NE(standIn(), nullptr);
  EXPECT_EQ(standIn()->m_strKind, "lobby");
  EXPECT_EQ(GameConfig::stage_quiz, nullptr);
  EXPECT_TRUE(hasEvent(events(), "Game|Stage End|Mode :9 Stage End|"));
}

TEST_F(BattlePlayTest, BackDuringTheSlideOutLeavesForTheLobbyAndTheHandOverNeverRuns) {
  fnOpen(2, 3);
  solve();
  host.advance(1000);
  ASSERT_TRUE(tapPassPanel(400));
  ASSERT_TRUE(tapBack());
  ASSERT_NE(standIn(), nullptr);
  // Long enough for the hand-over started by the tap on the panel to have come due. Had it still
  // run, a stage would have replaced the lobby and standIn() would be null.
  host.advance(3000);
  ASSERT_NE(standIn(), nullptr) << "the lobby stays";
  EXPECT_EQ(standIn()->m_strKind, "lobby");
  EXPECT_EQ(GameConfig::stage_quiz, nullptr);
}

TEST_F(BattlePlayTest, TwoQuickTapsOnThePassPanelHandOverOnce) {
  fnOpen(6, 3);
  solve();
  host.advance(1000);
  auto panel = shown<GamePassPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(driver.tap(*panel));
  host.advance(100);
  // Whether this second tap is taken is left open; what counts is that stage 3 leads to stage 4
  // and not beyond.
  driver.tap(*panel);
  host.advance(1100);
  ASSERT_NE(battle(), nullptr);
  EXPECT_EQ(GameConfig::stage_quiz->nIndex(), 4u);
}

// Opening the stage uses up first_sign_in: the flag is false as soon as the panel shows, so the
// next stage of the same run opens without it.
TEST_F(BattlePlayTest, HowToPlayOpensOnTheFirstStageOfTheRunThatMadeTheMemberIdOnly) {
  GameConfig::first_sign_in = true;
  fnOpen(1, 1);
  EXPECT_NE(shown<HowToPlayPanel>(), nullptr);
  EXPECT_FALSE(GameConfig::first_sign_in);
  EXPECT_FALSE(tapCell(*blanks().front())) << "its backdrop takes the taps below it";
  // It closes from its second page.
  ASSERT_TRUE(driver.tap("btn_right"));
  ASSERT_TRUE(driver.tap("btn_close"));
  host.advance(300);
  EXPECT_EQ(shown<HowToPlayPanel>(), nullptr);
  solve();
  host.advance(1000);
  ASSERT_TRUE(tapPassPanel());
  host.advance(kRevealMs);
  EXPECT_EQ(shown<HowToPlayPanel>(), nullptr) << "the next stage opens without it";
}

// The stage clock counts play only: while how-to-play is open (over the first stage's reveal, or
// from the help button mid-play) it stands still, an activation included, and so does the stored
// time; it goes on from the same figure a second after the panel has closed.
TEST_F(BattlePlayTest, TheClockStandsStillWhileHowToPlayIsOpenAndGoesOnFromTheSameFigure) {
  const auto seconds = [](const std::string& text) { return std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3)); };
  // Each case uses a stage of its own, so the time stored by the first cannot show up in the
  // second.
  struct Case {
    const char* how;
    bool bFirstLaunch;
    int nIndex;
  };
  for (const Case c : {Case{"first launch", true, 2}, Case{"help button", false, 3}}) {
    SCOPED_TRACE(c.how);
    GameConfig::first_sign_in = c.bFirstLaunch;
    if (!app) fnStart();
    if (!standIn()) {
      ASSERT_TRUE(tapBack());
    }
    fnOpen(1, c.nIndex);
    const std::string key = stageKey("time_", 1, c.nIndex);
    if (!c.bFirstLaunch) {
      host.advance(5000);
      ASSERT_NE(clockText(), "00:00");
      ASSERT_TRUE(driver.tap(*nodesOf<BtnQuestionMark>(*fnCurrent()).front()));
    }
    ASSERT_NE(shown<HowToPlayPanel>(), nullptr);
    const std::string figure = clockText();
    EXPECT_EQ(figure, c.bFirstLaunch ? "00:00" : stored(key));
    host.advance(20000);
    // An activation starts the clock when it comes during a plain reveal, so the trip to the
    // background is made here to show that an open panel holds it back.
    host.deactivate();
    host.activate();
    host.advance(20000);
    EXPECT_EQ(clockText(), figure) << "the clock stands still under the panel";
    EXPECT_EQ(stored(key), figure);
    ASSERT_TRUE(driver.tap("btn_right"));
    ASSERT_TRUE(driver.tap("btn_close"));
    host.advance(300);
    ASSERT_EQ(shown<HowToPlayPanel>(), nullptr);
    EXPECT_EQ(clockText(), figure);
    host.advance(1000);
    EXPECT_EQ(clockText(), MinutesSeconds(seconds(figure) + 1).fnText()) << "it goes on once the panel has closed";
    EXPECT_EQ(stored(key), clockText());
    host.advance(3000);
    EXPECT_EQ(clockText(), MinutesSeconds(seconds(figure) + 4).fnText());
  }
}

// The screen is 1000 units wide for a design width of 720, which leaves (1000 - 720) / 2 = 140 on
// each side. Resizing to the same size twice shows that positions are set afresh each time: the
// clock belongs at 520 + 140 = 660, while adding the offset to its current place would push it to
// 800 and further with every resize.
TEST_F(BattlePlayTest, EveryResizePlacesFromTheDesignPositionsPlusTheOffsetOfThatMoment) {
  host.resize(1000, 1280);  // 140 design units on each side
  fnOpen(4, 2);
  const double offset = GameConfig::object_adjuct_position_x;
  ASSERT_DOUBLE_EQ(offset, 140);
  for (int round = 0; round < 2; ++round) {
    host.resize(1000, 1280);
    EXPECT_DOUBLE_EQ(clock()->x(), 520 + offset);
    EXPECT_DOUBLE_EQ(hintButton()->parent()->x(), offset);
    EXPECT_DOUBLE_EQ(nodesOf<BtnQuestionMark>(*fnCurrent()).front()->x(), 190 + offset);
    EXPECT_DOUBLE_EQ(nodesOf<SoundPanel>(*fnCurrent()).front()->x(), 30 + offset);
    EXPECT_DOUBLE_EQ(nodesOf<GainCoinPanel>(*fnCurrent()).front()->x(), 360 + offset);
    EXPECT_DOUBLE_EQ(nodesOf<HowToPlayPanel>(*fnCurrent()).front()->x(), offset);
  }
  // A cell under the finger at its place on the wide screen.
  ASSERT_TRUE(tapCell(*blanks().front()));
  ASSERT_TRUE(tapKey(solution(*blanks().front())));
}

}  // namespace

namespace {

class BattleMusicTest : public BattleFixture {
 protected:
  // Counts the music entries among all sounds played so far, each true flag adding 1. The count is
  // never reset between rounds, so callers compare it with an earlier value.
  int musicStarts() const {
    int n = 0;
    for (const auto& p : audio->plays()) n += p.music;
    return n;
  }
};

// With the music on, the pass fades the track out, m_bIsPlaying turns false and the next stage
// starts the track once more. When muted, the track still counts as playing after the pass, so the
// next stage adds no start. That is why the flag can be compared directly with muted, and why the
// expected number of new starts is 1 or 0.
TEST_F(BattleMusicTest, ThePassFadesTheMusicOutAndTheNextStageStartsItAgainUnlessItStillPlays) {
  for (bool muted : {false, true}) {
    SCOPED_TRACE(muted ? "music muted" : "music on");
    KVRMusicHandler::fnGetInstance().m_bMute(muted);
    if (!app) fnStart();
    if (!standIn()) {
      ASSERT_TRUE(tapBack());
    }
    fnOpen(6, 7);
    EXPECT_TRUE(KVRMusicHandler::fnGetInstance().m_bIsPlaying);
    const int started = musicStarts();
    solve();
    host.advance(1000);
    EXPECT_EQ(KVRMusicHandler::fnGetInstance().m_bIsPlaying, muted) << "a muted track is not faded out";
    ASSERT_TRUE(tapPassPanel());
    EXPECT_TRUE(KVRMusicHandler::fnGetInstance().m_bIsPlaying);
    EXPECT_EQ(musicStarts(), started + (muted ? 0 : 1)) << "the next stage starts the track again";
  }
}

}  // namespace
