#pragma once
// Carries one HTTP request at a time, tagged by the caller's protocol number, and triggers its
// outcome on the bus as a NetEvent: "NetEventComplete" (status 200) or "NetEventFail" with the body,
// "NetEventIOError", or "NetEventTimeout" once the time-out given at construction has passed.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "orvenda/lib/time/Clock.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"
#include "runtime/net/HttpClient.h"

class Transmitter : public rt::Owner {
 public:
  explicit Transmitter(int timeout);
  ~Transmitter() override;
  Transmitter(const Transmitter&) = delete;
  Transmitter& operator=(const Transmitter&) = delete;

  // True from the start of a request until its outcome (or restore()).
  bool busy() const { return m_bBusy; }

  // GET `url` followed by "/" and each parameter, percent-encoded; ignored while busy.
  void get(std::int32_t protocol, const std::string& url, const std::vector<std::string>& params = {});
  // POST the text `data` as a JSON body; ignored while busy.
  void post(std::int32_t protocol, const std::string& url, const std::string& data);

  // Ends the current request without an outcome: stops the clock, drops the request, not busy.
  void restore();
  // Polls the time-out clock; the scheduler calls it while a request is under way.
  void loop();

 private:
  void send(std::int32_t protocol, rt::HttpRequest request);
  void onClockAlert(rt::Event& event);
  void finish(const char* state, std::optional<std::string> data);

  Clock m_clock;
  int m_nTimeOut;
  bool m_bBusy = false;
  std::int32_t m_nProtocol = 0;
  rt::HttpRequestId m_request = 0;
  rt::TaskId m_poll = 0;
};
