/*
 * Binds a TCP socket to a loopback port the system picks, keeps it open for the object's lifetime
 * and builds URLs to that port.
 */
#include "support/StandInRefusedPort.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

StandInRefusedPort::StandInRefusedPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // 0 asks for any free port; getsockname below then tells which, and port_ stays 0 on failure.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (socket_ >= 0 && ::bind(socket_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
    port_ = ntohs(addr.sin_port);
}

StandInRefusedPort::~StandInRefusedPort() {
  if (socket_ >= 0) ::close(socket_);
}

std::string StandInRefusedPort::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}
