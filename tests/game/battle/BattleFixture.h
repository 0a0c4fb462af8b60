#pragma once
// The stage screen in the app: the document class on a headless host with the game's sections
// registered, stand-ins for the title screen and the stage lobby, the shared panels' doubles (store,
// sound, analytics, device, video clients), and helpers that play as a finger does: taps on cells
// and keys where a pointer reaches them, through the host's pointer routing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Enum/EnumSection.h"
#include "QuizCube.h"
#include "base/KVRSectionBase.h"
#include "base/SectionAll.h"
#include "button/BtnHint.h"
#include "button/BtnNumberMemo.h"
#include "button/BtnNumberSelect.h"
#include "db/QuizDB.h"
#include "event/KVRGameEvent.h"
#include "game/panels/PanelsFixture.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "item/NumberCube.h"
#include "section/GameSections.h"
#include "section/SectionBattle.h"
#include "support/SectionTree.h"
#include "support/StandInSection.h"

class BattleFixture : public PanelsFixture {
 protected:
  void SetUp() override {
    PanelsFixture::SetUp();
    GameConfig::first_sign_in = false;
    GameConfig::stage_mode = 0;
    GameConfig::stage_quiz = nullptr;
    GameConfig::UUID = "00112233AABBCCDD";
    // The game's own sections, then stand-ins in place of the title and the lobby.
    GameSections::fnRegisterAll();
    SectionAll::fnRegisterSection(EnumSection::SECTION_OPENING, [] { return std::make_shared<StandInSection>("opening"); });
    SectionAll::fnRegisterSection(EnumSection::SECTION_LOBBY, [] { return std::make_shared<StandInSection>("lobby"); });
  }
  void TearDown() override {
    if (app && app->parent()) host.stage().removeChild(*app);
    app.reset();
    host.advance(0);
    for (const char* name : {EnumSection::SECTION_OPENING, EnumSection::SECTION_LOBBY, EnumSection::SECTION_BATTLE})
      SectionAll::fnRegisterSection(name, nullptr);
    KVRMusicHandler::fnGetInstance().fnDestory();
    KVRSoundHandler::fnGetInstance().fnDestory();
    GameConfig::stage_quiz = nullptr;
    GameConfig::stage_mode = 0;
    GameConfig::object_adjuct_position_x = 0;
    PanelsFixture::TearDown();
  }

  // Starts the app (title stand-in first) at the host's size.
  void fnStart() {
    app = std::make_shared<QuizCube>();
    host.stage().addChild(app);
    host.resize(host.stage().stageWidth(), host.stage().stageHeight());
  }
  // From the title or lobby stand-in, opens stage `index` of `mode` as the lobby would: the mode's
  // set decoded, the mode and the record set, then on to the stage screen; lets the reveal end.
  void fnOpen(int mode, int index, bool bReveal = true) {
    if (!app) fnStart();
    ASSERT_NE(standIn(), nullptr) << "a stage opens from the title or the lobby";
    QuizDB::fnGetInstance().fnQuizJSONDecode(boardKind(mode).set, [](int) {});
    GameConfig::stage_mode = mode;
    GameConfig::stage_quiz = QuizDB::fnGetInstance().fnGetQuiz(index);
    ASSERT_NE(GameConfig::stage_quiz, nullptr);
    standIn()->fnGo(EnumSection::SECTION_BATTLE);
    ASSERT_NE(battle(), nullptr);
    if (bReveal) host.advance(kRevealMs);
  }
  // Long enough for the largest board's reveal and the badge's drop-in.
  static constexpr double kRevealMs = 3000;

  // The section on show.
  std::shared_ptr<rt::Node> fnCurrent() const { return currentSection(app); }
  SectionBattle* battle() const { return dynamic_cast<SectionBattle*>(fnCurrent().get()); }
  StandInSection* standIn() const { return dynamic_cast<StandInSection*>(fnCurrent().get()); }

  // The cells a player can still fill (blank and not hinted), by index.
  std::vector<std::shared_ptr<NumberCube>> blanks() const {
    std::vector<std::shared_ptr<NumberCube>> out;
    if (auto current = fnCurrent())
      for (const auto& cell : nodesOf<NumberCube>(*current))
        if (cell->m_bCanSelect) out.push_back(cell);
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->m_nCubeIndex < b->m_nCubeIndex; });
    return out;
  }
  int solution(const NumberCube& cell) const {
    return GameConfig::stage_quiz->arNumber().at(static_cast<std::size_t>(cell.m_nCubeIndex));
  }
  bool tapCell(const NumberCube& cell) { return driver.tap(cell); }
  // Taps a key of the keypad on show (digit or memo) where a finger reaches it.
  template <class Key>
  bool tapKeyOf(int digit) {
    auto current = fnCurrent();
    if (!current) return false;
    for (const auto& key : nodesOf<Key>(*current))
      if (key->m_nValue == digit) return driver.tap(*key);
    return false;
  }
  bool tapKey(int digit) { return tapKeyOf<BtnNumberSelect>(digit); }
  bool tapMemoKey(int digit) { return tapKeyOf<BtnNumberMemo>(digit); }
  // Fills every blank with its solution, leaving the last `leave` blanks empty.
  void solve(std::size_t leave = 0) {
    const auto cells = blanks();
    ASSERT_GE(cells.size(), leave);
    for (std::size_t i = 0; i + leave < cells.size(); ++i) {
      ASSERT_TRUE(tapCell(*cells[i])) << "cell " << cells[i]->m_nCubeIndex;
      ASSERT_TRUE(tapKey(solution(*cells[i]))) << "key for cell " << cells[i]->m_nCubeIndex;
    }
  }
  // Taps the named child of `from` where a finger reaches it.
  bool tapNamedIn(const rt::Node& from, const std::string& name) {
    auto node = StageDriver::find(from, name);
    return node && driver.tap(*node);
  }
  bool tapHint() { return hintButton() && driver.tap(*hintButton()); }
  bool tapHintYes() {
    auto panel = shown<GameHintPanel>();
    if (!panel) return false;
    auto yes = StageDriver::find(*panel, "btn_yes");
    return yes && driver.tap(*yes);
  }
  // Asks for a hint on the first blank with fewer coins than its price: the get-coins panel opens.
  std::shared_ptr<GainCoinPanel> openGainCoinPanel() {
    if (blanks().empty() || !tapCell(*blanks().front()) || !tapHint()) return nullptr;
    host.advance(300);
    if (!tapHintYes()) return nullptr;
    return shown<GainCoinPanel>();
  }
  bool tapBack() {
    auto current = fnCurrent();
    if (!current) return false;
    auto back = nodesOf<BtnBack>(*current);
    return !back.empty() && driver.tap(*back.front());
  }
  // Taps the pass panel and lets its slide-out run for msAfter.
  bool tapPassPanel(double msAfter = 1100) {
    auto panel = shown<GamePassPanel>();
    if (!panel || !driver.tap(*panel)) return false;
    host.advance(msAfter);
    return true;
  }

  std::shared_ptr<BtnHint> hintButton() const {
    auto current = fnCurrent();
    if (!current) return nullptr;
    auto buttons = nodesOf<BtnHint>(*current);
    return buttons.empty() ? nullptr : buttons.front();
  }
  // The stage clock (the pass panel holds a second one, after it).
  std::shared_ptr<GameTime> clock() const {
    auto current = fnCurrent();
    if (!current) return nullptr;
    auto clocks = nodesOf<GameTime>(*current);
    return clocks.empty() ? nullptr : clocks.front();
  }
  std::string clockText() const { return clock() ? clock()->fnTimeText()->text() : std::string(); }
  // A visible node of type T on the stage screen, or none.
  template <class T>
  std::shared_ptr<T> shown() const {
    return shownIn<T>(fnCurrent());
  }
  static std::string stored(const std::string& key) {
    const rt::StoredValue v = LocalSaver::instance().getValue(key);
    if (!v) return "absent";
    if (const auto* text = std::get_if<std::string>(&*v)) return *text;
    if (const auto* n = std::get_if<std::int64_t>(&*v)) return std::to_string(*n);
    if (const auto* b = std::get_if<bool>(&*v)) return *b ? "true" : "false";
    return "?";
  }
  static std::string stageKey(const char* prefix, int mode, int index) {
    return prefix + std::to_string(mode) + "_" + std::to_string(index);
  }
  void setCoins(int n) { GameConfig::coinRecord.m_nCoinAmount(n - GameConfig::coinRecord.m_nCoinAmount()); }

  std::shared_ptr<QuizCube> app;
};
