// The mode board driven by taps: which cube stands in which cell, opening a mode (GameConfig, the
// stored count, the visit log at a stand-in game server, the move to the lobby), locked modes and
// the unlock panel at exactly the price and one coin short, the tournament cube, new-stage badges,
// back, the more-games button by language, and the fitting to wide windows.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Enum/EnumBtn.h"
#include "Enum/EnumLocalSave.h"
#include "MenuFixture.h"
#include "button/BtnArrawRight.h"
#include "button/BtnEasy.h"
#include "button/BtnTournament.h"
#include "db/QuizJSON.h"
#include "runtime/input/PointerEvent.h"
#include "support/StandInPump.h"
#include "support/StandInServer.h"

namespace {

// Each mode: its number, cell, cube key, quiz set, stage-record and count keys, and, for a mode
// bought with coins, its unlock key, price and analytics label.
struct Mode {
  int mode;
  int cell;
  const char* strEnum;
  std::string_view set;
  // Read from the quiz set itself, so the expected numbers follow when a set gains stages.
  int total;
  const char* recordKey;
  const char* totalKey;
  // Null for the modes that are open from the start; the cases below branch on this to tell a free
  // mode from a bought one.
  const char* unlockKey;
  int price;
  const char* label;
};

// The rows stand in mode order, so modes()[i].mode is i + 1, and several cases depend on that:
// they pick Very Easy as modes()[5] and Hell as modes()[6], and one counts its posts from the mode
// number. Append new modes at the end. The list is built on the first call, not during static
// initialisation.
const std::vector<Mode>& modes() {
  static const std::vector<Mode> all = {
      {1, 0, EnumBtn::BTN_EASY, QuizJSON_Easy::value, QuizJSON_Easy::fnGetTotalStage(), "STAGE_RECORD_EASY",
       "TOTAL_QUIZ_EASY", nullptr, 0, ""},
      {2, 2, EnumBtn::BTN_NORMAL, QuizJSON_Normal::value, QuizJSON_Normal::fnGetTotalStage(), "STAGE_RECORD_NORMAL",
       "TOTAL_QUIZ_NORMAL", nullptr, 0, ""},
      {3, 5, EnumBtn::BTN_HARD, QuizJSON_Hard::value, QuizJSON_Hard::fnGetTotalStage(), "STAGE_RECORD_HARD",
       "TOTAL_QUIZ_HARD", nullptr, 0, ""},
      {4, 10, EnumBtn::BTN_EXPERT, QuizJSON_Expert::value, QuizJSON_Expert::fnGetTotalStage(), "STAGE_RECORD_EXPERT",
       "TOTAL_QUIZ_EXPERT", nullptr, 0, ""},
      {5, 15, EnumBtn::BTN_MASTER, QuizJSON_Master::value, QuizJSON_Master::fnGetTotalStage(), "STAGE_RECORD_MASTER",
       "TOTAL_QUIZ_MASTER", nullptr, 0, ""},
      {6, 16, EnumBtn::BTN_VERY_EASY, QuizJSON_VeryEasy::value, QuizJSON_VeryEasy::fnGetTotalStage(),
       "STAGE_RECORD_VERY_EASY", "TOTAL_QUIZ_VERY_EASY", "UNLOCK_VERY_EASY", 1500, "Unlock Mode : Very Easy"},
      {7, 21, EnumBtn::BTN_HELL, QuizJSON_Hell::value, QuizJSON_Hell::fnGetTotalStage(), "STAGE_RECORD_HELL",
       "TOTAL_QUIZ_HELL", "UNLOCK_HELL", 4500, "Unlock Mode : Hell"},
      {8, 23, EnumBtn::BTN_INFERNO, QuizJSON_Inferno::value, QuizJSON_Inferno::fnGetTotalStage(),
       "STAGE_RECORD_INFERNO", "TOTAL_QUIZ_INFERNO", "UNLOCK_INFERNO", 6000, "Unlock Mode : Inferno"},
      {9, 17, EnumBtn::BTN_SPECIAL1, QuizJSON_Special1::value, QuizJSON_Special1::fnGetTotalStage(),
       "STAGE_RECORD_SPECIAL1", "TOTAL_QUIZ_SPECIAL1", "UNLOCK_SPECIAL1", 2000, "Unlock Mode : Special1"},
      {10, 18, EnumBtn::BTN_SPECIAL2, QuizJSON_Special2::value, QuizJSON_Special2::fnGetTotalStage(),
       "STAGE_RECORD_SPECIAL2", "TOTAL_QUIZ_SPECIAL2", "UNLOCK_SPECIAL2", 2500, "Unlock Mode : Special2"},
      {11, 19, EnumBtn::BTN_SPECIAL3, QuizJSON_Special3::value, QuizJSON_Special3::fnGetTotalStage(),
       "STAGE_RECORD_SPECIAL3", "TOTAL_QUIZ_SPECIAL3", "UNLOCK_SPECIAL3", 3000, "Unlock Mode : Special3"},
  };
  return all;
}

// These seven cells, the five empty ones, the eleven mode cells and the tournament cell cover 0 to
// 23 exactly once. Moving a cube on the board means changing the matching list here too.
const std::vector<int> kPlaceholders = {3, 6, 8, 9, 13, 14, 20};
const std::vector<int> kEmpty = {1, 4, 11, 12, 22};
constexpr int kTournamentCell = 7;

class SectionMenuTest : public MenuFixture {
 protected:
  // Stores each unlock key under its own name, the same value a purchase leaves behind. Call it
  // before fnShow, so that the board is built with the modes already bought.
  void unlockAll() {
    for (const Mode& m : modes())
      if (m.unlockKey) LocalSaver::instance().save(m.unlockKey, std::string(m.unlockKey));
  }
  // The analytics events of purchases, as "category|action|label|value".
  std::vector<std::string> unlockEvents() const {
    std::vector<std::string> out;
    // rfind with position 0 tests only the start of the string, so an event with "UnLock|" further
    // in does not count.
    for (const auto& e : events())
      if (e.rfind("UnLock|", 0) == 0) out.push_back(e);
    return out;
  }
  // The panels are found by their place among the section's children, 6 for the offer and 7 for
  // the get-coins panel. If that order changes the cast gives null, and the cases that dereference
  // the result crash instead of failing neatly.
  std::shared_ptr<UnlockPanel> unlockPanel() const { return std::dynamic_pointer_cast<UnlockPanel>(menu->getChildAt(6)); }
  std::shared_ptr<GainCoinPanel> gainCoinPanel() const {
    return std::dynamic_pointer_cast<GainCoinPanel>(menu->getChildAt(7));
  }
};

TEST_F(SectionMenuTest, EveryCellHoldsItsCubeAndEveryCubeStandsInItsCell) {
  fnShow();
  std::map<int, std::string> expected;  // cell -> what stands there
  for (const Mode& m : modes()) expected[m.cell] = m.strEnum;
  for (int c : kPlaceholders) expected[c] = "placeholder";
  expected[kTournamentCell] = "tournament";

  std::map<int, std::string> found;
  for (const auto& e : boardElements()) {
    // Undoes cellX and cellY: an element at (370, 520) gives column 320 / 160 = 2 and row 340 /
    // 170 = 2, so cell 10. The casts drop any remainder, so the two assertions that follow are
    // what catches an element standing off the grid.
    const int column = static_cast<int>((e->x() - 50) / 160), row = static_cast<int>((e->y() - 180) / 170);
    const int c = row * 4 + column;
    ASSERT_EQ(e->x(), cellX(c));
    ASSERT_EQ(e->y(), cellY(c));
    // The casts go from the known kinds to the rest: whatever is neither a mode cube nor the
    // tournament cube is taken for a placeholder.
    if (auto cube = std::dynamic_pointer_cast<MenuButtonBase>(e))
      found[c] = cube->m_strEnum;
    else if (std::dynamic_pointer_cast<BtnTournament>(e))
      found[c] = "tournament";
    else
      found[c] = "placeholder";
  }
  // Comparing whole maps reports a missing cube, an extra one and a misplaced one alike.
  EXPECT_EQ(found, expected);
  for (int c : kEmpty) EXPECT_FALSE(found.count(c)) << c;
  // Cells are added in cell order.
  double last = -1;
  for (const auto& e : boardElements()) {
    // One row down adds 170 * 10 = 1700, more than the 480 between the first and last column, so
    // the row outweighs the column: cell 3 gives 2330 and cell 4 gives 3550. The strict comparison
    // also fails when two elements share a cell, which the map above would hide.
    const double order = e->y() * 10 + e->x();
    EXPECT_GT(order, last);
    last = order;
  }
}

TEST_F(SectionMenuTest, ADenseScreenStartsTheFirstRowLower) {
  // Both sides of the limit: exactly 720 still counts as an ordinary screen, 721 is dense. The
  // last element is cell 23 in row 5, so it stands at 180 + 850 = 1030 or at 200 + 850 = 1050.
  for (double dpi : {720.0, 721.0}) {
    device->m_dpi = dpi;
    fnShow();
    const double top = dpi > 720 ? 200 : 180;
    EXPECT_EQ(boardElements().front()->y(), top) << dpi;
    EXPECT_EQ(boardElements().back()->y(), cellY(23, top)) << dpi;
  }
}

// A fresh install in either build flavour: no mode played, no count stored, nothing bought.
TEST_F(SectionMenuTest, AFreshInstallShowsStageOneEverywhereWithoutBadgesAndSixLocks) {
  fnShow();
  EXPECT_EQ(coins(), rt::kDebugFlavour ? 1000 : 200);
  for (const Mode& m : modes()) {
    SCOPED_TRACE(m.strEnum);
    auto cube = cubeAt(m.cell);
    ASSERT_TRUE(cube);
    EXPECT_EQ(number(*cube), "001");
    EXPECT_FALSE(hasBadge(*cube));
    EXPECT_EQ(isLocked(*cube), m.unlockKey != nullptr);
    EXPECT_EQ(pressShows(m.cell), m.unlockKey == nullptr);  // a locked face has no button frames
    // With nothing stored, building the board writes the current stage count. That is why no badge
    // appears here or on the second build: the stored and the current count already agree.
    EXPECT_EQ(rt::storedNumber(stored(m.totalKey)), m.total);
    EXPECT_EQ(rt::storedNumber(stored(m.recordKey)), 1);
    if (m.unlockKey) {
      EXPECT_FALSE(stored(m.unlockKey));
    }
  }
  EXPECT_EQ(GameConfig::stage_mode, 0);
  EXPECT_TRUE(audio->plays().empty());
  // Built a second time, nothing has changed.
  fnShow();
  for (const Mode& m : modes()) EXPECT_FALSE(hasBadge(*cubeAt(m.cell))) << m.strEnum;
}

TEST_F(SectionMenuTest, TheNumberIsTheRecordCappedAtTheStageCountInThreeDigits) {
  struct Case {
    int record;
    std::string shown;
  };
  const Mode& easy = modes()[0];
  // The record may run past the last stage, and the cube then stays at the stage count. The capped
  // cases expect plain to_string text without padding, so they hold only while the Easy set has a
  // three-digit number of stages.
  for (const Case& c : {Case{7, "007"}, Case{42, "042"}, Case{easy.total, std::to_string(easy.total)},
                        Case{easy.total + 1, std::to_string(easy.total)}, Case{easy.total + 500, std::to_string(easy.total)}}) {
    GameConfig::stageRecord.m_nEasy(c.record);
    fnShow();
    EXPECT_EQ(number(*cubeAt(easy.cell)), c.shown) << c.record;
  }
  // A record of four digits in a set of more stages shows its first three.
  BtnEasy big(1234, 2000);
  EXPECT_EQ(number(big), "123");
}

TEST_F(SectionMenuTest, ABadgeMarksAModeWhoseStageCountChangedUntilItIsTapped) {
  // With every mode bought, the tap further down opens the mode instead of the unlock offer.
  unlockAll();
  for (const Mode& m : modes()) {
    SCOPED_TRACE(m.strEnum);
    struct Case {
      int storedCount;
      bool badge;
    };
    // Any difference earns a badge, not just growth: a stored count one above the current total
    // marks the mode as well.
    for (const Case& c : {Case{m.total - 50, true}, Case{m.total + 1, true}, Case{m.total, false}}) {
      // Saved before fnShow because the badge is decided while the cube is built; a later change
      // to the store does not reach a cube already on the board.
      LocalSaver::instance().save(m.totalKey, static_cast<std::int64_t>(c.storedCount));
      fnShow();
      EXPECT_EQ(hasBadge(*cubeAt(m.cell)), c.badge) << c.storedCount;
      EXPECT_EQ(rt::storedNumber(stored(m.totalKey)), c.storedCount) << "the cube only reads a stored count";
    }
    // A count stored as text counts as the same number.
    LocalSaver::instance().save(m.totalKey, std::to_string(m.total));
    fnShow();
    EXPECT_FALSE(hasBadge(*cubeAt(m.cell)));
    // The tap stores the current count: the badge is gone the next time the board is built.
    LocalSaver::instance().save(m.totalKey, static_cast<std::int64_t>(m.total - 1));
    fnShow();
    tapCell(m.cell);
    EXPECT_TRUE(hasBadge(*cubeAt(m.cell))) << "the shown cube keeps its badge";
    fnShow();
    EXPECT_FALSE(hasBadge(*cubeAt(m.cell)));
  }
}

class VisitLogTest : public SectionMenuTest {
 protected:
  // GoogleTest makes a new fixture for each case and runs its constructor before SetUp, so the
  // server is already serving when the board is set up, and each case counts its requests from
  // zero.
  VisitLogTest() { server.serveGameServer(); }
  StandInServer server;
};

TEST_F(VisitLogTest, OpeningAModeSetsItUpPostsTheVisitAndMovesOnToTheLobby) {
  unlockAll();
  LocalSaver::instance().save(EnumLocalSave::UUID, std::string("0123456789ABCDEF"));
  server.script("POST", "/users/log", StandInReply{200, R"({"result":1})"});
  std::size_t posted = 0;
  for (const Mode& m : modes()) {
    SCOPED_TRACE(m.strEnum);
    // A count that differs from the total makes it visible that the tap rewrites it.
    LocalSaver::instance().save(m.totalKey, static_cast<std::int64_t>(3));
    fnShow();
    tapCell(m.cell);
    EXPECT_EQ(GameConfig::stage_mode, m.mode);
    EXPECT_EQ(GameConfig::stage_QuizJSON, m.set);
    EXPECT_EQ(GameConfig::stage_quiz, nullptr);
    EXPECT_EQ(rt::storedNumber(stored(m.totalKey)), m.total);
    // fnShow makes a new SectionEvents each time, so the count starts from nothing in every round,
    // unlike the server's requests, which add up over the whole loop.
    ASSERT_EQ(moves->heard.size(), 1u);
    EXPECT_EQ(moves->heard[0].detail, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
    // An opened mode names no target and leaves the choice of the next screen to the host; the
    // tournament cube names its own.
    EXPECT_EQ(moves->heard[0].target, "");
    EXPECT_EQ(played("button"), 1);
    ++posted;
    // The post arrives after the tap has returned. Waiting for the running total makes sure that
    // back() is this mode's request and not the one before.
    ASSERT_TRUE(StandInPump::until([&] { return server.requests().size() == posted; }));
    const auto seen = server.requests().back();
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/users/log");
    EXPECT_EQ(seen.header("Content-type"), "application/json");
    EXPECT_EQ(nlohmann::json::parse(seen.body), (nlohmann::json{{"uuid", "0123456789ABCDEF"}, {"stay_page", m.mode}}));
  }
}

// The visit log has no callbacks: the move does not wait for it, and a failing server changes
// nothing.
TEST_F(VisitLogTest, AFailingServerChangesNothing) {
  for (const StandInReply& reply : {StandInReply{500, "oops"}, StandInReply{200, "not json"}, StandInReply{200, "", "", 0, true}}) {
    server.script("POST", "/users/log", reply);
    fnShow();
    // The server is shared by the three replies, so the wait is for one request more than there
    // were before this tap.
    const std::size_t before = server.requests().size();
    tapCell(modes()[1].cell);
    ASSERT_EQ(moves->heard.size(), 1u);
    ASSERT_TRUE(StandInPump::until([&] { return server.requests().size() == before + 1; }));
    // The request has arrived, but its reply may still be on the way; the pause gives a late
    // reaction to it the time to show up in the checks below.
    StandInPump::forMs(20);
    EXPECT_EQ(moves->heard.size(), 1u);
    EXPECT_EQ(GameConfig::stage_mode, 2);
  }
}

TEST_F(VisitLogTest, ALockedModeTapStoresItsCountAndOffersItWithoutAVisit) {
  for (const Mode& m : modes()) {
    if (!m.unlockKey) continue;
    SCOPED_TRACE(m.strEnum);
    // A stale count shows that a tap on a locked mode brings it up to date just as opening one
    // does.
    LocalSaver::instance().save(m.totalKey, static_cast<std::int64_t>(1));
    fnShow();
    tapCell(m.cell);
    EXPECT_EQ(GameConfig::stage_mode, m.mode);
    EXPECT_EQ(GameConfig::stage_QuizJSON, m.set);
    EXPECT_EQ(rt::storedNumber(stored(m.totalKey)), m.total);
    EXPECT_TRUE(moves->heard.empty());
    EXPECT_EQ(played("button"), 1);
    auto panel = unlockPanel();
    ASSERT_TRUE(StageDriver::isShown(*panel));
    EXPECT_EQ(panel->m_nMode, m.mode);
    const auto shown = texts(*panel);
    EXPECT_NE(std::find(shown.begin(), shown.end(), std::to_string(m.price)), shown.end());
    // Each caption shown adds one, so the sum of 1 means that the offer never shows two modes'
    // captions at once, nor none.
    int captions = 0;
    for (const char* name : {"unlock_very_easy", "unlock_hell", "unlock_inferno", "unlock_special1", "unlock_special2",
                             "unlock_special3"})
      captions += StageDriver::isShown(*StageDriver::find(*panel, name));
    EXPECT_EQ(captions, 1);
    // No does nothing but close it.
    ASSERT_TRUE(driver.tap("btn_no"));
    EXPECT_FALSE(panel->visible());
    EXPECT_FALSE(stored(m.unlockKey));
    EXPECT_TRUE(isLocked(*cubeAt(m.cell)));
  }
  // Checking at once could miss a post still under way, so the pause comes before the claim that
  // none of the taps or refusals sent a visit.
  StandInPump::forMs(30);
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(VisitLogTest, ExactlyThePriceBuysTheModeAndASecondTapOpensIt) {
  for (const Mode& m : modes()) {
    if (!m.unlockKey) continue;
    SCOPED_TRACE(m.strEnum);
    // Drops the unlock key bought in the round before. Without this the lock check over all modes
    // would find earlier purchases open too.
    LocalSaver::instance().clear();
    analytics->m_hits.clear();
    setCoins(m.price);
    fnShow();
    tapCell(m.cell);
    // Forgets the sound of the tap on the cube, so that what is counted next belongs to the yes
    // button alone.
    audio->clearPlays();
    ASSERT_TRUE(driver.tap("btn_yes"));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(stored(m.unlockKey), rt::StoredValue(std::string(m.unlockKey)));
    // The trailing bar is the empty value field: a purchase is reported with its label but no
    // amount.
    EXPECT_EQ(unlockEvents(), std::vector<std::string>{std::string("UnLock|Mode|") + m.label + "|"});
    EXPECT_EQ(played("coin"), 1);
    EXPECT_FALSE(unlockPanel()->visible());
    EXPECT_FALSE(gainCoinPanel()->visible());
    // Only the bought cube drops its lock, at once; the board stays.
    for (const Mode& other : modes())
      EXPECT_EQ(isLocked(*cubeAt(other.cell)), other.unlockKey && other.mode != m.mode) << other.strEnum;
    // pressShows lets go far away from the cube, so it does not count as a tap, and the next line
    // can still expect that nothing has been opened.
    EXPECT_TRUE(pressShows(m.cell));
    EXPECT_TRUE(moves->heard.empty());
    tapCell(m.cell);
    ASSERT_EQ(moves->heard.size(), 1u);
    EXPECT_EQ(moves->heard[0].detail, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
    // The tap that brings up the offer posts nothing and the tap after the purchase posts once, so
    // there is one request per round. The bought modes run from 6 to 11 in order: mode 6 expects 1
    // request, mode 11 expects 6.
    const std::size_t expectedPosts = static_cast<std::size_t>(m.mode - 5);
    ASSERT_TRUE(StandInPump::until([&] { return server.requests().size() == expectedPosts; }));
    EXPECT_EQ(nlohmann::json::parse(server.requests().back().body)["stay_page"], m.mode);
  }
}

TEST_F(SectionMenuTest, OneCoinShortOpensTheGetCoinsPanelAndChangesNothing) {
  for (const Mode& m : modes()) {
    if (!m.unlockKey) continue;
    SCOPED_TRACE(m.strEnum);
    analytics->m_hits.clear();
    // The lower side of the price limit: with 1499 coins Very Easy at 1500 is refused, while
    // exactly 1500 buys it in the case above.
    setCoins(m.price - 1);
    fnShow();
    tapCell(m.cell);
    audio->clearPlays();
    ASSERT_TRUE(driver.tap("btn_yes"));
    EXPECT_EQ(coins(), m.price - 1);
    EXPECT_FALSE(stored(m.unlockKey));
    EXPECT_TRUE(unlockEvents().empty());
    // A refused purchase sounds like an ordinary button; the coin sound belongs to a purchase that
    // went through.
    EXPECT_EQ(played("button"), 1);
    EXPECT_EQ(played("coin"), 0);
    EXPECT_FALSE(unlockPanel()->visible());
    EXPECT_TRUE(StageDriver::isShown(*gainCoinPanel()));
    EXPECT_TRUE(isLocked(*cubeAt(m.cell)));
    // The get-coins panel's backdrop keeps taps off the board until it is closed.
    tapCell(m.cell);
    EXPECT_FALSE(unlockPanel()->visible());
    // After closing, the same tap brings the offer up again, which shows that the backdrop was
    // what stopped it before.
    ASSERT_TRUE(driver.tap("btn_close"));
    tapCell(m.cell);
    EXPECT_TRUE(unlockPanel()->visible());
  }
}

TEST_F(SectionMenuTest, WithoutAnAnalyticsClientThePurchaseStillHappens) {
  // Taken away before the board is built, so the whole purchase runs without a client. Hell costs
  // 4500, which leaves 500 of the 5000 coins.
  rt::Analytics::install(nullptr);
  setCoins(5000);
  fnShow();
  tapCell(modes()[6].cell);  // Hell
  ASSERT_TRUE(driver.tap("btn_yes"));
  EXPECT_EQ(coins(), 500);
  EXPECT_TRUE(stored(EnumLocalSave::UNLOCK_HELL));
  EXPECT_FALSE(isLocked(*cubeAt(modes()[6].cell)));
}

TEST_F(SectionMenuTest, TheUnlockPanelsBackdropSwallowsTapsOnTheBoard) {
  fnShow(1080, 1920);
  tapCell(modes()[5].cell);  // Very Easy, locked
  ASSERT_TRUE(unlockPanel()->visible());
  audio->clearPlays();
  // Each of these cells would react on an open board: two free modes, the tournament and locked
  // Inferno. The two taps after them land 3 pixels from opposite corners of the window, to show
  // that the backdrop reaches that far.
  for (int c : {0, 2, kTournamentCell, 23}) tapCell(c);
  host.tap(3, 3);
  host.tap(1077, 1917);
  EXPECT_TRUE(moves->heard.empty());
  EXPECT_TRUE(audio->plays().empty());
  // Still Very Easy's number from the first tap; had the tap on cell 23 come through, it would be
  // 8.
  EXPECT_EQ(GameConfig::stage_mode, 6);
}

TEST_F(SectionMenuTest, TheTournamentCubeLeadsToTheTournamentAndTouchesNothingElse) {
  fnShow();
  const int before = coins();
  LocalSaver::instance().save("probe", std::int64_t{1});
  tapCell(kTournamentCell);
  ASSERT_EQ(moves->heard.size(), 1u);
  EXPECT_EQ(moves->heard[0].detail, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  EXPECT_EQ(moves->heard[0].target, "SECTION_TOURNAMENT");
  EXPECT_EQ(played("button"), 1);
  EXPECT_EQ(GameConfig::stage_mode, 0);
  EXPECT_TRUE(GameConfig::stage_QuizJSON.empty());
  EXPECT_EQ(coins(), before);
  // A mode cube's tap stores that mode's count; after the tournament tap all the counts are still
  // those written when the board was built.
  for (const Mode& m : modes()) EXPECT_EQ(rt::storedNumber(stored(m.totalKey)), m.total);
  EXPECT_TRUE(pressShows(kTournamentCell));
}

TEST_F(SectionMenuTest, PlaceholdersAndEmptyCellsTakeNoTap) {
  fnShow();
  std::vector<int> cells = kPlaceholders;
  cells.insert(cells.end(), kEmpty.begin(), kEmpty.end());
  for (int c : cells) tapCell(c);
  EXPECT_TRUE(moves->heard.empty());
  EXPECT_TRUE(audio->plays().empty());
  EXPECT_EQ(GameConfig::stage_mode, 0);
  EXPECT_FALSE(unlockPanel()->visible());
}

TEST_F(SectionMenuTest, BackClearsTheModeAndReturnsToTheTitle) {
  fnShow();
  // A locked mode is used on purpose: its tap sets stage_mode but raises no event, so the board
  // stays, there is a mode for back to clear, and back's event is the only one heard.
  tapCell(modes()[7].cell);  // Inferno, locked: the offer opens
  ASSERT_TRUE(driver.tap("btn_no"));
  EXPECT_EQ(GameConfig::stage_mode, 8);
  audio->clearPlays();
  driver.tapDesign(20 + 41, 7 + 41, scale, offset);
  ASSERT_EQ(moves->heard.size(), 1u);
  EXPECT_EQ(moves->heard[0].detail, KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
  EXPECT_EQ(GameConfig::stage_mode, 0);
  EXPECT_EQ(GameConfig::stage_quiz, nullptr);
  EXPECT_EQ(played("button"), 1);
}

TEST_F(SectionMenuTest, BuildingTheBoardClearsTheModeAndTheRecord) {
  // The fixture's SetUp has cleared both fields, so they are filled here to stand for a mode left
  // over from earlier play.
  GameConfig::stage_mode = 3;
  GameConfig::stage_quiz = std::make_shared<Quiz>(1, 3, std::vector<int>{1}, std::vector<int>{}, std::vector<int>{},
                                                  std::vector<int>{0});
  fnShow();
  EXPECT_EQ(GameConfig::stage_mode, 0);
  EXPECT_EQ(GameConfig::stage_quiz, nullptr);
}

TEST_F(SectionMenuTest, TheMoreGamesButtonShowsOnlyForTheThreeChineseCodes) {
  struct Case {
    const char* language;
    bool shown;
  };
  // The match is exact, including upper and lower case: "zh-hk" shows the button and "zh-HK" does
  // not.
  for (const Case& c : {Case{"zh-CN", true}, Case{"zh-TW", true}, Case{"zh-hk", true}, Case{"en", false},
                        Case{"zh-HK", false}, Case{"ja", false}}) {
    GameConfig::device_Language = c.language;
    fnShow();
    EXPECT_EQ(StageDriver::isShown(*menu->getChildAt(4)), c.shown) << c.language;
    // Emptied for each language, so the size after the tap tells whether this one tap opened
    // something. Where the button is hidden, the same spot must open nothing.
    device->m_opened.clear();
    driver.tapDesign(190 + 36, 105 + 36, scale, offset);
    EXPECT_EQ(device->m_opened.size(), c.shown ? 1u : 0u) << c.language;
  }
}

TEST_F(SectionMenuTest, FittingPlacesEveryMovingPartByTheOffsetHoweverOftenItRuns) {
  // The offsets come to 0, 0, (1440 - 720) / 2 = 360 and (540 - 720) / 2 = -90, so a window
  // narrower than the design is covered as well.
  for (const auto& [w, h] : {std::pair{720, 1280}, std::pair{1080, 1920}, std::pair{1440, 1280}, std::pair{540, 1280}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    fnShow(w, h);
    // fnShow has already fitted the board once. This second run would shift the parts twice if
    // fitting added the offset to their present place instead of setting it: at offset 360 the
    // fourth child must stay at 390, not move to 750.
    menu->fnResize();
    const double xs[] = {0, 0, offset, 30 + offset, 190 + offset, 360 + offset, 360 + offset, 360 + offset};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(menu->getChildAt(i)->x(), xs[i]) << i;
    // A finger at a cube's place on this window reaches that cube.
    tapCell(modes()[2].cell);
    EXPECT_EQ(GameConfig::stage_mode, 3);
  }
}

TEST_F(SectionMenuTest, TheGetCoinsPanelPaysAPendingVideoRewardOnReturn) {
  onDevice();
  setCoins(10);
  fnShow();
  // This board stands in a bare container without a section host, so the host's activation has to
  // be passed on to it by hand.
  forwardActivation([this] { menu->fnActiveApplication(); });
  tapCell(modes()[5].cell);
  ASSERT_TRUE(driver.tap("btn_yes"));
  ASSERT_TRUE(driver.tap("video_EN"));
  // Leaving and coming back a second later stands for the time spent on the video. The reward is
  // there after the return: 10 coins become 30.
  host.deactivate();
  host.advance(1000);
  host.activate();
  EXPECT_EQ(coins(), 30);
}

TEST_F(SectionMenuTest, ExitReleasesTheBoard) {
  fnShow();
  std::weak_ptr<rt::Node> cube = cubeAt(0);
  menu->fnExit();
  EXPECT_EQ(menu->numChildren(), 0);
  setCoins(777);  // the coin counter no longer listens
  EXPECT_EQ(coins(), 777);
  root->removeChildren();
  // Besides letting the board go, this keeps TearDown from calling fnExit on it a second time.
  menu = nullptr;
  // Work still queued on the host may hold the board's parts, so it runs before the check that
  // nothing keeps the cube alive.
  host.runDue();
  EXPECT_TRUE(cube.expired());
}

TEST_F(SectionMenuTest, TheSlashAndTheTotalDrawRightOfHalfTheEasyFace) {
  BtnEasy cube(12, 345);
  cube.fnAddSlash();
  cube.fnSetStageTotalNumber();
  std::vector<std::string> shown;
  std::vector<double> xs;
  const auto layer = std::dynamic_pointer_cast<rt::Container>(cube.getChildAt(1));
  for (const auto& glyph : layer->children()) xs.push_back(glyph->x());
  const double half = rt::ClipLibrary::instance().make("QX_Btn_Easy")->width() / 2;
  // In the order they were added: three digits of the record 16 apart, the slash at half the
  // face's width, then the three digits of the total from 15 to its right. Taking half from the
  // clip keeps the check valid if the artwork changes its width.
  EXPECT_EQ(xs, (std::vector<double>{90, 106, 122, half, half + 15, half + 31, half + 47}));
  // number() picks out the digits only, so the slash between "012" and "345" drops out.
  EXPECT_EQ(number(cube), "012345");
}

}  // namespace

namespace {

// The lobby's next-page arrow: a kit button whose taps reach the listener its owner attaches.
TEST_F(SectionMenuTest, TheLobbyArrowIsAButtonItsOwnerHears) {
  auto arrow = place(std::make_shared<BtnArrawRight>(), 628, 1050);
  auto face = std::dynamic_pointer_cast<rt::Clip>(arrow->getChildAt(0));
  ASSERT_TRUE(face);
  int taps = 0;
  rt::Owner owner;
  arrow->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(&owner, "tap", [&](rt::Event&) { ++taps; }));
  const double x = 628 + arrow->width() / 2, y = 1050 + arrow->height() / 2;
  host.pointerDown(x, y);
  EXPECT_EQ(face->currentFrame(), 3);
  // Releasing over the button is what completes the tap; pressShows lets go elsewhere for the
  // opposite reason.
  host.pointerUp(x, y);
  EXPECT_EQ(taps, 1);
  EXPECT_TRUE(audio->plays().empty());  // the owner decides what a tap sounds like
}

}  // namespace

namespace {

// The section host leaves the board inside the handler of the event that asks it to: the board
// is torn down and let go while its tap is still being dispatched.
TEST_F(SectionMenuTest, TheBoardMayBeLeftInsideTheTapThatLeavesIt) {
  struct Case {
    const char* what;
    double x, y;
    const char* detail;
  };
  const Case cases[] = {
      {"open mode", cellX(0) + 70, cellY(0) + 80, KVRGameEvent::GAME_NEXT_SECTION_EVENT},
      {"tournament", cellX(kTournamentCell) + 70, cellY(kTournamentCell) + 80, KVRGameEvent::GAME_NEXT_SECTION_EVENT},
      {"back", 20 + 41, 7 + 41, KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fnShow();
    std::vector<std::string> heard;
    rt::Owner hostPart;
    // A weak pointer, so that the case itself does not keep the board alive and can tell at the
    // end whether anything else does.
    std::weak_ptr<SectionMenu> left = menu;
    menu->addEventListener(KVRGameEvent::GAME_EVENT, rt::Handler<rt::Event&>(&hostPart, "leave", [&](rt::Event& e) {
                             heard.push_back(static_cast<KVRGameEvent&>(e).detail());
                             // The order matters: the board is shut down first, then taken off the
                             // root, and the fixture's pointer goes last because the two calls
                             // before it still need it. All this happens while the tap is being
                             // dispatched, so the code that raised the event must get by without
                             // the fixture or the root holding the board.
                             menu->fnExit();
                             root->removeChild(*menu);
                             menu = nullptr;
                           }));
    driver.tapDesign(c.x, c.y);
    EXPECT_EQ(heard, std::vector<std::string>{c.detail});
    // The board may outlive the dispatch for a moment; once the due work has run, it must be gone.
    // The next round starts with menu null, so fnShow skips its fnExit.
    host.runDue();
    EXPECT_TRUE(left.expired());
  }
}

}  // namespace
