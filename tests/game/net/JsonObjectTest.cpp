/*
 * Fills records that declare their fields by name from JSON and checks what every field holds
 * afterwards. Text goes in through byString, an object through byObject and a bare value through
 * input, while toString writes the declared fields back out as text. Records are filled in place:
 * a key that is absent leaves its field as it was, so expectations depend on the starting values
 * and on earlier calls. NetEvent takes its result from a body in the same way, but not until
 * setData is called.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "orvenda/lib/net/JsonObject.h"
#include "orvenda/lib/net/NetEvent.h"
#include "orvenda/lib/net/NetPacket.h"
#include "support/TraceCapture.h"

namespace {

using Json = nlohmann::json;

struct Inner : JsonObject {
  std::string url = "none";
  explicit Inner() = default;
  void declareFields(Fields& f) override { f.add("url", url); }
};

// A reply record with a field of every kind, on NetPacket as the promotion view's reply would be.
struct Reply : NetPacket {
  // The starting values of count, ratio and name differ from what a null converts to, so a field
  // left alone can be told from one that was written.
  std::int32_t count = -1;
  double ratio = 0.5;
  bool shown = false;
  std::string name = "default";
  Json list;
  Inner inner;
  // Parsing starts in this body because by then Reply's own members exist and a virtual call
  // reaches Reply::declareFields. Empty text is passed on as "null", which fills nothing.
  explicit Reply(std::string_view text = {}) { byString(text.empty() ? "null" : text); }
  void declareFields(Fields& f) override {
    // Without this call result would not be among the declared fields, and the replies below could
    // not set it.
    NetPacket::declareFields(f);
    f.add("count", count);
    f.add("ratio", ratio);
    f.add("shown", shown);
    f.add("name", name);
    f.add("list", list);
    f.add("inner", inner);
  }
};

TEST(NetPacketTest, TakesResultFromTheReplyAndIgnoresOtherKeys) {
  EXPECT_EQ(NetPacket(R"({"result":1,"extra":2})").result, 1);
  EXPECT_EQ(NetPacket(R"({"extra":2})").result, 0);
  EXPECT_EQ(NetPacket("").result, 0);
  // Capture starts after the empty text was tried, so the trace found can only come from the HTML.
  TraceCapture traces;
  EXPECT_EQ(NetPacket("<html>oops</html>").result, 0);
  EXPECT_TRUE(traces.has("parse error "));
}

// The runtime's own conversions: numbers sent as text, truth values, fractions and wrap-around.
TEST(JsonObjectTest, ValuesAreConvertedToTheFieldsTypes) {
  struct Case {
    Json value;
    std::int32_t asInt;
    bool asBool;
    std::string asText;
  };
  // Integers drop the fraction towards zero ("-7.9" gives -7) and wrap at 32 bits: 4294967297 is
  // 2^32 + 1 and gives 1, and 2147483648 is 2^31 and gives the minimum. Truth follows the text's
  // length, not its number, so "abc" is true yet 0. Text fields keep the spaces that number
  // parsing skips.
  const Case cases[] = {
      {1, 1, true, "1"},
      {"1", 1, true, "1"},
      {" 42 ", 42, true, " 42 "},
      {"0x10", 16, true, "0x10"},
      {"1e3", 1000, true, "1e3"},
      {"-7.9", -7, true, "-7.9"},
      {"abc", 0, true, "abc"},
      {"", 0, false, ""},
      {1.9, 1, true, "1.9"},
      {4294967297.0, 1, true, "4294967297"},
      {2147483648.0, std::numeric_limits<std::int32_t>::min(), true, "2147483648"},
      {true, 1, true, "true"},
      {false, 0, false, "false"},
      {nullptr, 0, false, ""},
      {Json::array({1}), 0, true, "[1]"},
  };
  for (const auto& c : cases) {
    Reply r;
    r.byObject({{"result", c.value}, {"shown", c.value}, {"name", c.value}});
    EXPECT_EQ(r.result, c.asInt) << c.value;
    EXPECT_EQ(r.shown, c.asBool) << c.value;
    EXPECT_EQ(r.name, c.asText) << c.value;
  }
  Reply r;
  r.byObject({{"ratio", "2.5"}});
  EXPECT_DOUBLE_EQ(r.ratio, 2.5);
  // Unreadable text makes a double NaN, whereas the table above expects 0 for an integer.
  r.byObject({{"ratio", "x"}});
  EXPECT_TRUE(std::isnan(r.ratio));
}

TEST(JsonObjectTest, FillsDeclaredFieldsOnlyAndKeepsTheRestAsTheyWere) {
  const Reply r(R"({"count":"3","unknown":9,"list":[1,"a"],"inner":{"url":"/x","other":1}})");
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.name, "default");
  EXPECT_EQ(r.list, Json::parse(R"([1,"a"])"));
  EXPECT_EQ(r.inner.url, "/x");
  // A nested record also takes JSON text.
  EXPECT_EQ(Reply(R"({"inner":"{\"url\":\"/y\"}"})").inner.url, "/y");
  // Text that is not JSON, and values that fill nothing, change nothing.
  Reply kept(R"({"count":5})");
  // Given as the whole input, null leaves the record alone; under a key it overwrites the field,
  // as the table's null row shows.
  for (const Json& nothing : {Json(nullptr), Json(""), Json(0), Json(false)}) kept.input(nothing);
  TraceCapture traces;
  kept.byString("{broken");
  EXPECT_TRUE(traces.has("parse error "));
  EXPECT_EQ(kept.count, 5);
}

TEST(JsonObjectTest, ToStringGivesTheFieldsAndReadsBackTheSame) {
  Reply r(R"({"result":1,"count":2,"ratio":0.25,"shown":true,"name":"n","list":{"k":[1]},"inner":{"url":"/u"}})");
  // Both sides are compared as parsed values, so spacing and key order in the text do not matter.
  const Json out = Json::parse(r.toString());
  EXPECT_EQ(out, Json::parse(R"({"result":1,"count":2,"ratio":0.25,"shown":true,"name":"n","list":{"k":[1]},"inner":{"url":"/u"}})"));
  EXPECT_EQ(Json::parse(Reply(r.toString()).toString()), out);
  r.name = "\xFF";  // not UTF-8: replaced, never a throw
  // The library's dump throws on invalid UTF-8 unless told otherwise, so this guards the error
  // handling toString chooses.
  EXPECT_NO_THROW(r.toString());
}

TEST(NetEventTest, ResultIsParsedWhenTheReplyIsAssignedNotWhenBuilt) {
  NetEvent complete(NetEvent::STATE_COMPLETE, 5, R"({"result":1})");
  EXPECT_EQ(complete.result, 0);
  EXPECT_EQ(complete.data(), R"({"result":1})");
  // Assigning the event its own body is enough to fill result, which the constructor left at 0.
  complete.setData(complete.data());
  EXPECT_EQ(complete.result, 1);
  EXPECT_EQ(complete.protocol, 5);
  EXPECT_FALSE(complete.bubbles());
  EXPECT_FALSE(complete.cancelable());
  NetEvent e(NetEvent::STATE_TIMEOUT, 5);
  EXPECT_EQ(e.result, 0);
  EXPECT_FALSE(e.data().has_value());
  e.setData(R"({"result":"2"})");
  EXPECT_EQ(e.result, 2);
  EXPECT_EQ(e.data(), R"({"result":"2"})");
}

}  // namespace
