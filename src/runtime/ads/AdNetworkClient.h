#pragma once
// A third ad network's client, as far as the app uses it: it can be asked to release itself.
#include <memory>

namespace rt {

class AdNetworkClient {
 public:
  // Frees what the client holds; traced. Counted, so tests can see it ran.
  void release();
  int releases() const { return m_releases; }

  // The client's own singleton: the one installed, else a fresh one.
  static AdNetworkClient& current();
  static void install(std::shared_ptr<AdNetworkClient> client);

 private:
  int m_releases = 0;
};

}  // namespace rt
