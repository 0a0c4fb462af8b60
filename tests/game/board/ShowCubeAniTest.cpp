// The reveal: one piece every 50 ms in list order, each in its own pop clip, one "QX_GAME_START"
// after the last pop, and nothing at all once torn down.
#include "item/ShowCubeAni.h"

#include "BoardFixture.h"

namespace {

class ShowCubeAniTest : public BoardFixture {
 protected:
  void SetUp() override {
    BoardFixture::SetUp();
    holder->addChild(ani);
    log.listen(*holder);  // the start event bubbles to the animator's parent
  }
  std::vector<std::shared_ptr<rt::Node>> pieces(int n) {
    std::vector<std::shared_ptr<rt::Node>> out;
    for (int i = 0; i < n; ++i) {
      auto p = std::make_shared<rt::Container>();
      p->setX(100 + 70 * i);
      p->setY(300 + 70 * i);
      out.push_back(p);
    }
    return out;
  }
  int shown() const { return ani->numChildren(); }
  int starts() const { return log.count(QXEvent::QX_GAME_START); }

  std::shared_ptr<rt::Container> holder = std::make_shared<rt::Container>();
  std::shared_ptr<ShowCubeAni> ani = std::make_shared<ShowCubeAni>();
  EventLog log;
};

TEST_F(ShowCubeAniTest, PiecesPopInFiftyMillisecondsApartWhereTheyStood) {
  const auto list = pieces(5);
  ani->fnShowAllCube(list);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(shown(), k + 1);
    auto pop = std::dynamic_pointer_cast<rt::Clip>(ani->getChildAt(k));
    auto shell = pop->childAs<rt::Clip>("shell");
    ASSERT_TRUE(shell);
    EXPECT_EQ(list[static_cast<std::size_t>(k)]->parent(), shell.get());
    EXPECT_EQ(list[static_cast<std::size_t>(k)]->x(), 0);
    EXPECT_EQ(pop->x(), 100 + 70 * k);
    EXPECT_EQ(pop->y(), 300 + 70 * k);
    time.advance(49);
    EXPECT_EQ(shown(), k + 1);
    time.advance(1);
  }
  time.advance(1000);
  EXPECT_EQ(shown(), 5);
  EXPECT_EQ(played("bubble"), 5);
  // Every pop has played once and rests on its last frame.
  for (const auto& child : ani->children()) {
    auto shell = std::dynamic_pointer_cast<rt::Clip>(child)->childAs<rt::Clip>("shell");
    EXPECT_FALSE(shell->isPlaying());
    EXPECT_EQ(shell->currentFrame(), shell->totalFrames());
  }
}

TEST_F(ShowCubeAniTest, OneStartEventFollowsTheLastPop) {
  for (int n : {1, 5}) {
    SCOPED_TRACE(n);
    log.details.clear();
    log.times.clear();
    auto a = std::make_shared<ShowCubeAni>();
    holder->addChild(a);
    const double begun = time.now();
    a->fnShowAllCube(pieces(n));
    const double lastShown = begun + 50.0 * (n - 1);
    time.advance(50.0 * (n - 1));
    EXPECT_EQ(starts(), 0);
    time.advance(2000);
    ASSERT_EQ(starts(), 1);
    EXPECT_GT(log.times[0], lastShown);
    EXPECT_LT(log.times[0], lastShown + 500);
  }
}

TEST_F(ShowCubeAniTest, AnEmptyListShowsNothingAndRaisesNothing) {
  ani->fnShowAllCube({});
  time.advance(2000);
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(starts(), 0);
  EXPECT_EQ(played("bubble"), 0);
}

// Torn down before the second piece, mid-reveal, while the last pop plays and after the start: no
// further piece shows, every pop goes with its piece, and no start event follows. A second teardown
// changes nothing.
TEST_F(ShowCubeAniTest, TeardownEndsEverythingAtAnyPoint) {
  for (double at : {0.0, 120.0, 205.0, 2000.0}) {
    SCOPED_TRACE(at);
    log.details.clear();
    auto a = std::make_shared<ShowCubeAni>();
    holder->addChild(a);
    const auto list = pieces(5);
    a->fnShowAllCube(list);
    time.advance(at);
    const int startsBefore = starts();
    a->fnDestory();
    a->fnDestory();
    EXPECT_EQ(a->numChildren(), 0);
    time.advance(3000);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(starts(), startsBefore);
    EXPECT_EQ(startsBefore, at >= 2000 ? 1 : 0);
    for (const auto& p : list) EXPECT_EQ(p->parent(), nullptr);
    a->fnShowAllCube(pieces(2));  // a torn-down reveal stays down
    EXPECT_EQ(a->numChildren(), 0);
  }
}

// On a board: the 2 x 2 grid reveals its 16 pieces by 750 ms, the start event reaches the board's
// listener once, and a board torn down raises nothing afterwards.
TEST_F(ShowCubeAniTest, ABoardRevealsEveryPieceAndItsTeardownSilencesIt) {
  auto board = fnEasyBoard();
  EventLog boardLog;
  boardLog.listen(*board);
  time.advance(750);
  EXPECT_EQ(played("bubble"), 16);
  time.advance(1000);
  EXPECT_EQ(boardLog.count(QXEvent::QX_GAME_START), 1);

  auto early = fnEasyBoard();
  EventLog earlyLog;
  earlyLog.listen(*early);
  time.advance(400);
  early->fnDestory();
  early->fnDestory();
  time.advance(2000);
  EXPECT_EQ(earlyLog.count(QXEvent::QX_GAME_START), 0);
  EXPECT_EQ(played("bubble"), 16 + 9);  // pieces 0 to 8, at 0 to 400 ms
}

}  // namespace
