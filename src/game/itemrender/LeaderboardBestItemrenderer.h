#pragma once
// The player's own row of the tournament leaderboard: a top row drawn on
// QX_Tournament_Itemrenderer_Best, with the place in the number font (tour_place) before the name.
#include <memory>
#include <string>

#include "itemrender/LeaderboardItemRenderer.h"

class LeaderboardBestItemrenderer : public LeaderboardItemRenderer {
 public:
  LeaderboardBestItemrenderer();

  void m_strPlace(const std::string& value);

  static constexpr double kPlaceWidth = 76;

 private:
  std::unique_ptr<NumberFontText> m_txtPlace;
};
