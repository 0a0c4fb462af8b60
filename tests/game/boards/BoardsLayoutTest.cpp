// Where the pieces of every board stand once revealed, in design units on a board layer shifted by
// a centring offset, how many pieces each reveal shows, and the shape tables themselves.
#include "BoardsFixture.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"

namespace {

constexpr double kOffset = 37.5;  // the centring offset of a screen wider than the design

enum class Kind { Cell, Slot, Equal, Answer };

struct Spot {
  int mode;
  Kind kind;
  int index;
  double x, y;
};

// From the published layouts: a few pieces of every kind on every board.
const std::vector<Spot> kSpots = {
    {1, Kind::Cell, 0, 219, 400},    {1, Kind::Cell, 3, 359, 540},     {1, Kind::Equal, 1, 429, 540},
    {1, Kind::Answer, 0, 499, 400},  {1, Kind::Equal, 2, 219, 610},    {1, Kind::Answer, 3, 359, 680},
    {1, Kind::Slot, 0, 289, 400},    {1, Kind::Slot, 1, 219, 470},
    {6, Kind::Cell, 1, 359, 400},    {6, Kind::Answer, 2, 219, 680},   {6, Kind::Equal, 0, 429, 400},
    {2, Kind::Cell, 0, 150, 400},    {2, Kind::Cell, 5, 430, 540},     {2, Kind::Slot, 2, 150, 470},
    {2, Kind::Slot, 6, 360, 540},    {2, Kind::Equal, 1, 500, 540},    {2, Kind::Equal, 4, 430, 610},
    {2, Kind::Answer, 1, 570, 540},  {2, Kind::Answer, 4, 430, 680},
    {3, Kind::Cell, 3, 500, 400},    {3, Kind::Cell, 4, 80, 540},      {3, Kind::Equal, 0, 570, 400},
    {3, Kind::Answer, 1, 640, 540},  {3, Kind::Equal, 5, 500, 610},    {3, Kind::Answer, 5, 500, 680},
    {3, Kind::Slot, 9, 430, 540},
    {7, Kind::Cell, 4, 290, 440},    {7, Kind::Cell, 8, 430, 580},     {7, Kind::Equal, 2, 500, 580},
    {7, Kind::Answer, 2, 570, 580},  {7, Kind::Equal, 3, 150, 650},    {7, Kind::Answer, 3, 150, 720},
    {4, Kind::Cell, 0, 150, 300},    {4, Kind::Slot, 7, 150, 510},     {4, Kind::Answer, 5, 430, 720},
    {8, Kind::Cell, 11, 500, 580},   {8, Kind::Slot, 13, 500, 510},    {8, Kind::Slot, 16, 430, 580},
    {8, Kind::Equal, 0, 570, 300},   {8, Kind::Answer, 2, 640, 580},   {8, Kind::Equal, 6, 500, 650},
    {8, Kind::Answer, 6, 500, 720},
    {5, Kind::Cell, 5, 220, 440},    {5, Kind::Slot, 3, 80, 370},      {5, Kind::Equal, 3, 80, 650},
    {5, Kind::Answer, 0, 640, 300},
    {9, Kind::Cell, 0, 290, 300},    {9, Kind::Cell, 1, 150, 440},     {9, Kind::Cell, 3, 430, 440},
    {9, Kind::Cell, 4, 290, 580},    {9, Kind::Slot, 0, 290, 370},     {9, Kind::Slot, 2, 360, 440},
    {9, Kind::Equal, 0, 500, 440},   {9, Kind::Answer, 0, 570, 440},   {9, Kind::Equal, 1, 290, 650},
    {9, Kind::Answer, 1, 290, 720},
    {10, Kind::Cell, 0, 80, 300},    {10, Kind::Cell, 1, 500, 300},    {10, Kind::Cell, 3, 220, 440},
    {10, Kind::Cell, 7, 500, 580},   {10, Kind::Slot, 1, 500, 370},    {10, Kind::Slot, 5, 80, 510},
    {10, Kind::Equal, 0, 570, 440},  {10, Kind::Answer, 0, 640, 440},  {10, Kind::Equal, 1, 80, 650},
    {10, Kind::Answer, 2, 500, 720},
    {11, Kind::Cell, 0, 220, 300},   {11, Kind::Cell, 2, 80, 440},     {11, Kind::Cell, 7, 360, 580},
    {11, Kind::Slot, 0, 290, 300},   {11, Kind::Slot, 5, 430, 440},    {11, Kind::Slot, 8, 290, 580},
    {11, Kind::Equal, 0, 570, 440},  {11, Kind::Equal, 2, 360, 650},   {11, Kind::Answer, 0, 640, 440},
    {11, Kind::Answer, 1, 220, 720},
};

class BoardsLayoutTest : public BoardsFixture {
 protected:
  // A mid-set stage of the mode is current; its board sits on a layer at the centring offset.
  std::shared_ptr<ModeBase> fnBuild(const BoardKind& kind) {
    const auto quizzes = records(kind.set);
    quiz = quizzes[quizzes.size() / 2];
    GameConfig::stage_quiz = quiz;
    layer = std::make_shared<rt::Container>();
    layer->setX(kOffset);
    auto board = kind.make();
    layer->addChild(board);
    return board;
  }
  // The pop clips of the reveal, one per piece shown, in reveal order.
  static const std::vector<std::shared_ptr<rt::Node>>& fnShown(const ModeBase& board) {
    const auto holder = std::dynamic_pointer_cast<rt::Container>(board.getChildAt(0));
    const auto reveal = std::dynamic_pointer_cast<rt::Container>(holder->getChildAt(0));
    return reveal->children();
  }
  // Reveal position of a piece: cells, then slots, then equals glyphs, then answers.
  int fnRevealIndex(Kind kind, int index) const {
    const int cells = static_cast<int>(quiz->arNumber().size());
    const int slots = static_cast<int>(quiz->arOperator().size());
    const int answers = static_cast<int>(quiz->arAnswer().size());
    switch (kind) {
      case Kind::Cell: return index;
      case Kind::Slot: return cells + index;
      case Kind::Equal: return cells + slots + index;
      case Kind::Answer: return cells + slots + answers + index;
    }
    return -1;
  }

  std::shared_ptr<const Quiz> quiz;
  std::shared_ptr<rt::Container> layer;
};

TEST_F(BoardsLayoutTest, PiecesStandWhereTheLayoutsPutThem) {
  for (const auto& kind : boardKinds()) {
    SCOPED_TRACE(kind.name);
    auto board = fnBuild(kind);
    // The hint walk visits the blank cells by index and gives their home positions, on the board.
    std::vector<std::pair<int, rt::Point>> homes;
    for (std::size_t i = 0; i < quiz->arQuestion().size(); ++i)
      if (quiz->arQuestion()[i] == 1) homes.emplace_back(static_cast<int>(i), *board->fnGetNextHintPosition());
    time.advance(5000);
    const auto& shown = fnShown(*board);
    ASSERT_EQ(static_cast<int>(shown.size()), kind.pieces);
    auto placeOf = [&](int p) {
      const auto shell = std::dynamic_pointer_cast<rt::Clip>(shown[static_cast<std::size_t>(p)])->childAs<rt::Clip>("shell");
      return shell->children().back()->localToGlobal({0, 0});
    };
    // Home positions stay where the cells stand, before and after the reveal (the walk wraps round
    // to the first blank cell).
    for (const auto& [i, home] : homes) {
      EXPECT_DOUBLE_EQ(home.x + kOffset, placeOf(i).x) << "cell " << i;
      EXPECT_DOUBLE_EQ(home.y, placeOf(i).y) << "cell " << i;
      EXPECT_EQ(board->fnGetNextHintPosition(), std::optional<rt::Point>(home)) << "cell " << i;
    }
    for (const Spot& spot : kSpots) {
      if (spot.mode != kind.mode) continue;
      const rt::Point at = placeOf(fnRevealIndex(spot.kind, spot.index));
      EXPECT_DOUBLE_EQ(at.x, spot.x + kOffset) << "piece " << static_cast<int>(spot.kind) << " " << spot.index;
      EXPECT_DOUBLE_EQ(at.y, spot.y) << "piece " << static_cast<int>(spot.kind) << " " << spot.index;
    }
    board->fnDestory();
  }
}

TEST_F(BoardsLayoutTest, RevealShowsEveryPiece50MsApartThenStartsTheGame) {
  for (const auto& kind : boardKinds()) {
    SCOPED_TRACE(kind.name);
    auto board = fnBuild(kind);
    BoardEvents events;
    events.listen(*board);
    const double last = 50.0 * (kind.pieces - 1);
    time.advance(last - 1);
    EXPECT_EQ(static_cast<int>(fnShown(*board).size()), kind.pieces - 1);
    time.advance(1);
    EXPECT_EQ(static_cast<int>(fnShown(*board).size()), kind.pieces);
    EXPECT_EQ(events.count(QXEvent::QX_GAME_START), 0);
    time.advance(5000);
    EXPECT_EQ(events.details, std::vector<std::string>{QXEvent::QX_GAME_START});
    board->fnDestory();
  }
}

// The shape tables: equals glyph codes and the rectangle rule's slot order on a 4 x 3 grid.
TEST(BoardShapeTest, EqualsCodesAndSlotOrder) {
  auto codes = [](const BoardShape& shape) {
    std::vector<int> out;
    for (const auto& e : shape.fnEquals()) out.push_back(e.code);
    return out;
  };
  EXPECT_EQ(codes(ModeSpecial1::fnShape()), (std::vector<int>{5, 5}));
  EXPECT_EQ(codes(ModeSpecial2::fnShape()), (std::vector<int>{5, 6, 6}));
  EXPECT_EQ(codes(ModeSpecial3::fnShape()), (std::vector<int>{5, 6, 6}));
  const BoardShape grid = BoardShape::fnRectangle(4, 3);
  EXPECT_EQ(codes(grid), (std::vector<int>{5, 5, 5, 6, 6, 6, 6}));
  EXPECT_EQ(grid.fnStartX(), 80);
  EXPECT_EQ(grid.fnStartY(), 300);
  // Slots 3 to 6 stand under row 0, slots 7 to 9 in row 1.
  EXPECT_EQ(grid.fnSlot(3), (BoardShape::Step{0, 1}));
  EXPECT_EQ(grid.fnSlot(6), (BoardShape::Step{6, 1}));
  EXPECT_EQ(grid.fnSlot(7), (BoardShape::Step{1, 2}));
  EXPECT_EQ(grid.fnSlot(16), (BoardShape::Step{5, 4}));
  EXPECT_EQ(BoardShape::fnRectangle(2, 2).fnStartX(), 219);
  EXPECT_EQ(BoardShape::fnRectangle(3, 2).fnStartY(), 400);
  // Pieces past the table stack on its last place.
  EXPECT_EQ(ModeSpecial3::fnShape().fnCell(9), (BoardShape::Step{4, 4}));
  EXPECT_EQ(ModeSpecial3::fnShape().fnSlot(12), (BoardShape::Step{3, 4}));
}

}  // namespace
