#pragma once
// A social network's login client: a support test, the hand-over of the application identifier,
// log-in, whether someone is logged in, and notices of how a log-in ended. The client keeps what
// the network hands back (its access token included) to itself. Any call may throw a client error.
#include <memory>
#include <string>

#include "runtime/ads/AdNotice.h"

namespace rt {

class SocialLoginClient {
 public:
  virtual ~SocialLoginClient() = default;

  // Whether the network's login can run on this device at all.
  virtual bool isSupported() const = 0;
  virtual void setAppId(const std::string& appId) = 0;
  // Starts a log-in; one of the two notices follows when it ends.
  virtual void logIn() = 0;
  virtual bool isLoggedIn() const = 0;

  // A log-in succeeded, with the network's id of the user.
  AdNotice<std::string> m_loggedIn;
  // A log-in was cancelled or failed, with the reason.
  AdNotice<std::string> m_loginFailed;

  // The client in use: the one installed, else the desktop's stand-in.
  static std::shared_ptr<SocialLoginClient> current();
  // None puts the desktop's stand-in back.
  static void install(std::shared_ptr<SocialLoginClient> client);
};

}  // namespace rt
