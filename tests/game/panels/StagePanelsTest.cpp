// The stage screen's small panels, driven by taps at screen positions: the hint confirmation's
// answers and pops, the how-to-play pages over their backdrop, and the help button.
#include <memory>

#include "PanelsFixture.h"
#include "button/BtnFreeCoin.h"
#include "button/BtnQuestionMark.h"
#include "game/boards/BoardsFixture.h"
#include "runtime/display/Container.h"
#include "ui/GainCoinPanel.h"
#include "ui/GameHintPanel.h"
#include "ui/HowToPlayPanel.h"

namespace {

using StagePanelsTest = PanelsFixture;

// A cell's home the panel is placed at, as the stage screen does.
constexpr double kCellX = 290, kCellY = 610;

TEST_F(StagePanelsTest, HintConfirmationPopsInAndOutAndYesRaisesItsEventOnce) {
  auto panel = place(std::make_shared<GameHintPanel>(), kCellX, kCellY);
  BoardEvents ear;
  ear.listen(*panel);
  auto bubble = StageDriver::find(*panel, "btn_yes")->parent();
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(bubble->x(), GameHintPanel::kBubbleX);
  EXPECT_EQ(bubble->y(), GameHintPanel::kBubbleY);

  panel->fnShowPanel();
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(bubble->scaleX(), 0);
  host.advance(100);
  EXPECT_GT(bubble->scaleX(), 0.5);
  host.advance(100);
  EXPECT_EQ(bubble->scaleX(), 1);
  EXPECT_EQ(bubble->scaleY(), 1);
  // The bubble stands above and to the right of the cell; its tail just reaches the cell's top.
  const rt::Rect b = bubble->getBounds(&host.stage());
  EXPECT_GT(b.x + b.width / 2, kCellX);
  EXPECT_LE(b.y + b.height, kCellY - 51.5 + 10);

  ASSERT_TRUE(driver.tap("btn_yes"));
  EXPECT_EQ(ear.details, std::vector<std::string>{QXEvent::QX_HINT_YES_EVENT});
  EXPECT_EQ(played("button"), 1);
  // Popping out: still shown, and a second tap on either answer raises nothing more.
  host.advance(150);
  EXPECT_TRUE(panel->visible());
  EXPECT_LT(bubble->scaleX(), 1);
  EXPECT_TRUE(driver.tap("btn_yes") || driver.tap("btn_no"));
  EXPECT_EQ(ear.details.size(), 1u);
  EXPECT_EQ(played("button"), 1);
  host.advance(50);
  EXPECT_FALSE(panel->visible());
  EXPECT_EQ(bubble->scaleX(), 0);
}

// Placed at any cell of any board, as the stage screen places it, the bubble stays on the design.
TEST_F(StagePanelsTest, HintConfirmationStaysOnTheDesignAtEveryCellOfEveryBoard) {
  for (const BoardKind& kind : boardKinds()) {
    SCOPED_TRACE(kind.name);
    int count = 0;
    QuizDB::fnGetInstance().fnQuizJSONDecode(kind.set, [&](int n) { count = n; });
    ASSERT_GT(count, 0);
    const auto first = QuizDB::fnGetInstance().fnGetQuiz(1);
    // Every cell blank, so the hint walk visits them all.
    GameConfig::stage_quiz = std::make_shared<Quiz>(1, first->nMode(), first->arNumber(), first->arOperator(),
                                                    first->arAnswer(), std::vector<int>(first->arQuestion().size(), 1));
    auto board = place(kind.make());
    auto panel = place(std::make_shared<GameHintPanel>());
    auto bubble = StageDriver::find(*panel, "btn_yes")->parent();
    for (std::size_t i = 0; i < first->arQuestion().size(); ++i) {
      const auto at = board->fnGetNextHintPosition();
      ASSERT_TRUE(at);
      panel->setX(at->x);
      panel->setY(at->y);
      panel->fnShowPanel();
      host.advance(200);
      const rt::Rect b = bubble->getBounds(&host.stage());
      EXPECT_GE(b.x, 0) << "cell at " << at->x << ", " << at->y;
      EXPECT_LE(b.x + b.width, 720) << "cell at " << at->x << ", " << at->y;
      EXPECT_GE(b.y, 0) << "cell at " << at->x << ", " << at->y;
    }
    board->fnDestory();
    host.stage().removeChildren();
  }
  GameConfig::stage_quiz = nullptr;
}

TEST_F(StagePanelsTest, HintConfirmationNoHidesWithoutAnEventAndAShowAgainPopsInAgain) {
  auto panel = place(std::make_shared<GameHintPanel>(), kCellX, kCellY);
  BoardEvents ear;
  ear.listen(*panel);
  auto bubble = StageDriver::find(*panel, "btn_no")->parent();
  panel->fnShowPanel();
  host.advance(200);
  // Shown again while shown (the next cell): a fresh pop-in, one set of answers.
  panel->fnShowPanel();
  EXPECT_EQ(bubble->scaleX(), 0);
  host.advance(200);
  ASSERT_TRUE(driver.tap("btn_no"));
  EXPECT_EQ(played("button"), 1);
  host.advance(200);
  EXPECT_FALSE(panel->visible());
  EXPECT_TRUE(ear.details.empty());

  // Shown during its pop-out: the pop-in wins and the answers listen again.
  panel->fnShowPanel();
  host.advance(200);
  ASSERT_TRUE(driver.tap("btn_no"));
  host.advance(50);
  panel->fnShowPanel();
  host.advance(400);
  EXPECT_TRUE(panel->visible());
  EXPECT_EQ(bubble->scaleX(), 1);
  ASSERT_TRUE(driver.tap("btn_yes"));
  EXPECT_EQ(ear.details, std::vector<std::string>{QXEvent::QX_HINT_YES_EVENT});
}

TEST_F(StagePanelsTest, HowToPlayTurnsItsPagesAndClosesOnlyFromPageTwo) {
  auto panel = place(std::make_shared<HowToPlayPanel>());
  auto page1 = StageDriver::find(*panel, "btn_right")->parent();
  auto page2 = StageDriver::find(*panel, "btn_close")->parent();
  EXPECT_TRUE(panel->visible());
  EXPECT_FALSE(page2->visible());
  EXPECT_EQ(page1->x(), 360);
  EXPECT_EQ(page1->y(), 640);

  panel->fnShowPanel();
  EXPECT_EQ(page1->scaleX(), 0);
  host.advance(200);
  EXPECT_EQ(page1->scaleX(), 1);
  EXPECT_FALSE(driver.tap("btn_close"));  // on the hidden page

  ASSERT_TRUE(driver.tap("btn_right"));
  EXPECT_FALSE(page1->visible());
  EXPECT_TRUE(page2->visible());
  EXPECT_EQ(page2->scaleX(), 1);  // at once, no animation
  ASSERT_TRUE(driver.tap("btn_left"));
  EXPECT_TRUE(page1->visible());
  EXPECT_FALSE(page2->visible());
  ASSERT_TRUE(driver.tap("btn_right"));
  ASSERT_TRUE(driver.tap("btn_close"));
  EXPECT_EQ(played("button"), 4);
  host.advance(150);
  EXPECT_TRUE(panel->visible());
  EXPECT_LT(page2->scaleX(), 1);
  host.advance(50);
  EXPECT_FALSE(panel->visible());

  // Shown again: page 1 pops in, and page 2 then opens at full scale.
  panel->fnShowPanel();
  EXPECT_TRUE(page1->visible());
  EXPECT_FALSE(page2->visible());
  host.advance(200);
  ASSERT_TRUE(driver.tap("btn_right"));
  EXPECT_EQ(page2->scaleX(), 1);
  EXPECT_EQ(page2->scaleY(), 1);
}

TEST_F(StagePanelsTest, TheHelpButtonRaisesItsEventOnItselfOnly) {
  auto holder = place(std::make_shared<rt::Container>());
  auto button = std::make_shared<BtnQuestionMark>();
  button->setX(190);
  button->setY(105);
  holder->addChild(button);
  BoardEvents ear;
  ear.listen(*button);
  BoardEvents above;
  above.listen(*holder);
  driver.tapDesign(190 + 36, 105 + 36);
  EXPECT_EQ(ear.details, std::vector<std::string>{QXEvent::QX_SHOW_HOW_TO_PLAY});
  EXPECT_TRUE(above.details.empty());
  EXPECT_EQ(played("button"), 1);
}

// While the how-to-play panel shows, its backdrop takes every tap on the screen below, here the
// help button in the top row; once it is closed the button answers again.
TEST_F(StagePanelsTest, TheHowToPlayBackdropSwallowsTapsUntilClosed) {
  auto button = place(std::make_shared<BtnQuestionMark>(), 190, 105);
  BoardEvents ear;
  ear.listen(*button);
  auto panel = place(std::make_shared<HowToPlayPanel>());
  panel->fnShowPanel();
  host.advance(200);
  driver.tapDesign(190 + 36, 105 + 36);
  driver.tapDesign(700, 1270);
  EXPECT_TRUE(ear.details.empty());
  EXPECT_EQ(played("button"), 0);
  ASSERT_TRUE(driver.tap("btn_right"));
  ASSERT_TRUE(driver.tap("btn_close"));
  host.advance(200);
  driver.tapDesign(190 + 36, 105 + 36);
  EXPECT_EQ(ear.details, std::vector<std::string>{QXEvent::QX_SHOW_HOW_TO_PLAY});
}

// Panels released in the middle of their pops, with a closing or a reward window pending: nothing
// of theirs runs afterwards (the sanitizer build would catch a call into a released panel).
TEST_F(StagePanelsTest, APanelReleasedMidAnimationIsNeverCalled) {
  onDevice();
  admobClient->m_ready = true;
  auto hint = place(std::make_shared<GameHintPanel>(), kCellX, kCellY);
  hint->fnShowPanel();
  host.advance(200);
  ASSERT_TRUE(driver.tap("btn_yes"));
  auto howTo = place(std::make_shared<HowToPlayPanel>());
  howTo->fnShowPanel();
  host.advance(200);
  ASSERT_TRUE(driver.tap("btn_right"));
  ASSERT_TRUE(driver.tap("btn_close"));
  const int start = coins();
  auto coin = place(std::make_shared<GainCoinPanel>(), 360, 0);
  coin->fnDisplayPanel();
  ASSERT_TRUE(driver.tap("video_EN"));
  auto free = place(std::make_shared<BtnFreeCoin>(), 5, 966);
  free->fnDisplayVideoAvailablePanel();
  host.advance(200);
  ASSERT_TRUE(driver.tap("btn_no"));
  host.advance(50);
  host.stage().removeChildren();
  hint.reset();
  howTo.reset();
  coin.reset();
  free.reset();
  host.advance(80000);
  host.activate();
  EXPECT_EQ(coins(), start);  // the get-coins panel's pending reward went with it
}

}  // namespace
