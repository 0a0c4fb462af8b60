// Screen fitting: the whole design is shown, as large as the window allows, centred across a wide
// window and down a tall one; every size report repeats it and reaches the section; a report of no
// size is ignored.
#include <gtest/gtest.h>

#include <cmath>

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
    double ratio, displacementX, offsetX, displacementY, offsetY;
  };
  const Shape shapes[] = {
      {720, 1280, 1, 0, 0, 0, 0},                     // the design's own size
      {1080, 1920, 1.5, 0, 0, 0, 0},                  // 9:16 at any resolution: no offset
      {960, 1280, 1, 120, 120, 0, 0},                 // wider: free space at both sides
      {900, 640, 0.5, 270, 540, 0, 0},                // wide
      {1920, 1080, 0.84375, 656.25, 7000.0 / 9, 0, 0},  // a desktop's 16:9
      {1200, 1600, 1.25, 150, 120, 0, 0},             // 3:4
      {1000, 1000, 0.78125, 218.75, 280, 0, 0},       // square
      {540, 1170, 0.75, 0, 0, 105, 140},              // 19.5:9: fitted to the width, centred down
      {1080, 2400, 1.5, 0, 0, 240, 160},              // 20:9
      {540, 1280, 0.75, 0, 0, 160, 640.0 / 3},        // narrower at the design's height
  };
  fnStart();
  TestSection* section = TestSection::s_newest;
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    const int before = section->m_nResizes;
    host_.resize(s.w, s.h);
    EXPECT_DOUBLE_EQ(GameConfig::stage_scale_ratio, s.ratio);
    EXPECT_DOUBLE_EQ(GameConfig::stage_displacement_x, s.displacementX);
    EXPECT_NEAR(GameConfig::object_adjuct_position_x, s.offsetX, 1e-9);
    EXPECT_DOUBLE_EQ(GameConfig::stage_displacement_y, s.displacementY);
    EXPECT_NEAR(GameConfig::object_adjuct_position_y, s.offsetY, 1e-9);
    EXPECT_DOUBLE_EQ(app_->fnGetHost()->scaleX(), s.ratio);
    EXPECT_DOUBLE_EQ(app_->fnGetHost()->scaleY(), s.ratio);
    // The screens centre themselves across; the host itself moves down on a tall window.
    EXPECT_EQ(app_->fnGetHost()->x(), 0);
    EXPECT_DOUBLE_EQ(app_->fnGetHost()->y(), s.displacementY);
    EXPECT_EQ(section->m_nResizes, before + 1);
    // The design's corners land inside the window, and at least two opposite edges touch it.
    const rt::Point topLeft = app_->fnGetHost()->localToGlobal({GameConfig::object_adjuct_position_x, 0});
    const rt::Point bottomRight = app_->fnGetHost()->localToGlobal({GameConfig::object_adjuct_position_x + 720, 1280});
    EXPECT_GE(topLeft.x, -1e-9);
    EXPECT_GE(topLeft.y, -1e-9);
    EXPECT_LE(bottomRight.x, s.w + 1e-9);
    EXPECT_LE(bottomRight.y, s.h + 1e-9);
    EXPECT_TRUE(std::abs(bottomRight.x - topLeft.x - s.w) < 1e-9 || std::abs(bottomRight.y - topLeft.y - s.h) < 1e-9);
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

TEST_F(FittingTest, ATapAtADesignPointReachesTheDialogInAWideAndInATallWindow) {
  fnStart();
  for (const auto& [w, h] : {std::pair{1000, 1000}, std::pair{540, 1170}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    host_.resize(w, h);
    host_.pressKey(rt::KeyEvent::kBack);
    ASSERT_TRUE(dialogShown());
    // The no button's centre is at design (235, 622), moved by the offsets (280 across on the
    // square window, 140 down on the tall one) and scaled.
    driver_.tapDesign(235, 622, GameConfig::stage_scale_ratio, GameConfig::object_adjuct_position_x,
                      GameConfig::object_adjuct_position_y);
    EXPECT_FALSE(dialogShown());
  }
}

}  // namespace
