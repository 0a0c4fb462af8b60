#pragma once
// A stand-in game server that speaks every tournament exchange and keeps state: nicknames taken,
// leaderboards per type with a period that runs out, the runs played and reported, and the rewards
// of ended periods (each paid once). Tests drive the game against it with fault switches per
// exchange; tools/standin-server runs the same server by hand for a desktop player.
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/StandInFault.h"
#include "support/StandInRefusedPort.h"
#include "support/StandInServer.h"

class StandInTournamentServer {
 public:
  enum class Exchange { DuplicateCheck, SignUp, Reward, Config, Leaderboard, Play, BattleLog, Result };

  // One type's configuration as the server sends it.
  struct TypeConfig {
    int fee = 100;
    std::string stage = "3,2,0,0,0,0";          // stages of Easy, Normal, Hard, Expert, Master, Hell
    std::string answerAmount = "1,2,2,3,3,4";  // revealed cells of a stage of each set
    nlohmann::json rewards = nlohmann::json::array();  // [{rank, score, bonus}], best places first
    int advanceBonus = 30;  // coins granted for every result reported in the running period
  };

  // Listens on 127.0.0.1 at `port` (an ephemeral one for 0); `periodSeconds` is each period's length.
  explicit StandInTournamentServer(int port = 0, int periodSeconds = 3600);
  ~StandInTournamentServer();
  StandInTournamentServer(const StandInTournamentServer&) = delete;
  StandInTournamentServer& operator=(const StandInTournamentServer&) = delete;

  int port() const { return server_.port(); }
  // Tests: the game's server hosts come here (StandInServer::serveGameServer).
  void serveGameServer();

  // --- Fault switches ---
  void setFault(Exchange exchange, StandInFault fault);
  void clearFaults();
  // Connections to the game's hosts are refused (after serveGameServer); false serves again.
  void setRefused(bool refused);

  // --- State ---
  // Type words: "bronze", "sliver", "gold".
  void setConfig(const std::string& typeWord, TypeConfig config);
  // The leaderboard holds `count` other players (rows longer or shorter than the ten shown).
  void seedPlayers(const std::string& typeWord, int count);
  void setLeft(const std::string& typeWord, int seconds);
  // Ends the type's period: every member placed is granted the reward of the place, and a new
  // period begins with a new tournament id and an empty leaderboard (the other players stay).
  void endPeriod(const std::string& typeWord);
  std::string tournamentId(const std::string& typeWord) const;
  void takeNickname(const std::string& name, const std::string& memberId);

  // --- What it received ---
  std::vector<StandInRequest> requests() const { return server_.requests(); }
  // The JSON bodies of the exchange's requests, in order of arrival.
  std::vector<nlohmann::json> bodies(Exchange exchange) const;
  // The requests of the exchange received so far.
  int count(Exchange exchange) const;

  // The path of a request target split into decoded segments ("/tourment/A%20B/gold" gives
  // "tourment", "A B", "gold").
  static std::vector<std::string> segments(const std::string& target);

 private:
  struct Player {
    std::string memberId;  // empty for the seeded players
    std::string nickname;
    int time = 0;
  };
  struct TypeState {
    TypeConfig config;
    int prefix = 1;  // ids of this type's periods: prefix * 1000 + the period's number
    int period = 1;
    std::chrono::steady_clock::time_point end;
    std::vector<Player> seeded;
    std::map<std::string, int> best;  // member id to the best time of the running period
  };
  struct Answer {
    nlohmann::json reply;
    int status = 200;
  };

  Answer handle(Exchange exchange, const StandInRequest& request);
  Answer leaderboard(const std::string& memberId, const std::string& typeWord);
  StandInReply spoil(Exchange exchange, const Answer& answer);
  TypeState* type(const std::string& typeWord);
  void rollOver(TypeState& state);
  void endPeriodLocked(TypeState& state);
  std::vector<Player> standings(const TypeState& state) const;
  std::string idOf(const TypeState& state) const;
  int leftOf(const TypeState& state) const;

  std::unique_ptr<StandInRefusedPort> refused_;
  const int periodSeconds_;

  mutable std::mutex mutex_;
  std::map<std::string, TypeState> types_;
  std::map<std::string, std::string> nicknames_;  // nickname to member id
  std::map<Exchange, StandInFault> faults_;
  std::map<Exchange, std::vector<nlohmann::json>> bodies_;
  std::map<Exchange, int> counts_;
  std::map<std::pair<std::string, std::string>, nlohmann::json> rewards_;  // (member, tournament id)

  // Last, so that it stops answering before the state its answers read goes.
  StandInServer server_;
};
