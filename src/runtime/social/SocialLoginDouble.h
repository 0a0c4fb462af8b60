#pragma once
// A social login client for tests that plays one on a device: a log-in is accepted for a user,
// cancelled or refused at once, and any call can be told to throw; it records what it was handed.
#include <stdexcept>
#include <string>

#include "runtime/social/SocialLoginClient.h"

namespace rt {

class SocialLoginDouble : public SocialLoginClient {
 public:
  enum class Answer { Accept, Cancel, Refuse };

  bool isSupported() const override { return m_supported; }
  void setAppId(const std::string& appId) override {
    if (m_throw) throw std::runtime_error("social login: client broke");
    m_appId = appId;
  }
  // Counted; then answers as told, raising its notice.
  void logIn() override {
    if (m_throw) throw std::runtime_error("social login: client broke");
    ++m_logIns;
    switch (m_answer) {
      case Answer::Accept:
        m_loggedInNow = true;
        m_loggedIn.raise(m_userId);
        break;
      case Answer::Cancel:
        m_loginFailed.raise("cancelled");
        break;
      case Answer::Refuse:
        m_loginFailed.raise("refused: unknown application");
        break;
    }
  }
  bool isLoggedIn() const override { return m_loggedInNow; }

  bool m_supported = true;
  Answer m_answer = Answer::Accept;
  bool m_throw = false;
  std::string m_userId = "10001";
  std::string m_appId;
  int m_logIns = 0;
  bool m_loggedInNow = false;
};

}  // namespace rt
