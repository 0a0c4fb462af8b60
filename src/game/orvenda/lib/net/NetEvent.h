#pragma once
// The packet transport's outcome, triggered on the bus under its type (one of the four states):
// the request's protocol tag and the reply body, if any. The body is stored as it came: `result`
// stays 0 until setData() assigns a body, so a listener reads the result from its own record.
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/event/Event.h"

class NetEvent : public rt::Event {
 public:
  static constexpr const char* STATE_COMPLETE = "NetEventComplete";  // an answer with status 200
  static constexpr const char* STATE_FAIL = "NetEventFail";          // an answer with any other status
  static constexpr const char* STATE_IO_ERROR = "NetEventIOError";
  static constexpr const char* STATE_TIMEOUT = "NetEventTimeout";

  NetEvent(std::string type, std::int32_t protocol, std::optional<std::string> data = std::nullopt);

  const std::optional<std::string>& data() const { return m_data; }
  // Stores the body and takes `result` from it (0 when it has none or is not JSON).
  void setData(std::optional<std::string> data);

  std::int32_t protocol;
  std::int32_t result = 0;

 private:
  std::optional<std::string> m_data;
};
