// The plain JSON reader: on the plain form it gives the very events the JSON library gives, and it
// never passes off as read a text that the library would read otherwise or refuse.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "db/PlainJsonReader.h"
#include "db/QuizJSON.h"
#include "support/JsonEventLog.h"

namespace {

using Outcome = PlainJsonReader::Outcome;

// The reference side of each comparison. The result of sax_parse is dropped, so the log counts as
// a full reading only for a text the caller knows to be JSON.
JsonEventLog libraryEvents(std::string_view text) {
  JsonEventLog log;
  nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &log);
  return log;
}

// The caller owns the log, so a test can set refuseAt on it before the read and look at its events
// afterwards.
Outcome plainRead(std::string_view text, JsonEventLog& log) { return PlainJsonReader::fnRead(text, log); }

TEST(PlainJsonReader, PlainFormGivesTheLibrarysEvents) {
  // The library reports 0 through its unsigned callback and -0 through its signed one, so both are
  // listed. The long numbers have 18 digits, which is still plain; the next test has one of 19
  // digits, which is not, although it would fit in 64 bits.
  for (const char* text : {"[]", " [ ] \n", "{}", "[{\"Index\":1\n    ,\"Mode\":\"1\",\"Number\":[0,-0,-7,99]}]",
                           "[[], {}, [[1]], {\"a\": {\"b\": []}}]", "\t\r\n[ 1 , -2 ,3 ]\r\n", "\"text\"", "42",
                           "[123456789012345678, -123456789012345678]", "{\"\":\"\", \"k k\":\" 1 \"}"}) {
    SCOPED_TRACE(text);
    JsonEventLog plain;
    ASSERT_EQ(plainRead(text, plain), Outcome::Read);
    EXPECT_EQ(plain.events, libraryEvents(text).events);
  }
}

TEST(PlainJsonReader, OtherFormsAndBrokenTextAreLeftToTheLibrary) {
  struct Case {
    // A view and not a C string, because one text has a zero byte inside. Cut at that byte it
    // would be "[1]", which is plain, so its length of 5 is given by hand.
    std::string_view text;
    bool json;  // whether the library reads it
  };
  for (const Case c : {
           // JSON, but not of the plain form
           Case{"[1.5]", true}, Case{"[1e2]", true}, Case{"[2E-1]", true}, Case{"[true, false, null]", true},
           Case{"[\"a\\\"b\"]", true}, Case{"[\"\\u00e9\"]", true}, Case{"[\"\xc3\xa9\"]", true},
           Case{"\xEF\xBB\xBF[]", true}, Case{"[1234567890123456789]", true}, Case{"[-9223372036854775809]", true},
           Case{"[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]", true},
           // the library takes a zero byte for the end of the text
           Case{std::string_view("[1]\0x", 5), true},
           // not JSON
           Case{"", false}, Case{"[", false}, Case{"[1,]", false}, Case{"[,1]", false}, Case{"[1 2]", false},
           Case{"[01]", false}, Case{"[-]", false}, Case{"[-a]", false}, Case{"[+1]", false}, Case{"[1.]", false},
           Case{"{\"a\" 1}", false}, Case{"{\"a\":1,}", false}, Case{"{1:1}", false}, Case{"{\"a\"}", false},
           Case{"[\"a]", false}, Case{"[\"a\nb\"]", false}, Case{"[] []", false}, Case{"[]x", false},
           Case{"[\"\x01\"]", false}, Case{"{\"a\":1", false}, Case{"[1\"a\"]", false}}) {
    SCOPED_TRACE(c.text);
    JsonEventLog plain;
    // Unsure covers both halves of the table: the reader does not say whether the text is valid
    // JSON or broken. What the log holds by then is left open.
    EXPECT_EQ(plainRead(c.text, plain), Outcome::Unsure);
    // Checks the table itself, so that a text sits under the right heading by the library's own
    // judgement.
    EXPECT_EQ(nlohmann::json::accept(c.text), c.json);
  }
}

TEST(PlainJsonReader, HandlerThatAnswersFalseStopsTheRead) {
  const std::string_view text = "[{\"Index\":1,\"Mode\":2},[3]]";
  const std::size_t total = libraryEvents(text).events.size();
  // Refuses every event in turn, from the opening of the outer array to its closing. The refused
  // event is itself logged, so at = 0 leaves one event; one more than at + 1 would mean that the
  // reader went on after the refusal.
  for (std::size_t at = 0; at < total; ++at) {
    SCOPED_TRACE(at);
    JsonEventLog plain;
    plain.refuseAt = at;
    EXPECT_EQ(plainRead(text, plain), Outcome::Refused);
    EXPECT_EQ(plain.events.size(), at + 1);
  }
}

TEST(PlainJsonReader, EveryCommittedQuizSetIsPlainAndReadsAsTheLibraryReadsIt) {
  for (const std::string_view text : {QuizJSON_Easy::value, QuizJSON_Normal::value, QuizJSON_Hard::value,
                                      QuizJSON_Expert::value, QuizJSON_Master::value, QuizJSON_VeryEasy::value,
                                      QuizJSON_Hell::value, QuizJSON_Inferno::value, QuizJSON_Special1::value,
                                      QuizJSON_Special2::value, QuizJSON_Special3::value}) {
    JsonEventLog plain;
    // A set edited out of the plain form, say with a fraction or an escaped quote, ends the test
    // here, before its events are compared.
    ASSERT_EQ(plainRead(text, plain), Outcome::Read);
    EXPECT_EQ(plain.events, libraryEvents(text).events);
  }
}

}  // namespace
