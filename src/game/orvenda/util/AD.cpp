/*
 * Adds three fields to the "result" that NetPacket declares; empty text leaves the defaults.
 */
#include "orvenda/util/AD.h"

AD::AD(std::string_view text) {
  if (!text.empty()) byString(text);
}

void AD::declareFields(Fields& fields) {
  NetPacket::declareFields(fields);
  fields.add("promote_id", promote_id);
  fields.add("icons", icons);
  fields.add("version", version);
}
