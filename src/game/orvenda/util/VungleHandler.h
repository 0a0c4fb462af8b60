#pragma once
// The incentivized-video ad wrapper: creates the second ad network's client, plays its ads, and
// raises EVENT_REWARD_COMPLETED when more than 80 % of a video was watched.
#include <memory>
#include <string>
#include <vector>

#include "runtime/ads/IncentivizedVideoClient.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"

class VungleHandler : public rt::EventDispatcher, public rt::Owner {
  struct Token {
    explicit Token() = default;
  };

 public:
  static constexpr const char* EVENT_REWARD_COMPLETED = "EVENT_REWARD_COMPLETED";

  static VungleHandler& instance();
  explicit VungleHandler(Token);

  // Creates the client with the application identifiers and listens to its four notices. A client
  // error is traced: a failed creation leaves no client, a refused registration keeps the client.
  void init(const std::vector<std::string>& appid);
  // Plays an ad with the incentivized flag set, without asking whether one is available.
  void playIncentivized();
  // Whether the client has an ad to play.
  bool available();
  // Plays an ad without the incentivized flag.
  void play();
  // Stops listening to the client's notices.
  void destroy();

 private:
  void fnPlay(bool bIncentivized);
  void fnOnAdPlayable(bool bAvailable);
  void fnOnAdStarted();
  void fnOnAdFinished(bool bCallToActionClicked);
  void fnOnAdViewed(double nWatched, double nLength);

  std::shared_ptr<rt::IncentivizedVideoClient> m_client;
};
