/*
 * Keeps a reply's body as text; only setData() parses it, reading the result before the text is
 * moved away.
 */
#include "orvenda/lib/net/NetEvent.h"

#include <utility>

#include "orvenda/lib/net/NetPacket.h"

NetEvent::NetEvent(std::string type, std::int32_t protocol, std::optional<std::string> data)
    : rt::Event(std::move(type)), protocol(protocol), m_data(std::move(data)) {}

void NetEvent::setData(std::optional<std::string> data) {
  result = data ? NetPacket(*data).result : 0;
  m_data = std::move(data);
}
