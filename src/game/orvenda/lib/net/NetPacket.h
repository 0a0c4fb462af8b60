#pragma once
// A reply of the packet transport as a record: `result`, the reply's result code (0 when the reply
// has none or is not JSON). Replies with more fields are subclasses (see JsonObject).
#include <cstdint>
#include <string_view>

#include "orvenda/lib/net/JsonObject.h"

class NetPacket : public JsonObject {
 public:
  // Fills itself from the reply text; an empty text fills nothing.
  explicit NetPacket(std::string_view str = {});

  std::int32_t result = 0;

 protected:
  void declareFields(Fields& fields) override;
};
