// Screen fitting: the design fills the window's height and is centred; every size report repeats it
// and reaches the section; a report of no size is ignored.
#include <gtest/gtest.h>

#include "Enum/EnumSection.h"
#include "ShellFixture.h"
#include "runtime/input/KeyEvent.h"

namespace {

class FittingTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    fnRegister(EnumSection::SECTION_OPENING, "title");
  }
};

TEST_F(FittingTest, BeforeTheFirstSizeReportTheHostIsUnscaledAndTheFirstSectionSawTheStartValues) {
  app_ = std::make_shared<QuizCube>();
  host_.stage().addChild(app_);
  ASSERT_NE(app_->fnGetHost(), nullptr);
  EXPECT_EQ(app_->fnGetHost()->scaleX(), 1);
  EXPECT_EQ(GameConfig::stage_scale_ratio, 1);
  EXPECT_EQ(GameConfig::object_adjuct_position_x, 0);
  EXPECT_EQ(TestSection::s_newest->m_nResizes, 0);
  EXPECT_EQ(TestSection::s_newest->m_strLanguageAtBuild, "en");
}

TEST_F(FittingTest, TallWideAndSquareWindows) {
  struct Shape {
    int w, h;
    double ratio, displacement, offset;
  };
  const Shape shapes[] = {
      {720, 1280, 1, 0, 0},          // the design's own size
      {1080, 1920, 1.5, 0, 0},       // 9:16 at any resolution: no offset
      {960, 1280, 1, 120, 120},      // wider: free space at both sides
      {900, 640, 0.5, 270, 540},     // wide
      {1000, 1000, 0.78125, 218.75, 280},  // square
      {540, 1280, 1, -90, -90},      // narrower: cut at both sides
      {600, 2000, 1.5625, -262.5, -168},   // tall
  };
  fnStart();
  TestSection* section = TestSection::s_newest;
  for (const Shape& s : shapes) {
    const int before = section->m_nResizes;
    host_.resize(s.w, s.h);
    EXPECT_DOUBLE_EQ(GameConfig::stage_scale_ratio, s.ratio) << s.w << "x" << s.h;
    EXPECT_DOUBLE_EQ(GameConfig::stage_displacement_x, s.displacement) << s.w << "x" << s.h;
    EXPECT_DOUBLE_EQ(GameConfig::object_adjuct_position_x, s.offset) << s.w << "x" << s.h;
    EXPECT_DOUBLE_EQ(app_->fnGetHost()->scaleX(), s.ratio);
    EXPECT_DOUBLE_EQ(app_->fnGetHost()->scaleY(), s.ratio);
    EXPECT_EQ(app_->fnGetHost()->x(), 0);  // the screens centre themselves
    EXPECT_EQ(section->m_nResizes, before + 1) << s.w << "x" << s.h;
  }
  // The same size again still repeats the fitting and reaches the section.
  const int before = section->m_nResizes;
  host_.resize(540, 1280);
  EXPECT_EQ(section->m_nResizes, before + 1);
}

TEST_F(FittingTest, ASizeReportOfNoWidthOrHeightIsIgnored) {
  fnStart();
  host_.resize(960, 1280);
  host_.pressKey(rt::KeyEvent::kBack);
  const int before = TestSection::s_newest->m_nResizes;
  for (const auto& [w, h] : {std::pair{0, 1280}, std::pair{960, 0}, std::pair{-4, 800}, std::pair{0, 0}}) {
    host_.resize(w, h);
    EXPECT_EQ(GameConfig::stage_scale_ratio, 1) << w << "x" << h;
    EXPECT_EQ(GameConfig::object_adjuct_position_x, 120) << w << "x" << h;
    EXPECT_EQ(app_->fnGetHost()->scaleX(), 1);
  }
  EXPECT_EQ(TestSection::s_newest->m_nResizes, before);
  EXPECT_TRUE(traces_.has("fitting: a drawing area of 0 x 1280 is ignored"));
  // The dialog stays usable where it was.
  ASSERT_TRUE(dialogShown());
  EXPECT_EQ(dialog()->parent()->parent()->x(), 480);
}

TEST_F(FittingTest, AtapAtTheDesignsCentreReachesTheDialogInAScaledCentredWindow) {
  fnStart();
  host_.resize(1000, 1000);
  host_.pressKey(rt::KeyEvent::kBack);
  // The no button's centre is at design (235, 622), moved by the offset of 280 and scaled.
  driver_.tapDesign(235, 622, GameConfig::stage_scale_ratio, GameConfig::object_adjuct_position_x);
  EXPECT_FALSE(dialogShown());
}

}  // namespace
