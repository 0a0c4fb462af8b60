#pragma once
// A loopback port that refuses connections: bound, so no other server takes it, but never listening.
#include <string>
#include <string_view>

class StandInRefusedPort {
 public:
  StandInRefusedPort();
  ~StandInRefusedPort();
  StandInRefusedPort(const StandInRefusedPort&) = delete;
  StandInRefusedPort& operator=(const StandInRefusedPort&) = delete;

  int port() const { return port_; }
  std::string url(std::string_view path) const;

 private:
  int socket_ = -1;
  int port_ = 0;
};
