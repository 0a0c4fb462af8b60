// Fuzzes typed records with arbitrary reply text: filling a record with a field of every kind
// (nested records fed objects or JSON text) must never crash, and what a record writes must read
// back into the same record (after one pass, which turns a field that is not a number into 0).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "orvenda/lib/net/JsonObject.h"
#include "runtime/trace/Trace.h"

namespace {

struct Leaf : JsonObject {
  std::int32_t n = 0;
  std::string s;
  void declareFields(Fields& f) override {
    f.add("n", n);
    f.add("s", s);
  }
};

struct Record : JsonObject {
  std::int32_t i = 0;
  double d = 0;
  bool b = false;
  std::string s;
  nlohmann::json any;
  Leaf leaf;
  void declareFields(Fields& f) override {
    f.add("i", i);
    f.add("d", d);
    f.add("b", b);
    f.add("s", s);
    f.add("any", any);
    f.add("leaf", leaf);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  rt::setTraceSink([](std::string_view) {});
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Record r;
  r.byString(text);
  r.input(nlohmann::json(std::string(text)));
  Record once;
  once.byString(r.toString());
  const std::string written = once.toString();
  Record again;
  again.byString(written);
  if (again.toString() != written) __builtin_trap();
  return 0;
}
