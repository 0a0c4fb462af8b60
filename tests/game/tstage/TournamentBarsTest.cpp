// The tournament stage's bars and counter: the foot bar's controls 50 units left of the
// single-player bar's with the hint button in debug builds only (a free hint there), the type badge
// by type and language with its drop-in, the stage counter's glyphs inside their backdrop at any
// count, the run-end time centred in its box, and the screen's placing after a resize.
#include <gtest/gtest.h>

#include "Enum/EnumLang.h"
#include "TStageFixture.h"
#include "base/KVRModeCheck.h"
#include "button/BtnMemo.h"
#include "button/BtnNoteUp.h"
#include "item/TournamentModeStage.h"
#include "item/TournamentRemainingTime.h"
#include "item/ItemTime.h"
#include "item/TournamentWave.h"
#include "orvenda/util/LocalSaver.h"
#include "ui/GameFootBar.h"
#include "ui/GameHintPanel.h"
#include "ui/HowToPlayPanel.h"
#include "ui/TournamentEnd.h"

namespace {

// Some tests play a stage inside the app through fnStartStage, while others build a single bar,
// counter or figure and inspect its nodes directly, with no server exchange.
class TournamentBarsTest : public TStageFixture {
 protected:
  void fnStartStage() {
    // The configuration has to be in place before fnLoad fetches it, because fnGo draws the run
    // from that fetched copy.
    server.setConfig("bronze", {.stage = "0,0,1,0,0,0", .answerAmount = "0,0,2,0,0,0"});
    fnStart();
    fnLoad();
    fnGo();
  }
  // The design x of a node on the screen.
  static double screenX(const rt::Node& node) {
    // Adds up plain x offsets to the root and ignores scale, so the sum is a true position only
    // while no ancestor is scaled.
    double x = 0;
    for (const rt::Node* n = &node; n; n = n->parent()) x += n->x();
    return x;
  }
};

TEST_F(TournamentBarsTest, TheFootBarStandsFiftyUnitsLeftOfTheSinglePlayerBarAndShowsTheHintInDebugBuildsOnly) {
  fnStartStage();
  auto bar = first<TournamentFootBar>();
  ASSERT_NE(bar, nullptr);
  GameFootBar single;
  const auto key = [](const rt::Node& from, int digit) {
    for (const auto& k : nodesOf<BtnNumberSelect>(from))
      if (k->m_nValue == digit) return k;
    return std::shared_ptr<BtnNumberSelect>();
  };
  // The tournament key is measured from its own bar, which cancels any resize offset. A
  // single-player key at 100 therefore expects its tournament twin at 50.
  for (int digit : {1, 5, 9})
    EXPECT_EQ(screenX(*key(*bar, digit)) - screenX(*bar), screenX(*key(single, digit)) - 50) << "key " << digit;
  EXPECT_EQ(first<BtnMemo>()->x(), 545);
  EXPECT_EQ(first<BtnNoteUp>()->x(), 50);
  single.fnDestory();

  // The key is built from the current record's index, so it can only be formed after fnGo has set
  // stage_quiz.
  const std::string priceKey = "hint_coin_consume_3_" + std::to_string(GameConfig::stage_quiz->nIndex());
  // Read before the hint is used, so the later comparison shows whether the hint charged anything.
  const int coins = GameConfig::coinRecord.m_nCoinAmount();
  // This is not a template, so the branch that is not taken must still compile in either build.
  if constexpr (KVRModeCheck::isDebugBuild()) {
    auto hint = shown<BtnHint>();
    ASSERT_NE(hint, nullptr) << "a debug build shows the hint button";
    EXPECT_EQ(hint->x(), 0);
    EXPECT_EQ(hint->y(), 0);
    EXPECT_EQ(hint->m_nHintCoint, GameConfig::HINT_COIN_CONSUME.front()) << "the stage's single-player price";
    // blanks() lists only cells that can still be selected, so a revealed cell drops out and the
    // count falls by exactly one.
    const std::size_t blanksBefore = blanks().size();
    ASSERT_TRUE(driver.tap(*hint));
    host.advance(300);
    ASSERT_NE(shown<GameHintPanel>(), nullptr);
    ASSERT_TRUE(tapIn<GameHintPanel>("btn_yes"));
    EXPECT_EQ(blanks().size(), blanksBefore - 1) << "the hint reveals a cell";
    EXPECT_EQ(GameConfig::coinRecord.m_nCoinAmount(), coins) << "and costs nothing";
    EXPECT_EQ(hint->m_nHintCoint, GameConfig::HINT_COIN_CONSUME.front()) << "the price does not step";
  } else {
    EXPECT_EQ(shown<BtnHint>(), nullptr) << "a release build has no hint on a tournament stage";
  }
  EXPECT_EQ(LocalSaver::instance().getValue(priceKey).has_value(), true) << "the hint button keeps its price key";
}

TEST_F(TournamentBarsTest, APassClosesThePadWithOneButtonEffectAndNothingElse) {
  fnStartStage();
  const auto cells = blanks();
  ASSERT_GE(cells.size(), 1u);
  // Stops one short so the last blank is left for the measured step. Writing i + 1 keeps the
  // unsigned bound correct with a single blank, where the loop does nothing.
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
    ASSERT_TRUE(driver.tap(*cells[i]));
    ASSERT_TRUE(tapKey(solution(*cells[i])));
  }
  ASSERT_TRUE(driver.tap(*cells.back()));
  // Counted after the last cell is tapped, so that tap's own sound stays out and only the final
  // key press is measured.
  const int buttons = played("button");
  ASSERT_TRUE(tapKey(solution(*cells.back())));
  EXPECT_EQ(played("button"), buttons + 2) << "the key's effect and the pad's close";
  host.advance(500);
  EXPECT_NE(shown<TournamentGamePassPanel>(), nullptr);
  // tapKey returns false both when there is no such key and when the tap does not land, so either
  // way of closing the pad passes.
  EXPECT_FALSE(tapKey(1)) << "the bar takes no taps after the pass";
}

TEST_F(TournamentBarsTest, TheBadgeShowsTheTypeInTheDeviceLanguageAndDropsIn) {
  struct Case {
    int type;
    const char* language;
    int frame;
    const char* layer;
  };
  // The expected frame is the type less 100. The three Chinese codes, whatever their region or
  // letter case, share the TW layer, and French falls back to EN.
  const Case cases[] = {
      {101, EnumLang::EN, 1, "EN"}, {102, EnumLang::EN, 2, "EN"}, {103, "zh-CN", 3, "TW"},
      {102, "zh-TW", 2, "TW"},      {101, "zh-hk", 1, "TW"},      {103, "fr", 3, "EN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.language);
    // Type and language are set before the bar is built, and each case builds a new bar, so no
    // case depends on a live language change.
    GameConfig::stage_mode = c.type;
    GameConfig::device_Language = c.language;
    auto bar = place(std::make_shared<TournamentTopBar>());
    auto badge = nodesOf<TournamentModeStage>(*bar);
    ASSERT_EQ(badge.size(), 1u);
    EXPECT_EQ(badge[0]->x(), TournamentTopBar::kBadgeX);
    // Must be checked before the clock moves, since the advance below runs the drop-in to its
    // resting place.
    EXPECT_EQ(badge[0]->y(), 100) << "the drop-in starts below";
    auto clip = std::dynamic_pointer_cast<rt::Clip>(badge[0]->children().front());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->currentFrame(), c.frame);
    // Both layers stay in the clip and only visibility differs, so the hidden one is checked as
    // well as the shown one.
    for (const char* layer : {"EN", "TW"}) {
      auto text = StageDriver::find(*clip, layer);
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->visible(), std::string(layer) == c.layer) << layer;
    }
    host.advance(1000);
    EXPECT_EQ(badge[0]->y(), TournamentTopBar::kBadgeY);
    // Taken down inside the loop so that bars from earlier cases do not pile up on the stage.
    bar->fnDestory();
    host.stage().removeChild(*bar);
  }
}

TEST_F(TournamentBarsTest, TheCounterDrawsTheStageTheSlashAndTheTotalAlsoPastNine) {
  struct Case {
    int current, total;
    std::vector<std::pair<double, int>> glyphs;  // x and frame, the slash first
  };
  // A digit's frame is the digit plus one and the slash is frame 11. Glyphs stand 27 apart around
  // the slash at 80, give or take rounding-free steps: 12/15 puts 1 and 2 at 26 and 53 (frames 2
  // and 3), then 1 and 5 at 107 and 134 (frames 2 and 6).
  const Case cases[] = {
      {3, 7, {{80, 11}, {53, 4}, {107, 8}}},
      {1, 1, {{80, 11}, {53, 2}, {107, 2}}},
      {12, 15, {{80, 11}, {26, 2}, {53, 3}, {107, 2}, {134, 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.total));
    TournamentWave wave;
    wave.m_nCurrent(c.current);
    wave.m_nTotal(c.total);
    EXPECT_EQ(wave.m_nCurrent(), c.current);
    EXPECT_EQ(wave.m_nTotal(), c.total);
    std::vector<std::pair<double, int>> glyphs;
    for (const auto& clip : nodesOf<rt::Clip>(wave)) {
      // Picks out the glyphs by their height, which leaves out clips placed elsewhere, such as a
      // backdrop.
      if (clip->y() != TournamentWave::kDigitY) continue;
      glyphs.emplace_back(clip->x(), clip->currentFrame());
    }
    // The comparison is ordered, so it also fixes the child order: slash, current stage, total,
    // each number from left to right.
    EXPECT_EQ(glyphs, c.glyphs);
  }
}

TEST_F(TournamentBarsTest, TheCounterKeepsEveryCountInsideItsBackdropAndLegible) {
  struct Case {
    int current, total;
    double leastScale;  // of the glyph row: 1 where it fits at full size
  };
  // With the upper limit of 1 checked below, a least scale of 1 demands exactly full size. The two
  // longest counts may shrink, but not under 0.7.
  const Case cases[] = {{3, 7, 1}, {12, 15, 1}, {1, 120, 1}, {100, 120, 0.7}, {999, 999, 0.7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.total));
    TournamentWave wave;
    wave.m_nCurrent(c.current);
    wave.m_nTotal(c.total);
    // Relies on child order: the backdrop is first and the glyph row second.
    auto back = wave.getChildAt(0);
    auto row = wave.getChildAt(1);
    // Both boxes are taken in the counter's coordinates, so the row's scale is included and the
    // edges can be compared directly.
    const rt::Rect outer = back->getBounds(&wave);
    const rt::Rect inner = row->getBounds(&wave);
    EXPECT_GE(inner.x, outer.x + TournamentWave::kPadding);
    EXPECT_LE(inner.x + inner.width, outer.x + outer.width - TournamentWave::kPadding);
    EXPECT_GE(row->scaleX(), c.leastScale);
    EXPECT_LE(row->scaleX(), 1);
    // No wider than the room between the sound toggles' question mark and the run clock.
    EXPECT_LE(outer.width, 170);
  }
}

TEST_F(TournamentBarsTest, TheRunEndTimeIsCentredInTheFigureAtAnyLength) {
  // One, two and three digits of minutes: 1 min 19 s, 12 min 34 s, 100 min 5 s and 999 min 59 s.
  for (const int seconds : {79, 754, 100 * 60 + 5, 999 * 60 + 59}) {
    SCOPED_TRACE(seconds);
    // The time is shared state and is not handed to the figure, so it must be set before the
    // figure is built.
    TournamentStageHandler::m_nTime(seconds);
    TournamentEnd figure;
    const auto row = nodesOf<ItemTime>(figure).front();
    const rt::Rect shown = row->getBounds(&figure);
    EXPECT_NEAR(shown.x + shown.width / 2, TournamentEnd::kTimeCentreX, 0.01);
    EXPECT_NEAR(shown.y, TournamentEnd::kTimeTop, 0.01);
    EXPECT_GE(shown.x, -156);  // inside the time box
    EXPECT_LE(shown.x + shown.width, 156);
  }
}

TEST_F(TournamentBarsTest, AResizePlacesEveryMovingPartAtItsDesignPlacePlusTheOffsetOnce) {
  fnStartStage();
  // The second pass repeats the same size: an offset added to the current x instead of the design
  // x would show up as 280 rather than 140.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "first resize" : "same size again");
    host.resize(1000, 1280);
    const double offset = GameConfig::object_adjuct_position_x;
    // Half of the extra width over the 720 design: (1000 - 720) / 2 = 140.
    ASSERT_EQ(offset, 140);
    EXPECT_EQ(first<TournamentFootBar>()->x(), offset);
    EXPECT_EQ(first<TournamentGameTime>()->x(), SectionTournamentBattle::kTimeX + offset);
    EXPECT_EQ(first<TournamentRemainingTime>()->x(), SectionTournamentBattle::kRemainingX + offset);
    EXPECT_EQ(first<TournamentWave>()->x(), SectionTournamentBattle::kWaveX + offset);
    EXPECT_EQ(first<TournamentModeStage>()->x(), TournamentTopBar::kBadgeX + offset);
    EXPECT_EQ(first<BtnBack>()->x(), 20 + offset);
    EXPECT_EQ(first<AbandonPanel>()->x(), SectionTournamentBattle::kPanelX + offset);
    EXPECT_EQ(first<TournamentTimeOutPanel>()->x(), SectionTournamentBattle::kPanelX + offset);
  }
  // Taps still land: a cell of the shifted board takes a digit.
  const auto cells = blanks();
  ASSERT_FALSE(cells.empty());
  ASSERT_TRUE(driver.tap(*cells.front()));
  ASSERT_TRUE(tapKey(solution(*cells.front())));
  EXPECT_EQ(cells.front()->m_nPlayerAns, solution(*cells.front()));
}

TEST_F(TournamentBarsTest, TheFirstStageOnTheLaunchThatMadeTheMemberIdShowsHowToPlayOnce) {
  // The run needs a second stage, because the last check is that the panel stays away there.
  server.setConfig("bronze", {.stage = "2,0,0,0,0,0", .answerAmount = "1,0,0,0,0,0"});
  fnStart();
  fnLoad();
  // SetUp clears this flag, so it is raised here, before fnGo brings up the battle section that
  // consumes it.
  GameConfig::first_sign_in = true;
  fnGo();
  EXPECT_NE(shown<HowToPlayPanel>(), nullptr);
  EXPECT_FALSE(GameConfig::first_sign_in);
  ASSERT_TRUE(tapIn<HowToPlayPanel>("btn_right"));
  host.advance(500);
  ASSERT_TRUE(tapIn<HowToPlayPanel>("btn_close"));
  host.advance(1000);
  // The panel has to be gone before solve(), whose taps go through pointer routing to the cells
  // and keys.
  EXPECT_EQ(shown<HowToPlayPanel>(), nullptr);
  solve();
  host.advance(1000);
  ASSERT_TRUE(tapPassPanel());
  // Still being in the battle section shows that the pass led on to another stage, which gives the
  // next check its meaning.
  ASSERT_NE(battle(), nullptr);
  EXPECT_EQ(shown<HowToPlayPanel>(), nullptr) << "the next stage does not show it";
}

}  // namespace
