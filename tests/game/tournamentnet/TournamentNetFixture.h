#pragma once
// The tournament exchanges against the stateful stand-in game server, on a hand clock, with empty
// caches, a clean bus and a member id; it waits for every request to end before the next test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Enum/EnumTournamentType.h"
#include "GameConfig.h"
#include "event/QXEvent.h"
#include "handler/TournamentAdvanceBonus.h"
#include "handler/TournamentLeaderboardHandler.h"
#include "handler/TournamentPendingResults.h"
#include "handler/TournamentSettingHandler.h"
#include "orvenda/util/LocalSaver.h"
#include "Enum/EnumLocalSave.h"
#include "module/TournamentLeaderboardTime.h"
#include "orvenda/util/EventManager.h"
#include "runtime/event/Owner.h"
#include "runtime/net/HttpClient.h"
#include "support/ManualTime.h"
#include "support/StandInPump.h"
#include "support/StandInTournamentServer.h"

using Exchange = StandInTournamentServer::Exchange;

// A fault made by one change to the default, for tables of cases.
template <class Change>
StandInFault faultWith(Change change) {
  StandInFault fault;
  change(fault);
  return fault;
}

// Counts what a screen would hear: its callbacks and the bus's time-out announcements.
struct Listener : rt::Owner {
  std::vector<std::string> log;
  int timeOuts = 0;

  rt::Handler<> note(const std::string& what) {
    return {this, "note " + what, [this, what] { log.push_back(what); }};
  }
};

struct TournamentNetTest : ::testing::Test {
  static constexpr const char* kMember = "0123456789ABCDEF";
  ManualTime time;
  StandInTournamentServer server;
  Listener listener;

  TournamentNetTest() {
    server.serveGameServer();
    GameConfig::UUID = kMember;
    GameConfig::stage_mode = 101;
    LocalSaver::instance().clear();
    TournamentLeaderboardTime::left = 0;
    TournamentSettingHandler::m_haspTournamentData.clear();
    TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
  }
  ~TournamentNetTest() override {
    StandInPump::until([] { return rt::HttpClient::instance().inFlight() == 0; });
    EventManager::instance().destroy();
  }
  void SetUp() override {
    EventManager::instance().destroy();
    EventManager::instance().register_(QXEvent::QX_CONNECT_TIME_OUT_EVENT,
                                       {&listener, "time-out", [this](rt::Event&) { ++listener.timeOuts; }});
  }

  static TournamentSettingHandler& config() { return TournamentSettingHandler::instance(); }
  static TournamentLeaderboardHandler& board() { return TournamentLeaderboardHandler::instance(); }
  static std::shared_ptr<const TournamentSettingData> cachedConfig(int type) {
    return TournamentSettingHandler::m_haspTournamentData.getValue(type);
  }
  static std::shared_ptr<const TournamentLeaderboardData> cachedBoard(int type) {
    return TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(type);
  }
  // Pumps until the listener has heard `n` notes or time-outs in all.
  bool heard(std::size_t n) {
    return StandInPump::until([&] { return listener.log.size() + static_cast<std::size_t>(listener.timeOuts) >= n; });
  }
  // Pumps until the server has received `n` requests of the exchange.
  bool received(Exchange e, int n) {
    return StandInPump::until([&] { return server.count(e) >= n; });
  }
};
