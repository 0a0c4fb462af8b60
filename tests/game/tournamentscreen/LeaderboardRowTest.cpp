// A leaderboard row's name column: a name too long for it is cut with an ellipsis before the time
// column, in the top rows and the own row alike, and an empty name shows the placeholder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "itemrender/LeaderboardBestItemrenderer.h"
#include "itemrender/LeaderboardItemRenderer.h"
#include "lib/OneLineText.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Painter.h"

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
        EXPECT_TRUE(endsWithEllipsis(field->text())) << field->text();
        EXPECT_GT(field->text().size(), std::string(OneLineText::kEllipsis).size());  // some of the name stays
      }
      EXPECT_LE(field->x() + field->textWidth(), LeaderboardItemRenderer::kTimeX - LeaderboardItemRenderer::kNameGap);
    }
  }
}

}  // namespace
