// The pencil-mark set and the operator glyph.
#include "item/NumberMemoSmall.h"
#include "item/Operator.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberMemoSmallTest, MarksOnlyAccumulateUntilAllGoOff) {
  NumberMemoSmall memo;
  EXPECT_TRUE(memo.fnGetValues().empty());
  // The repeated 4 is kept once, 10 and -1 fall outside 0 to 9 and are dropped, and the values
  // come back ascending, not in entry order.
  for (int v : {4, 4, 10, -1, 0, 9}) memo.fnSetValue(v);
  EXPECT_EQ(memo.fnGetValues(), (std::vector<int>{0, 4, 9}));
  memo.fnDelNumber();
  memo.fnSetValue(3);
  EXPECT_EQ(memo.fnGetValues(), (std::vector<int>{3}));
  // Each mark shows its own digit.
  auto n3 = std::dynamic_pointer_cast<rt::Clip>(memo.getChildAt(0));
  ASSERT_TRUE(n3);
  auto glyph = n3->childAs<rt::Clip>("n3");
  ASSERT_TRUE(glyph);
  // Frames count from 1 and digit 0 takes the first, so digit 3 sits on frame 4.
  EXPECT_EQ(glyph->currentFrame(), 4);
}

TEST(OperatorTest, CodesOneToSixPickTheGlyphAndOthersLeaveIt) {
  Operator glyph;
  auto clip = std::dynamic_pointer_cast<rt::Clip>(glyph.getChildAt(1));
  ASSERT_TRUE(clip);
  EXPECT_FALSE(glyph.getChildAt(0)->visible());  // the cell background stays hidden
  EXPECT_EQ(clip->totalFrames(), 6);
  for (int code = 1; code <= 6; ++code) {
    glyph.fnSetOperator(code);
    EXPECT_EQ(clip->currentFrame(), code);
  }
  // The loop above ends on frame 6, so a code of 0 or -1 clamped to the first glyph would show
  // here as frame 1.
  for (int code : {0, 7, -1}) {
    glyph.fnSetOperator(code);
    EXPECT_EQ(clip->currentFrame(), 6);
  }
}

}  // namespace
