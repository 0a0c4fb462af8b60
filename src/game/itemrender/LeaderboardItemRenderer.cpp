/*
 * Lays out one leaderboard row over a backdrop clip and fills its columns through setters. The
 * constructor makes every field and icon up front, so the setters can come in any order and only
 * change what is there. Points and coins share one path, fnSetIconValue, which also places the
 * icon.
 */
#include "itemrender/LeaderboardItemRenderer.h"

#include "lib/MinutesSeconds.h"
#include "lib/OneLineText.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/trace/Trace.h"

namespace {

constexpr std::uint32_t kInk = 0x1F2D3D;
constexpr double kIconDrop = 7;
constexpr double kIconGap = 15;

}  // namespace

LeaderboardItemRenderer::LeaderboardItemRenderer() : LeaderboardItemRenderer("QX_Tournament_Itemrenderer") {}

LeaderboardItemRenderer::LeaderboardItemRenderer(std::string_view clipName)
    : m_mc(rt::ClipLibrary::instance().make(std::string(clipName))),
      m_mcPoint(rt::ClipLibrary::instance().make("QX_Leaderboard_Point")),
      m_mcCoin(rt::ClipLibrary::instance().make("QX_Leaderboard_Coin")) {
  addChild(m_mc);
  // The name field belongs to the clip, while the number fields are made here and laid over it.
  m_txtName = m_mc->childAs<rt::TextField>("tour_name");
  if (!m_txtName) {
    rt::tracef("LeaderboardItemRenderer: ", clipName, " has no tour_name: the name shows in a field of its own");
    m_txtName = std::make_shared<rt::TextField>();
    m_txtName->setX(kNameX);
    // 258 - 86 - 10 = 162 wide, so that a long name is cut before it reaches the time column.
    m_txtName->setWidth(kTimeX - kNameX - kNameGap);
    addChild(m_txtName);
  }
  m_txtName->setText("-");
  // Each number field is as wide as the distance to the next column, the last one to the row's
  // end: 134 in all three cases.
  m_txtTime = fnNumberField("tour_time", kTimeX, kScoreX - kTimeX);
  m_txtScore = fnNumberField("tour_score", kScoreX, kCoinX - kScoreX);
  m_txtCoin = fnNumberField("tour_coin", kCoinX, kRowWidth - kCoinX);
  for (const auto& icon : {m_mcPoint, m_mcCoin}) {
    // Hidden until a value arrives, since the "-" stands where the icon will go.
    icon->setVisible(false);
    icon->setMouseEnabled(false);
    addChild(icon);
  }
  setMouseChildren(false);
}

// The caller keeps the returned object to change the text later; the row itself holds the display
// field inside it.
std::unique_ptr<NumberFontText> LeaderboardItemRenderer::fnNumberField(const char* name, double x, double width,
                                                                      rt::TextFormat::Align align) {
  auto field = std::make_unique<NumberFontText>(kNumberSize, kInk, x, kNumberY, width, align);
  field->field()->setName(name);
  field->setText("-");
  addChild(field->field());
  return field;
}

void LeaderboardItemRenderer::m_strName(const std::string& value) {
  // The limit is the field's own box width, whether it came from the clip or was made above.
  OneLineText::fnSet(*m_txtName, value, kNoName);
}

void LeaderboardItemRenderer::m_strTime(int value) { m_txtTime->setText(MinutesSeconds(value).fnText()); }

void LeaderboardItemRenderer::m_strScore(const std::string& value) {
  fnSetIconValue(*m_txtScore, m_mcPoint, kScoreX, value);
}

void LeaderboardItemRenderer::m_strCoin(const std::string& value) { fnSetIconValue(*m_txtCoin, m_mcCoin, kCoinX, value); }

void LeaderboardItemRenderer::fnSetIconValue(NumberFontText& field, const std::shared_ptr<rt::Clip>& icon, double x,
                                             const std::string& value) {
  icon->setX(x);
  icon->setY(kNumberY + kIconDrop);
  icon->setVisible(true);
  // Reckoned from the column start and not from the field's present place, so setting a value
  // again doesn't push it further right. For points, the icon stands at 392 and the text at 407.
  field.field()->setX(x + kIconGap);
  field.setText(value);
}
