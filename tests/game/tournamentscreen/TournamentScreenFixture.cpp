/*
 * Test helpers that read the tournament screen back as text and type into its nickname panel. Each
 * one searches the shown tree afresh, so it follows the screen as it changes, and the readers
 * return an empty result when their panel is absent. fnLoaded builds on fnCountdown, and the
 * waiting helpers poll it while the loopback is pumped.
 */
#include "TournamentScreenFixture.h"

#include "button/BtnTournamentGo.h"
#include "item/TournamentCoins.h"
#include "itemrender/LeaderboardItemRenderer.h"
#include "runtime/display/Clip.h"
#include "runtime/input/KeyEvent.h"
#include "ui/NicknamePanel.h"
#include "ui/TournamentLeaderboard.h"

// Replaces whatever the input holds: the tap comes first, then backspaces run until the text is
// empty. A failed assertion ends only this helper, not the test that called it.
void TournamentScreenFixture::fnTypeName(const std::string& name) {
  auto* panel = fnFind<NicknamePanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(driver.tap(*panel->fnNameField()));
  while (!panel->fnNameField()->text().empty()) host.pressKey(rt::KeyEvent::kBackspace);
  host.typeText(name);
}

std::string TournamentScreenFixture::fnNameText() const {
  auto* panel = fnFind<NicknamePanel>();
  return panel ? panel->fnNameField()->text() : "";
}

bool TournamentScreenFixture::fnLoaded() const {
  // Dashes are the countdown's face before the leaderboard step has set a time.
  if (!screen || fnCountdown() == "--:--:--") return false;
  auto* go = fnFind<BtnTournamentGo>();
  const auto& children = screen->children();
  // The loading mask is the child above Go.
  for (std::size_t i = 0; i + 1 < children.size(); ++i)
    if (children[i].get() == go) return go->mouseEnabled() && !children[i + 1]->visible();
  return false;
}

std::vector<std::string> TournamentScreenFixture::fnRowTexts() const {
  std::vector<std::string> out;
  auto* view = fnFind<TournamentLeaderboard>();
  if (!view) return out;
  std::vector<const LeaderboardItemRenderer*> rows;
  // Depth first, so rows come out in child order; the walk does not descend into a row once found.
  std::function<void(const rt::Node&)> walk = [&](const rt::Node& node) {
    if (auto* row = dynamic_cast<const LeaderboardItemRenderer*>(&node)) {
      rows.push_back(row);
      return;
    }
    if (auto* c = dynamic_cast<const rt::Container*>(&node))
      for (const auto& child : c->children()) walk(*child);
  };
  walk(*view);
  for (const auto* row : rows) {
    std::string line;
    for (const char* field : {"tour_place", "tour_name", "tour_time", "tour_score", "tour_coin"}) {
      auto node = StageDriver::find(*row, field);
      auto* text = dynamic_cast<const rt::TextField*>(node.get());
      if (!text) continue;
      if (!line.empty()) line += " ";
      line += text->text();
    }
    out.push_back(line);
  }
  return out;
}

std::string TournamentScreenFixture::fnFeeShown() const {
  auto* coins = fnFind<TournamentCoins>();
  if (!coins) return "";
  std::string out;
  // Frame 1 is digit 0, so a glyph on frame 6 reads as '5'.
  for (const auto& glyph : coins->children())
    if (auto* clip = dynamic_cast<const rt::Clip*>(glyph.get())) out += static_cast<char>('0' + clip->currentFrame() - 1);
  return out;
}

std::string TournamentScreenFixture::fnCountdown() const {
  auto* view = fnFind<TournamentLeaderboard>();
  if (!view) return "";
  auto node = StageDriver::find(*view, "left_time");
  auto* text = dynamic_cast<const rt::TextField*>(node.get());
  return text ? text->text() : "";
}
