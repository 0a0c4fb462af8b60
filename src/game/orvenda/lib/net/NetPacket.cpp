/*
 * Binds the JSON key "result" to its field and fills it from non-empty text.
 */
#include "orvenda/lib/net/NetPacket.h"

NetPacket::NetPacket(std::string_view str) {
  if (!str.empty()) byString(str);
}

void NetPacket::declareFields(Fields& fields) { fields.add("result", result); }
