// A leaderboard row's name column: a name too long for it is cut with an ellipsis before the time
// column, in the top rows and the own row alike, keeping as much of the name as fits, and an empty
// name shows the placeholder. A name of any length costs a few layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "itemrender/LeaderboardBestItemrenderer.h"
#include "itemrender/LeaderboardItemRenderer.h"
#include "lib/OneLineText.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Utf8.h"
#include "runtime/render/Painter.h"
#include "runtime/text/FreeTypeTextMetrics.h"
#include "runtime/text/TextLayoutCache.h"

namespace {

std::shared_ptr<rt::TextField> nameField(const rt::Container& row) {
  for (const auto& child : row.children())
    if (auto clip = std::dynamic_pointer_cast<rt::Container>(child))
      if (auto field = clip->childAs<rt::TextField>("tour_name")) return field;
  return nullptr;
}

bool endsWithEllipsis(const std::string& s) {
  const std::string e = OneLineText::kEllipsis;
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// The real fonts' measuring, counting the texts it measures and noting the longest.
class CountingMetrics : public rt::TextMetrics {
 public:
  Size measure(std::string_view utf8, const rt::TextFormat& format, bool multiline, double wrapWidth) const override {
    ++count;
    longest = std::max(longest, utf8.size());
    return real.measure(utf8, format, multiline, wrapWidth);
  }
  mutable int count = 0;
  mutable std::size_t longest = 0;

 private:
  rt::FreeTypeTextMetrics real;
};

TEST(LeaderboardRow, ANameIsCutBeforeTheTimeColumnAndAnEmptyOneShowsThePlaceholder) {
  rt::Painter painter;  // the real fonts' widths
  struct Case {
    const char* name;
    const char* shown;  // nullptr: cut, ending with the ellipsis
  };
  const Case cases[] = {
      {"Ann", "Ann"},
      {"小明Ann42", "小明Ann42"},
      {"", LeaderboardItemRenderer::kNoName},
      {"   ", LeaderboardItemRenderer::kNoName},
      {"Maximilian Wolfgang", nullptr},
      {"WWWWWWWWWWWWWW", nullptr},
      {"春眠不覺曉處處聞啼鳥夜來風雨", nullptr},
  };
  for (const bool bOwnRow : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (bOwnRow ? " (own row)" : ""));
      std::shared_ptr<LeaderboardItemRenderer> row = bOwnRow ? std::make_shared<LeaderboardBestItemrenderer>()
                                                             : std::make_shared<LeaderboardItemRenderer>();
      row->m_strName(c.name);
      const auto field = nameField(*row);
      ASSERT_TRUE(field);
      if (c.shown) {
        EXPECT_EQ(field->text(), c.shown);
      } else {
        const std::string shown = field->text();
        EXPECT_TRUE(endsWithEllipsis(shown)) << shown;
        const std::string kept = shown.substr(0, shown.size() - std::string(OneLineText::kEllipsis).size());
        EXPECT_FALSE(kept.empty());  // some of the name stays
        ASSERT_EQ(std::string(c.name).compare(0, kept.size(), kept), 0) << shown;
        // The longest start that fits: one character more (after any blanks) does not.
        std::size_t next = kept.size();
        while (c.name[next] == ' ') ++next;
        rt::Utf8::next(c.name, next);
        field->setText(std::string(c.name).substr(0, next) + OneLineText::kEllipsis);
        EXPECT_GT(field->textWidth(), field->boxWidth()) << field->text();
        field->setText(shown);
      }
      EXPECT_LE(field->x() + field->textWidth(), LeaderboardItemRenderer::kTimeX - LeaderboardItemRenderer::kNameGap);
    }
  }
}

TEST(LeaderboardRow, ANameOfAnyLengthIsCutInAFewLayouts) {
  rt::Painter painter;
  struct Case {
    const char* what;
    std::string name;
  };
  std::string mixed;
  while (mixed.size() < 8000) mixed += "Ann 小明 ";
  const Case cases[] = {
      {"8,000 letters", std::string(8000, 'W')},
      {"8,000 narrow letters", std::string(8000, 'i')},
      {"mixed words and Chinese", mixed},
      {"a million letters", std::string(1000000, 'a')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto row = std::make_shared<LeaderboardItemRenderer>();
    const auto field = nameField(*row);
    ASSERT_TRUE(field);
    const auto metrics = std::make_shared<CountingMetrics>();
    rt::TextMetrics::install(metrics);
    const std::size_t cached = rt::TextLayoutCache::instance().size();
    row->m_strName(c.name);
    rt::TextMetrics::install(nullptr);
    rt::FreeTypeTextMetrics::installIfNeeded();
    // A search by halving over the name's first characters, not one try per character.
    EXPECT_LE(metrics->count, 10);
    EXPECT_LE(metrics->longest, 4 * OneLineText::kMaxChars + std::string(OneLineText::kEllipsis).size());
    EXPECT_LE(rt::TextLayoutCache::instance().size(), cached + 10);
    EXPECT_TRUE(endsWithEllipsis(field->text())) << field->text();
    EXPECT_LE(field->x() + field->textWidth(), LeaderboardItemRenderer::kTimeX - LeaderboardItemRenderer::kNameGap);
  }
}

}  // namespace
