#pragma once
// The promotion service's reply: whether it has a promotion (`result` 1), the app whose large
// picture is shown, the strip's apps (store ids separated by ";") and the promotion's version.
#include <cstdint>
#include <string>
#include <string_view>

#include "orvenda/lib/net/NetPacket.h"

class AD : public NetPacket {
 public:
  // Text that is not JSON leaves every field at its default.
  explicit AD(std::string_view text = {});

  std::string promote_id;
  std::string icons;
  std::int32_t version = 0;

 protected:
  void declareFields(Fields& fields) override;
};
