// The mode board in the real section host: the title's next request builds it from the game's
// section table, and its own requests go where the table sends them.
#include <memory>
#include <string>

#include "Enum/EnumSection.h"
#include "MenuFixture.h"
#include "QuizCube.h"
#include "base/SectionAll.h"
#include "section/GameSections.h"

namespace {

// Stands in for the title screen: it raises the next request when told to.
class TitleStandIn : public KVRSectionBase {
 public:
  TitleStandIn() { s_shown = this; }
  ~TitleStandIn() override {
    if (s_shown == this) s_shown = nullptr;
  }
  void fnPlay() {
    KVRGameEvent next(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
    dispatchEvent(next);
  }
  static TitleStandIn* s_shown;
};
TitleStandIn* TitleStandIn::s_shown = nullptr;

class MenuInHostTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    analytics->m_hits.clear();
    GameSections::fnRegisterAll();
    SectionAll::fnRegisterSection(EnumSection::SECTION_OPENING, SectionAll::fnMaker<TitleStandIn>());
    app = std::make_shared<QuizCube>();
    host.stage().addChild(app);
    host.resize(1080, 1920);
  }
  void TearDown() override {
    host.stage().removeChildren();
    app.reset();
    host.advance(0);
    for (const char* name : {EnumSection::SECTION_OPENING, EnumSection::SECTION_MENU, EnumSection::SECTION_LOBBY,
                              EnumSection::SECTION_BATTLE, EnumSection::SECTION_TOURNAMENT})
      SectionAll::fnRegisterSection(name, nullptr);
    MenuFixture::TearDown();
  }
  std::vector<std::string> screenViews() const {
    std::vector<std::string> views;
    for (const auto& hit : analytics->m_hits)
      if (hit.kind == rt::AnalyticsHit::Kind::ScreenView) views.push_back(hit.name);
    return views;
  }
  // The mode board the host shows, if it shows one.
  SectionMenu* shownMenu() {
    std::vector<const rt::Node*> todo{&host.stage()};
    while (!todo.empty()) {
      const rt::Node* n = todo.back();
      todo.pop_back();
      if (auto* m = dynamic_cast<const SectionMenu*>(n)) return const_cast<SectionMenu*>(m);
      if (auto* c = dynamic_cast<const rt::Container*>(n))
        for (const auto& child : c->children()) todo.push_back(child.get());
    }
    return nullptr;
  }
  void tapCellScaled(int c) { driver.tapDesign(cellX(c) + 70, cellY(c) + 80, 1.5, 0); }

  std::shared_ptr<QuizCube> app;
};

TEST_F(MenuInHostTest, TheTitlesNextBuildsTheBoardAndBackReturnsToTheTitle) {
  ASSERT_TRUE(TitleStandIn::s_shown);
  TitleStandIn::s_shown->fnPlay();
  host.advance(0);
  ASSERT_TRUE(shownMenu());
  EXPECT_FALSE(TitleStandIn::s_shown);
  EXPECT_EQ(screenViews().back(), "SECTION_MENU");
  // Fitted by the host: a finger on the Hard cube of the scaled design reaches it.
  tapCellScaled(5);
  EXPECT_EQ(GameConfig::stage_mode, 3);
  // The Hard cube opens the mode's stage lobby, and the lobby's back returns to the board.
  host.advance(0);
  EXPECT_FALSE(shownMenu());
  EXPECT_EQ(screenViews().back(), "SECTION_LOBBY");
  driver.tapDesign(20 + 41, 7 + 41, 1.5, 0);
  host.advance(0);
  ASSERT_TRUE(shownMenu());
  // The board's back returns to the title.
  driver.tapDesign(20 + 41, 7 + 41, 1.5, 0);
  host.advance(0);
  EXPECT_FALSE(shownMenu());
  EXPECT_TRUE(TitleStandIn::s_shown);
  EXPECT_EQ(GameConfig::stage_mode, 0);
  EXPECT_EQ(screenViews().back(), "SECTION_OPENING");
}

}  // namespace
