#pragma once
// The tournament stage screen in the app: the document class on a headless host with the game's
// sections registered, stand-ins for the title and the tournament screen, the stateful stand-in game
// server, and helpers that play as a finger does: taps on cells, keys, panels and bars where a
// pointer reaches them, through the host's pointer routing. While the tests wait for the server the
// hand clock moves a millisecond a step, as the HTTP client's polling needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Enum/EnumSection.h"
#include "Enum/EnumTournamentType.h"
#include "QuizCube.h"
#include "base/KVRSectionBase.h"
#include "base/SectionAll.h"
#include "button/BtnBack.h"
#include "button/BtnHint.h"
#include "button/BtnNumberSelect.h"
#include "event/KVRGameEvent.h"
#include "game/panels/PanelsFixture.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "handler/TournamentAdvanceBonus.h"
#include "handler/TournamentLeaderboardHandler.h"
#include "handler/TournamentPendingResults.h"
#include "handler/TournamentSettingHandler.h"
#include "orvenda/util/LocalSaver.h"
#include "Enum/EnumLocalSave.h"
#include "handler/TournamentStageHandler.h"
#include "item/TournamentGameTime.h"
#include "item/TournamentNumberCube.h"
#include "module/TournamentLeaderboardTime.h"
#include "orvenda/util/EventManager.h"
#include "runtime/event/Owner.h"
#include "runtime/display/TextField.h"
#include "runtime/net/HttpClient.h"
#include "section/GameSections.h"
#include "section/SectionTournamentBattle.h"
#include "support/SectionTree.h"
#include "support/StandInPump.h"
#include "support/StandInSection.h"
#include "support/StandInTournamentServer.h"
#include "ui/AbandonPanel.h"
#include "ui/TournamentEnd.h"
#include "ui/TournamentGamePassPanel.h"
#include "ui/TournamentTimeOutPanel.h"

using Exchange = StandInTournamentServer::Exchange;

class TStageFixture : public PanelsFixture {
 protected:
  static constexpr const char* kMember = "00112233AABBCCDD";
  // Long enough for the largest board's reveal and the badge's drop-in.
  static constexpr double kRevealMs = 3000;

  void SetUp() override {
    PanelsFixture::SetUp();
    EventManager::instance().destroy();
    server.serveGameServer();
    GameConfig::UUID = kMember;
    GameConfig::first_sign_in = false;
    GameConfig::stage_mode = EnumTournamentType::BRONZE;
    GameConfig::stage_quiz = nullptr;
    TournamentLeaderboardTime::left = 0;
    TournamentSettingHandler::m_haspTournamentData.clear();
    TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
    GameSections::fnRegisterAll();
    SectionAll::fnRegisterSection(EnumSection::SECTION_OPENING, [] { return std::make_shared<StandInSection>(); });
    SectionAll::fnRegisterSection(EnumSection::SECTION_TOURNAMENT, [] { return std::make_shared<StandInSection>(); });
  }
  void TearDown() override {
    if (app && app->parent()) host.stage().removeChild(*app);
    app.reset();
    host.advance(0);
    StandInPump::until([] { return rt::HttpClient::instance().inFlight() == 0; });
    for (const char* name : {EnumSection::SECTION_OPENING, EnumSection::SECTION_TOURNAMENT})
      SectionAll::fnRegisterSection(name, nullptr);
    KVRMusicHandler::fnGetInstance().fnDestory();
    KVRSoundHandler::fnGetInstance().fnDestory();
    EventManager::instance().destroy();
    GameConfig::stage_quiz = nullptr;
    GameConfig::stage_mode = 0;
    GameConfig::object_adjuct_position_x = 0;
    PanelsFixture::TearDown();
  }

  // Starts the app and goes on to the tournament stand-in, as the title's tournament button does.
  void fnStart() {
    app = std::make_shared<QuizCube>();
    host.stage().addChild(app);
    host.resize(host.stage().stageWidth(), host.stage().stageHeight());
    ASSERT_NE(screen(), nullptr);
    screen()->fnGo(EnumSection::SECTION_TOURNAMENT);
    ASSERT_NE(screen(), nullptr);
  }
  // What the tournament screen has before Go: the type's configuration and leaderboard, the
  // period's seconds left (`left` in place of the server's when given).
  void fnLoad(int nLeft = -1) {
    bool bConfig = false, bBoard = false;
    TournamentSettingHandler::instance().fnGetSettingByMode(GameConfig::stage_mode, {&ears, "config", [&] { bConfig = true; }});
    TournamentLeaderboardHandler::instance().fnGetLeaderboardData(GameConfig::stage_mode, {&ears, "board", [&] { bBoard = true; }});
    ASSERT_TRUE(wait([&] { return bConfig && bBoard; })) << ::testing::PrintToString(traces.lines);
    ASSERT_NE(TournamentSettingHandler::m_haspTournamentData.getValue(GameConfig::stage_mode), nullptr);
    ASSERT_NE(TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(GameConfig::stage_mode), nullptr);
    if (nLeft >= 0) TournamentLeaderboardTime::left = nLeft;
  }
  // The hand-over after Go: the run is drawn, its first stage becomes the current record and the
  // tournament screen moves on; the reveal ends unless told otherwise.
  void fnGo(bool bReveal = true) {
    const auto config = TournamentSettingHandler::m_haspTournamentData.getValue(GameConfig::stage_mode);
    TournamentStageHandler::fnSetStageByMode(config.get(), [] { GameConfig::stage_quiz = TournamentStageHandler::m_quiz(); });
    ASSERT_NE(GameConfig::stage_quiz, nullptr);
    ASSERT_NE(screen(), nullptr);
    screen()->fnGo();
    ASSERT_NE(battle(), nullptr);
    if (bReveal) host.advance(kRevealMs);
  }

  // Pumps the server's replies.
  static bool wait(const std::function<bool()>& done) { return StandInPump::until(done); }
  bool received(Exchange e, int n) { return wait([&] { return server.count(e) >= n; }); }
  // Whether nothing more of the exchange came within a short real wait.
  int countAfterAWhile(Exchange e) {
    StandInPump::forMs(60);
    return server.count(e);
  }

  // The section on show.
  std::shared_ptr<rt::Node> fnCurrent() const { return currentSection(app); }
  SectionTournamentBattle* battle() const { return dynamic_cast<SectionTournamentBattle*>(fnCurrent().get()); }
  StandInSection* screen() const { return dynamic_cast<StandInSection*>(fnCurrent().get()); }

  // A visible node of type T on the screen, or none.
  template <class T>
  std::shared_ptr<T> shown() const {
    return shownIn<T>(fnCurrent());
  }
  template <class T>
  std::shared_ptr<T> first() const {
    auto current = fnCurrent();
    if (!current) return nullptr;
    auto all = nodesOf<T>(*current);
    return all.empty() ? nullptr : all.front();
  }

  // The cells a player can still fill, by index.
  std::vector<std::shared_ptr<TournamentNumberCube>> blanks() const {
    std::vector<std::shared_ptr<TournamentNumberCube>> out;
    if (auto current = fnCurrent())
      for (const auto& cell : nodesOf<TournamentNumberCube>(*current))
        if (cell->m_bCanSelect) out.push_back(cell);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->m_nCubeIndex < b->m_nCubeIndex; });
    return out;
  }
  // The solution digit of a cell of the stage in play (the run's record under the cursor; the back
  // button drops GameConfig's current record).
  static int solution(const TournamentNumberCube& cell) {
    const auto& quiz = TournamentStageHandler::m_arStage().at(static_cast<std::size_t>(TournamentStageHandler::m_nStageIndex() - 1));
    return quiz->arNumber().at(static_cast<std::size_t>(cell.m_nCubeIndex));
  }
  bool tapKey(int digit) {
    auto current = fnCurrent();
    if (!current) return false;
    for (const auto& key : nodesOf<BtnNumberSelect>(*current))
      if (key->m_nValue == digit) return driver.tap(*key);
    return false;
  }
  // Fills every blank with its solution by taps; `wrongLast` puts another digit in the last one.
  void solve(bool wrongLast = false) {
    const auto cells = blanks();
    ASSERT_FALSE(cells.empty());
    for (std::size_t i = 0; i < cells.size(); ++i) {
      int digit = solution(*cells[i]);
      if (wrongLast && i + 1 == cells.size()) digit = digit % 9 + 1;
      ASSERT_TRUE(driver.tap(*cells[i])) << "cell " << cells[i]->m_nCubeIndex;
      ASSERT_TRUE(tapKey(digit)) << "key for cell " << cells[i]->m_nCubeIndex;
    }
  }
  // Taps the named child of the visible node of type T where a finger reaches it.
  template <class T>
  bool tapIn(const std::string& name) {
    auto panel = shown<T>();
    if (!panel) return false;
    auto node = StageDriver::find(*panel, name);
    return node && driver.tap(*node);
  }
  bool tapBack() {
    auto back = first<BtnBack>();
    return back && driver.tap(*back);
  }
  // Taps the pass panel and lets its slide-out run.
  bool tapPassPanel() {
    auto panel = shown<TournamentGamePassPanel>();
    if (!panel || !driver.tap(*panel)) return false;
    host.advance(1100);
    return true;
  }
  // The text shown by the first text field under a node (a clock's face).
  static std::string textIn(const rt::Node& node) {
    const auto fields = nodesOf<rt::TextField>(node);
    return fields.empty() ? std::string() : fields.front()->text();
  }
  // The run clock's seconds (the pass panel's clock comes after it).
  int clockSeconds() const {
    auto clock = first<TournamentGameTime>();
    return clock ? clock->m_nTime : -1;
  }

  StandInTournamentServer server;
  rt::Owner ears;
  std::shared_ptr<QuizCube> app;
};
