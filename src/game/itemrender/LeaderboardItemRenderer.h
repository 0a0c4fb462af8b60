#pragma once
// One top row of the tournament leaderboard: QX_Tournament_Itemrenderer with the name field
// tour_name, and the time, points and coins in the number font (tour_time, tour_score, tour_coin,
// size 40). Every field shows "-" until set; the points and coins icons (QX_Leaderboard_Point,
// QX_Leaderboard_Coin) show once their value is set, where the field stood 7 units lower, and the
// field moves 15 units right of them. Values are set through write-only properties. A name too
// long for its column is cut with an ellipsis before the time; an empty one shows kNoName.
#include <memory>
#include <string>
#include <string_view>

#include "item/NumberFontText.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"

class LeaderboardItemRenderer : public rt::Container {
 public:
  LeaderboardItemRenderer();

  void m_strName(const std::string& value);
  // Whole seconds (a fraction already cut), in the MM:SS form of the run clock.
  void m_strTime(int value);
  void m_strScore(const std::string& value);
  void m_strCoin(const std::string& value);

  // Where the columns start in the row.
  static constexpr double kNameX = 86;
  static constexpr double kTimeX = 258;
  static constexpr double kScoreX = 392;
  static constexpr double kCoinX = 526;
  static constexpr double kRowWidth = 660;
  // The least room between a cut name and the time.
  static constexpr double kNameGap = 10;
  // What a row shows for a player without a name.
  static constexpr const char* kNoName = "-";
  static constexpr double kNumberY = 1;
  static constexpr double kNumberSize = 40;

 protected:
  explicit LeaderboardItemRenderer(std::string_view clipName);

  // A number-font field named `name` at (x, kNumberY), `width` wide, showing "-".
  std::unique_ptr<NumberFontText> fnNumberField(const char* name, double x, double width,
                                                rt::TextFormat::Align align = rt::TextFormat::Align::Left);

 private:
  // Shows the icon at the field's first place and moves the field right of it.
  void fnSetIconValue(NumberFontText& field, const std::shared_ptr<rt::Clip>& icon, double x, const std::string& value);

  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<rt::TextField> m_txtName;
  std::unique_ptr<NumberFontText> m_txtTime;
  std::unique_ptr<NumberFontText> m_txtScore;
  std::unique_ptr<NumberFontText> m_txtCoin;
  std::shared_ptr<rt::Clip> m_mcPoint;
  std::shared_ptr<rt::Clip> m_mcCoin;
};
