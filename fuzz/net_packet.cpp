// Fuzzes the packet transport's reading of reply bodies: a NetPacket and a NetEvent built from
// arbitrary text must never crash and must agree on the result code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvenda/lib/net/NetEvent.h"
#include "orvenda/lib/net/NetPacket.h"
#include "runtime/trace/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::setTraceSink([](std::string_view) {});
  const std::string text(reinterpret_cast<const char*>(data), size);
  const NetPacket packet(text);
  // The event takes its result from the body when setData() assigns it, not when it is built.
  NetEvent event(NetEvent::STATE_COMPLETE, 1);
  event.setData(text);
  if (event.result != packet.result || event.data() != text) __builtin_trap();
  return 0;
}
