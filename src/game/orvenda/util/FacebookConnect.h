#pragma once
// The social-network login wrapper: where the login client supports the device, hands it the
// application identifier and raises EVENT_LOGIN_SUCCESS when someone has logged in. Nothing in this
// app starts it.
#include <memory>
#include <string>

#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"
#include "runtime/social/SocialLoginClient.h"

class FacebookConnect : public rt::EventDispatcher, public rt::Owner {
  struct Token {
    explicit Token() = default;
  };

 public:
  // Raised on the wrapper after a log-in succeeded; the argument holds the network's id of the user.
  static constexpr const char* EVENT_LOGIN_SUCCESS = "EVENT_LOGIN_SUCCESS";

  static FacebookConnect& instance();
  explicit FacebookConnect(Token);

  // Obtains the client; where it supports the device, hands it the application identifier and
  // listens for how log-ins end. A client error is traced.
  void init(const std::string& strAppId);
  // Asks the client to log in, also one that does not support the device. A cancelled or failed
  // log-in is traced and not reported.
  void login();
  // Whether the client has someone logged in; false before init.
  bool isLoggedIn();

 private:
  void fnOnLoggedIn(std::string strUserId);
  void fnOnLoginFailed(std::string strReason);
  void fnStopListening();

  std::shared_ptr<rt::SocialLoginClient> m_client;
};
