#pragma once
// Fetches a tournament type's configuration into the configuration cache.
#include <memory>

#include "handler/TournamentCacheHandler.h"
#include "module/TournamentSettingData.h"
#include "util/collection/KyHashMap.h"

class TournamentSettingHandler : public TournamentCacheHandler {
 public:
  static TournamentSettingHandler& instance();

  // Sends the configuration request for type nMode (101 to 103); callFn runs once a code-200 reply
  // with a usable configuration has come. Any other reply is a bad one: like a failure, it waits
  // for a retry, and callFn runs only once a retry has been answered.
  void fnGetSettingByMode(int nMode, rt::Handler<> callFn);

  // Type (101 to 103) to its configuration: filled by code-200 replies only, emptied by the
  // tournament screen when it is built.
  static KyHashMap<int, std::shared_ptr<const TournamentSettingData>> m_haspTournamentData;

 private:
  TournamentSettingHandler() = default;
  std::string fnUrl() const override;
  std::string fnParams(const std::string& typeWord) const override;
  Filing fnFile(int nMode, const nlohmann::json& reply) override;
  const char* fnName() const override { return "tournament config"; }
};
