#pragma once
// How a stand-in server answers one route: a status and a body (JSON or not, numbers as text or
// not: whatever the test writes), after a delay, broken off or stalled after its headers.
#include <string>

struct StandInReply {
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
  int delayMs = 0;    // real time before the answer (a stopping server cuts it short)
  bool drop = false;  // sends the status line and headers, then closes the connection without a body
  int stallMs = 0;    // sends the status line and headers, then holds the body back this long (real
                      // time, cut short by a stopping server) and closes the connection
};
