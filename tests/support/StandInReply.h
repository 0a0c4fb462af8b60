#pragma once
// How a stand-in server answers one route: a status and a body (JSON or not, numbers as text or
// not: whatever the test writes), after a delay, or not at all.
#include <string>

struct StandInReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  int delayMs = 0;    // real time before the answer (a stopping server cuts it short)
  bool drop = false;  // sends the status line and headers, then closes the connection without a body
};
