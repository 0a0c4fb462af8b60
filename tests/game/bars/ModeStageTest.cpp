// The stage badge: what it shows for the current record and mode, and in which language.
#include "item/ModeStage.h"

#include <optional>

#include "BarsFixture.h"

namespace {

class ModeStageTest : public BarsFixture {
 protected:
  static std::shared_ptr<rt::Clip> label(const ModeStage& badge) {
    return badge.numChildren() > 0 ? std::dynamic_pointer_cast<rt::Clip>(badge.getChildAt(0)) : nullptr;
  }
  static std::shared_ptr<rt::Container> digits(const ModeStage& badge) {
    return badge.numChildren() > 1 ? std::dynamic_pointer_cast<rt::Container>(badge.getChildAt(1)) : nullptr;
  }
};

TEST_F(ModeStageTest, ShowsTheModesLabelAndTheStageInThreeDigits) {
  struct Case {
    int mode;                        // stage_mode
    std::optional<unsigned> stage;   // the current record's index, if there is one
    int labelFrame;                  // 0: no label
    std::vector<int> digitFrames;    // empty: no digit row
  };
  const Case cases[] = {
      {3, 7, 3, {1, 1, 8}},   {3, 42, 3, {1, 5, 3}},       {11, 123, 11, {2, 3, 4}},
      {6, 1234, 6, {2, 3, 4}},  // the first three digits of a longer number
      {8, std::nullopt, 8, {}},  // a mode without a record: the label alone
      {0, std::nullopt, 0, {}},  // neither: empty
      {101, 5, 1, {1, 1, 6}},    // a mode without a label keeps the first frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " / " + (c.stage ? std::to_string(*c.stage) : "none"));
    GameConfig::stage_quiz = nullptr;
    if (c.stage) fnSetQuiz(1, *c.stage);
    GameConfig::stage_mode = c.mode;
    ModeStage badge;
    const auto mc = label(badge);
    if (c.labelFrame == 0) {
      EXPECT_EQ(badge.numChildren(), 0);
      continue;
    }
    ASSERT_TRUE(mc);
    EXPECT_EQ(mc->currentFrame(), c.labelFrame);
    EXPECT_EQ(mc->y(), 22);
    const auto row = digits(badge);
    if (c.digitFrames.empty()) {
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_TRUE(row);
    EXPECT_EQ(frames(*row), c.digitFrames);
    EXPECT_EQ(xs(*row), (std::vector<double>{0, 25, 50}));
    EXPECT_EQ(row->x(), mc->width());
    EXPECT_EQ(row->y(), 22);
    EXPECT_FALSE(row->mouseEnabled());
    EXPECT_FALSE(row->mouseChildren());
  }
}

TEST_F(ModeStageTest, TheLabelSpeaksTheDevicesLanguage) {
  struct Case {
    const char* lang;
    const char* shown;
  };
  const Case cases[] = {
      {EnumLang::EN, "EN:Inferno"}, {EnumLang::TW, "TW:煉獄"}, {EnumLang::CH, "TW:炼狱"},
      {EnumLang::HK, "TW:煉獄"},    {"ZH-HK", "EN:Inferno"},   {"fr", "EN:Inferno"},
  };
  fnSetQuiz(8, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    GameConfig::device_Language = c.lang;
    ModeStage badge;
    EXPECT_EQ(layersShown(*label(badge)), std::vector<std::string>{c.shown});
  }
}

}  // namespace
