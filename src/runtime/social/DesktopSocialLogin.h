#pragma once
// The social login client off a device: it does not support the platform, takes no identifier,
// never logs anyone in and raises no notice.
#include <string>

#include "runtime/social/SocialLoginClient.h"

namespace rt {

class DesktopSocialLogin : public SocialLoginClient {
 public:
  bool isSupported() const override { return false; }
  void setAppId(const std::string&) override {}
  // Traced: there is no social network here.
  void logIn() override;
  bool isLoggedIn() const override { return false; }
};

}  // namespace rt
