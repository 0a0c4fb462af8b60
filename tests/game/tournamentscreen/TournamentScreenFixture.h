#pragma once
// The tournament screen on a headless 720 x 1280 host against the stateful stand-in game server:
// the game's clips, an empty store, a member id, empty caches and a clean bus. A case opens the
// screen as the section host would (built, added, fitted) and drives it by taps; the replies come
// over the loopback while the hand clock is pumped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Enum/EnumLang.h"
#include "Enum/EnumLocalSave.h"
#include "GameConfig.h"
#include "event/KVRGameEvent.h"
#include "handler/TournamentAdvanceBonus.h"
#include "handler/TournamentLeaderboardHandler.h"
#include "handler/TournamentPendingResults.h"
#include "handler/TournamentSettingHandler.h"
#include "handler/TournamentStageHandler.h"
#include "module/TournamentLeaderboardTime.h"
#include "orvenda/util/EventManager.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/headless/HeadlessHost.h"
#include "runtime/net/HttpClient.h"
#include "section/SectionTournament.h"
#include "support/StageDriver.h"
#include "support/StandInPump.h"
#include "support/StandInTournamentServer.h"
#include "support/TraceCapture.h"

using Exchange = StandInTournamentServer::Exchange;

// Notes the next- and previous-section requests a screen raises, as the section host hears them.
struct FlowListener : rt::Owner {
  std::vector<std::string> details;
  void onFlow(rt::Event& e) {
    auto* game = dynamic_cast<KVRGameEvent*>(&e);
    if (game && (game->detail() == KVRGameEvent::GAME_NEXT_SECTION_EVENT ||
                 game->detail() == KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT))
      details.push_back(game->detail());
  }
};

class TournamentScreenFixture : public ::testing::Test {
 protected:
  static constexpr const char* kMember = "0123456789ABCDEF";

  void SetUp() override {
    ASSERT_EQ(rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0);
    rt::Audio::install(audio);
    EventManager::instance().destroy();
    LocalSaver::instance().clear();
    server.serveGameServer();
    GameConfig::UUID = kMember;
    GameConfig::NICKNAME.clear();
    GameConfig::stage_mode = 0;
    GameConfig::stage_quiz = nullptr;
    GameConfig::device_Language = EnumLang::EN;
    GameConfig::object_adjuct_position_x = 0;
    TournamentLeaderboardTime::left = 0;
    server.seedPlayers("bronze", 12);
    server.seedPlayers("sliver", 4);
    server.seedPlayers("gold", 12);
  }
  void TearDown() override {
    fnLeave();
    StandInPump::until([] { return rt::HttpClient::instance().inFlight() == 0; }, 8000);
    EventManager::instance().destroy();
    GameConfig::device_Language = EnumLang::EN;
    GameConfig::stage_quiz = nullptr;
    rt::Audio::install(nullptr);
  }

  // The screen as the host shows it: built, on the stage, fitted.
  void fnOpen() {
    flow = std::make_unique<FlowListener>();
    screen = std::make_shared<SectionTournament>();
    screen->addEventListener(KVRGameEvent::GAME_EVENT, rt::Handler<rt::Event&>(flow.get(), &FlowListener::onFlow));
    host.stage().addChild(screen);
    screen->fnResize();
  }
  // The host leaves the screen: fnExit, then it is discarded.
  void fnLeave() {
    if (!screen) return;
    screen->fnExit();
    host.stage().removeChild(*screen);
    screen.reset();
  }
  void fnSignedUp(const std::string& name = "Me") { LocalSaver::instance().save(EnumLocalSave::NICKNAME, name); }
  void fnSetCoins(int coins) { LocalSaver::instance().save(EnumLocalSave::COIN_RECORD, coins); }
  int fnCoins() const { return GameConfig::coinRecord.m_nCoinAmount(); }

  // Pumps the loopback until `done` holds.
  static bool fnPump(const std::function<bool()>& done) { return StandInPump::until(done, 6000); }
  bool fnReceived(Exchange e, int n) {
    return fnPump([&] { return server.count(e) >= n; });
  }
  // Pumps until no request is in flight.
  static bool fnSettle() {
    return fnPump([] { return rt::HttpClient::instance().inFlight() == 0; });
  }
  // The first node of the class in the shown tree, or null.
  template <class T>
  T* fnFind() const {
    return fnFindIn<T>(*host.stagePtr());
  }
  template <class T>
  static T* fnFindIn(const rt::Node& node) {
    if (auto* hit = dynamic_cast<T*>(const_cast<rt::Node*>(&node))) return hit;
    if (auto* c = dynamic_cast<const rt::Container*>(&node))
      for (const auto& child : c->children())
        if (auto* hit = fnFindIn<T>(*child)) return hit;
    return nullptr;
  }
  // A named node inside the first node of class T.
  template <class T>
  std::shared_ptr<rt::Node> fnPart(const char* path) const {
    const T* owner = fnFind<T>();
    return owner ? StageDriver::find(*owner, path) : nullptr;
  }
  template <class T>
  bool fnTap(const char* path) {
    auto node = fnPart<T>(path);
    return node && driver.tap(*node);
  }
  template <class T>
  bool fnShown() const {
    const T* node = fnFind<T>();
    return node && StageDriver::isShown(*node);
  }
  template <class T>
  bool fnPartShown(const char* path) const {
    auto node = fnPart<T>(path);
    return node && StageDriver::isShown(*node);
  }
  // Types a name into the nickname panel's input as a player does: a tap on it, then keys.
  void fnTypeName(const std::string& name);
  // The text of the nickname panel's input.
  std::string fnNameText() const;
  // The screen has had its leaderboard step (the countdown runs), the loading mask is down and Go
  // takes taps.
  bool fnLoaded() const;
  // Waits until the screen has loaded the selected type.
  bool fnWaitLoaded() {
    return fnPump([&] { return fnLoaded(); });
  }
  // The texts of the leaderboard's rows, top row first (name and time of each).
  std::vector<std::string> fnRowTexts() const;
  // The fee shown on Go, read from its glyphs' frames ("" when none).
  std::string fnFeeShown() const;
  // The period countdown's text.
  std::string fnCountdown() const;

  rt::HeadlessHost host;
  StageDriver driver{host};
  TraceCapture traces;
  std::shared_ptr<rt::SilentAudio> audio = std::make_shared<rt::SilentAudio>();
  StandInTournamentServer server;
  std::shared_ptr<SectionTournament> screen;
  std::unique_ptr<FlowListener> flow;
};
