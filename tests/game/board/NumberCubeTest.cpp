// The number cell: what a blank cell keeps in the store through every input, how it comes back, and
// how given and answer cells draw their values.
#include "item/NumberCube.h"

#include <functional>
#include <sstream>

#include "BoardFixture.h"
#include "item/NumberMemoSmall.h"

namespace {

// A blank cell's layers above the background: 1 the empty glyph, 2 the entered digit, 3 the marks,
// 4 the hint glyph. The one on show, or 0 when not exactly one shows.
int shownLayer(const rt::Container& cell) {
  int shown = 0;
  for (int i = 1; i < cell.numChildren(); ++i) {
    if (!cell.getChildAt(i)->visible()) continue;
    if (shown) return 0;
    shown = i;
  }
  return shown;
}

std::vector<int> marksOn(const rt::Container& cell) {
  for (const auto& child : cell.children())
    if (auto memo = std::dynamic_pointer_cast<NumberMemoSmall>(child)) return memo->fnGetValues();
  return {};
}

int frameOf(const rt::Container& cell, int child) {
  auto clip = std::dynamic_pointer_cast<rt::Clip>(cell.getChildAt(child));
  return clip ? clip->currentFrame() : 0;
}

class NumberCubeTest : public BoardFixture {
 protected:
  std::shared_ptr<NumberCube> blank(int index = 0, int solution = 6) {
    return std::make_shared<NumberCube>(index, solution, false, true);
  }
};

TEST_F(NumberCubeTest, FirstVisitCreatesAnEmptyValueForEachBlankCellOnly) {
  auto board = fnEasyBoard();
  EXPECT_EQ(storedText("cube_1_15_0"), "");
  EXPECT_EQ(storedText("cube_1_15_1"), "");
  EXPECT_FALSE(stored("cube_1_15_2"));  // the given cell
  EXPECT_EQ(storedText("cube_1_15_3"), "");
  EXPECT_FALSE(stored("cube_1_15_4"));  // answer cells never touch the store
}

// Each input path on one blank cell: the stored value, the layer and marks on show, the value the
// board sees, and the same state after leaving and coming back.
TEST_F(NumberCubeTest, SavedValueFollowsEveryInputAndComesBackAsShown) {
  struct Case {
    const char* name;
    std::function<void(NumberCube&)> input;
    std::string value;
    int layer;
    std::vector<int> marks;  // on show
    int answer;
  };
  const std::vector<Case> cases = {
      {"digit 7 then 3", [](NumberCube& c) { c.fnSelectNumber(7); c.fnSelectNumber(3); }, "number:3", 2, {}, 3},
      {"marks 2 5 2", [](NumberCube& c) { c.fnSelectMemo(2); c.fnSelectMemo(5); c.fnSelectMemo(2); }, "memo:2,5", 3,
       {2, 5}, -1},
      {"marks 2 5, digit 4, mark 8",
       [](NumberCube& c) { c.fnSelectMemo(2); c.fnSelectMemo(5); c.fnSelectNumber(4); c.fnSelectMemo(8); },
       "memo:2,5,8", 3, {2, 5, 8}, -1},
      {"mark 3 then delete", [](NumberCube& c) { c.fnSelectMemo(3); c.fnDelNumber(); }, "", 1, {}, -1},
      {"delete on an empty cell", [](NumberCube& c) { c.fnDelNumber(); }, "", 1, {}, -1},
      {"digit 2 then hint", [](NumberCube& c) { c.fnSelectNumber(2); c.fnHintNumber(); }, "hint", 4, {}, 6},
      {"digit and mark outside 1 to 9", [](NumberCube& c) { c.fnSelectNumber(0); c.fnSelectMemo(10); c.fnSelectNumber(-1); },
       "", 1, {}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LocalSaver::instance().clear();
    auto cell = blank();
    c.input(*cell);
    EXPECT_EQ(storedText("cube_1_15_0"), c.value);
    EXPECT_EQ(shownLayer(*cell), c.layer);
    EXPECT_EQ(marksOn(*cell), c.marks);
    EXPECT_EQ(cell->m_nPlayerAns, c.answer);

    auto again = blank();
    EXPECT_EQ(storedText("cube_1_15_0"), c.value);
    EXPECT_EQ(shownLayer(*again), c.layer);
    EXPECT_EQ(marksOn(*again), c.marks);
    EXPECT_EQ(again->m_nPlayerAns, c.answer);
    EXPECT_EQ(again->m_bCanSelect, c.layer != 4);
  }
}

TEST_F(NumberCubeTest, EnteredAndHintedDigitsShowTheirGlyph) {
  auto cell = blank(0, 6);
  cell->fnSelectNumber(7);
  EXPECT_EQ(frameOf(*cell, 2), 8);
  cell->fnHintNumber();
  EXPECT_EQ(frameOf(*cell, 4), 7);
  EXPECT_EQ(frameOf(*cell, 0), 1);  // drawn deselected
}

// Stored values from older builds or damaged stores: only "number:" with a digit 1 to 9, "memo:"
// with marks 1 to 9 and "hint" restore anything; the rest start empty with a trace and are left as
// they are until the next input.
TEST_F(NumberCubeTest, RestoreAcceptsOnlyWellFormedValues) {
  struct Case {
    rt::StoreValue value;
    int layer;
    std::vector<int> marks;
    int answer;
    bool traced;
  };
  const std::vector<Case> cases = {
      {std::string(""), 1, {}, -1, false},
      {std::string("number:7"), 2, {}, 7, false},
      {std::string("memo:2,5,8"), 3, {2, 5, 8}, -1, false},
      {std::string("memo:2,5,2"), 3, {2, 5}, -1, false},
      {std::string("hint"), 4, {}, 6, false},
      {std::string("number:0"), 1, {}, -1, true},
      {std::string("number:10"), 1, {}, -1, true},
      {std::string("number:-3"), 1, {}, -1, true},
      {std::string("number:"), 1, {}, -1, true},
      {std::string("memo:"), 1, {}, -1, true},
      {std::string("memo:0"), 1, {}, -1, true},
      {std::string("memo:2,,5"), 1, {}, -1, true},
      {std::string("memo:2,5,"), 1, {}, -1, true},
      {std::string("memo: 2"), 1, {}, -1, true},
      {std::string("hint:"), 1, {}, -1, true},
      {std::string("Number:7"), 1, {}, -1, true},
      {std::string("garbage"), 1, {}, -1, true},
      {std::int64_t{5}, 1, {}, -1, true},
      {true, 1, {}, -1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::visit([](const auto& v) { std::ostringstream o; o << v; return o.str(); }, c.value));
    LocalSaver::instance().save("cube_1_15_0", c.value);
    traces.lines.clear();
    auto cell = blank();
    EXPECT_EQ(shownLayer(*cell), c.layer);
    EXPECT_EQ(marksOn(*cell), c.marks);
    EXPECT_EQ(cell->m_nPlayerAns, c.answer);
    EXPECT_EQ(traces.has("cube_1_15_0"), c.traced);
    EXPECT_EQ(stored("cube_1_15_0"), rt::StoredValue(c.value));  // restoring changes nothing
  }
}

TEST_F(NumberCubeTest, APassEmptiesEveryBlankCellHintedOnesIncludedAndLeavesTheDisplay) {
  auto board = fnEasyBoard();
  board->m_hashCube.getValue(0)->fnSelectNumber(5);
  board->m_hashCube.getValue(1)->fnHintNumber();
  board->m_hashCube.getValue(3)->fnSelectMemo(4);
  board->fnGamePass();
  for (const char* key : {"cube_1_15_0", "cube_1_15_1", "cube_1_15_3"}) EXPECT_EQ(storedText(key), "") << key;
  EXPECT_FALSE(stored("cube_1_15_2"));
  EXPECT_EQ(board->m_hashCube.getValue(0)->m_nPlayerAns, 5);
  // The next visit starts with every blank cell empty and selectable.
  auto next = fnEasyBoard();
  for (int i : {0, 1, 3}) {
    EXPECT_EQ(next->m_hashCube.getValue(i)->m_nPlayerAns, -1) << i;
    EXPECT_TRUE(next->m_hashCube.getValue(i)->m_bCanSelect) << i;
  }
}

// Given and answer cells have no key: a value left under the key a digit cell of their index would
// have (the cell was blank in an earlier version of the stage) is neither read nor emptied by a pass.
TEST_F(NumberCubeTest, GivenAndAnswerCellsKeepNothingAndAPassLeavesTheirIndexKeysAlone) {
  LocalSaver::instance().save("cube_1_15_2", "number:5");
  auto board = fnEasyBoard();
  board->fnGamePass();
  EXPECT_EQ(storedText("cube_1_15_2"), "number:5") << "given cell 2";
  auto answer = std::make_shared<NumberCube>(2, 7, true);
  answer->fnGamePass();
  EXPECT_EQ(storedText("cube_1_15_2"), "number:5") << "answer cell 2";
  EXPECT_EQ(answer->m_nPlayerAns, 7);
}

TEST_F(NumberCubeTest, ATapSelectsWithTheSoundAndRaisesItselfEveryTime) {
  auto cell = blank();
  EventLog log;
  log.listen(*cell);
  const rt::EventDispatcher* carried = nullptr;
  cell->addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(&log, "arg", [&](rt::Event& e) {
    carried = std::get<rt::EventDispatcher*>(static_cast<QXEvent&>(e).m_eventArgs);
  }));
  tap(*cell);
  tap(*cell);
  EXPECT_EQ(log.count(QXEvent::QX_CUBE_SELECT_EVENT), 2);
  EXPECT_EQ(carried, cell.get());
  EXPECT_EQ(played("number"), 2);
  EXPECT_EQ(frameOf(*cell, 0), 2);
  cell->fnHintNumber();
  tap(*cell);  // a hinted cell no longer answers
  EXPECT_EQ(log.count(QXEvent::QX_CUBE_SELECT_EVENT), 2);
}

// Given digits and results: the background frame and each glyph's strip, frame and x.
TEST_F(NumberCubeTest, ValuesDrawWithOneOrTwoGlyphs) {
  struct Glyph {
    int strip;  // the strip's frame count: 11 the digits, 9 the negative digits
    int frame;
    double x;
    bool operator==(const Glyph&) const = default;
  };
  struct Case {
    int value;
    bool answer;
    int background;
    std::vector<Glyph> glyphs;
  };
  const std::vector<Case> cases = {
      {7, false, 1, {{11, 8, 0}}},
      {0, true, 3, {{11, 1, 0}}},
      {-9, true, 3, {{9, 9, 0}}},
      {-1, true, 3, {{9, 1, 0}}},
      {45, true, 3, {{11, 5, -19}, {11, 6, 19}}},
      {-10, true, 4, {{9, 1, -17}, {11, 1, 30}}},
      {-99, true, 4, {{9, 9, -17}, {11, 10, 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    NumberCube cell(0, c.value, c.answer);
    EXPECT_EQ(frameOf(cell, 0), c.background);
    EXPECT_EQ(cell.m_nPlayerAns, c.value);
    EXPECT_FALSE(cell.m_bCanSelect);
    std::vector<Glyph> glyphs;
    for (int i = 1; i < cell.numChildren(); ++i) {
      auto clip = std::dynamic_pointer_cast<rt::Clip>(cell.getChildAt(i));
      glyphs.push_back({clip->totalFrames(), clip->currentFrame(), clip->x()});
    }
    EXPECT_EQ(glyphs, c.glyphs);
  }
}

}  // namespace
