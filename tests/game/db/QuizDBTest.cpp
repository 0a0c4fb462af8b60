// The puzzle store: decoding quiz texts into shared records, refusing texts that are no quiz set,
// and serving records by 1-based position.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/TraceCapture.h"
#include "db/QuizDB.h"

namespace {

// An Easy entry (2 x 2 board) with the members in the order the quiz texts use.
std::string easyEntry(int index, const std::string& mode = "1", const std::string& extra = "") {
  // `mode` goes in as raw JSON, so a caller can pass a number, a quoted text or null; `extra` must
  // bring its own leading comma. The spacing matters too, because the refused cases search for
  // pieces of this text, line breaks included.
  return "{\"Index\":" + std::to_string(index) + "\n    ,\"Mode\":" + mode + "\n    ,\"Number\":[3,4,2,5]" +
         "\n    ,\"Operator\":[1,3,1,3]\n    ,\"Answer\":[7,15,6,20]\n    ,\"Question\":[1,0,1,1]" + extra + "\n}";
}

std::string set(const std::vector<std::string>& entries) {
  std::string text = "[\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i) text.append("\n,");
    text.append(entries[i]);
  }
  text.append("\n]\n");
  return text;
}

std::string easySet(int count) {
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i) entries.push_back(easyEntry(i));
  return set(entries);
}

// A Normal set (3 x 2 board) of `count` entries, told apart from Easy by its mode and lengths.
std::string normalSet(int count) {
  // The lengths 6, 7, 5 and 6 are those of mode 2, against four times 4 for Easy, so a record left
  // over from the other set is easy to spot.
  std::vector<std::string> entries;
  for (int i = 1; i <= count; ++i)
    entries.push_back("{\"Index\":" + std::to_string(i) +
                      ",\"Mode\":2,\"Number\":[1,2,3,4,5,6],\"Operator\":[1,1,1,1,1,1,1],"
                      "\"Answer\":[6,15,5,7,9],\"Question\":[1,1,1,1,1,0]}");
  return set(entries);
}

// Decodes `text` and returns the counts the callback was given.
std::vector<int> decode(const std::string& text) {
  // The callback writes to a local, so the decode must call it before returning. An empty result
  // means that the text was refused, while {0} means that an empty set was accepted.
  std::vector<int> calls;
  QuizDB::fnGetInstance().fnQuizJSONDecode(text, [&](int n) { calls.push_back(n); });
  return calls;
}

// One store serves the whole program and keeps its set from test to test, so each test decodes a
// set of its own before it looks anything up.
QuizDB& db() { return QuizDB::fnGetInstance(); }

TEST(QuizDBTest, DecodesEveryEntryAndServesThemByPosition) {
  EXPECT_EQ(decode(easySet(3)), std::vector<int>{3});
  const auto first = db().fnGetQuiz(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->nIndex(), 1u);
  EXPECT_EQ(first->nMode(), 1u);
  EXPECT_EQ(first->arNumber(), (std::vector<int>{3, 4, 2, 5}));
  EXPECT_EQ(first->arOperator(), (std::vector<int>{1, 3, 1, 3}));
  EXPECT_EQ(first->arAnswer(), (std::vector<int>{7, 15, 6, 20}));
  EXPECT_EQ(first->arQuestion(), (std::vector<int>{1, 0, 1, 1}));
  ASSERT_TRUE(db().fnGetQuiz(3));
  EXPECT_EQ(db().fnGetQuiz(3)->nIndex(), 3u);
  // Positions outside 1 to 3 give a null pointer: 0 and -1 lie below the first record, 4 is one
  // past the last.
  for (int outside : {0, -1, 4, 1000}) EXPECT_FALSE(db().fnGetQuiz(outside)) << outside;
}

TEST(QuizDBTest, EmptyArrayGivesNoRecordsAndACallbackWithZero) {
  // Two records are put in first, so the null below shows that the empty array replaced them.
  decode(easySet(2));
  EXPECT_EQ(decode("[]"), std::vector<int>{0});
  EXPECT_FALSE(db().fnGetQuiz(1));
}

TEST(QuizDBTest, ModeWrittenAsTextDecodesToItsNumber) {
  // The mode may be quoted and may have spaces around its digit. The arrays are stricter: a quoted
  // 4 in "Number" is among the refused cases.
  decode(set({easyEntry(1, "\"1\""), easyEntry(2, "\" 1 \"")}));
  ASSERT_TRUE(db().fnGetQuiz(2));
  EXPECT_EQ(db().fnGetQuiz(1)->nMode(), 1u);
  EXPECT_EQ(db().fnGetQuiz(2)->nMode(), 1u);
}

TEST(QuizDBTest, ExtraMembersAreIgnored) {
  decode(set({easyEntry(1)}));
  const auto plain = db().fnGetQuiz(1);
  // "Number" and "Index" also appear inside nested values here. A decoder that matched names at
  // any depth would take [9] or 99 from them.
  const std::string extras =
      "\n    ,\"Note\":null\n    ,\"Tags\":[[1,\"a\"],{\"Number\":[9]}]\n    ,\"Meta\":{\"Index\":99,\"x\":true}"
      "\n    ,\"Level\":2.5";
  EXPECT_EQ(decode(set({easyEntry(1, "1", extras)})), std::vector<int>{1});
  const auto extra = db().fnGetQuiz(1);
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra->nIndex(), plain->nIndex());
  EXPECT_EQ(extra->nMode(), plain->nMode());
  EXPECT_EQ(extra->arNumber(), plain->arNumber());
  EXPECT_EQ(extra->arOperator(), plain->arOperator());
  EXPECT_EQ(extra->arAnswer(), plain->arAnswer());
  EXPECT_EQ(extra->arQuestion(), plain->arQuestion());
}

TEST(QuizDBTest, RecordsStayValidAfterTheStoreMovesToAnotherSet) {
  decode(easySet(2));
  // The returned pointer shares ownership of the record, so the record lives on when the store
  // drops its set.
  const auto kept = db().fnGetQuiz(2);
  decode(normalSet(4));
  EXPECT_EQ(db().fnGetQuiz(1)->nMode(), 2u);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->nMode(), 1u);
  EXPECT_EQ(kept->nIndex(), 2u);
  EXPECT_EQ(kept->arNumber(), (std::vector<int>{3, 4, 2, 5}));
}

TEST(QuizDBTest, ACallbackThatStartsAnotherDecodeLeavesTheInnerSet) {
  const std::string inner = normalSet(5);
  std::vector<int> calls;
  db().fnQuizJSONDecode(easySet(2), [&](int n) {
    calls.push_back(n);
    // The outer set is in place while its callback runs.
    EXPECT_EQ(db().fnGetQuiz(1)->nMode(), 1u);
    // The inner decode finishes within the outer callback. The outer one must have nothing left to
    // store after its callback returns, or its two Easy records would replace the five Normal ones
    // and position 5 would be empty.
    db().fnQuizJSONDecode(inner, [&](int m) { calls.push_back(m); });
  });
  EXPECT_EQ(calls, (std::vector<int>{2, 5}));
  EXPECT_EQ(db().fnGetQuiz(5)->nMode(), 2u);
  EXPECT_FALSE(db().fnGetQuiz(6));
}

struct RefusedCase {
  const char* name;
  std::string text;
  // Matched as a substring of a trace line. An empty string means that no trace is asked for.
  const char* why;  // part of the trace line
};

class QuizDBRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

// A text that is no quiz set keeps the set decoded before, calls nothing and says why.
TEST_P(QuizDBRefusedTest, KeepsThePreviousSetAndCallsNothing) {
  const RefusedCase& c = GetParam();
  decode(normalSet(3));
  const auto before = db().fnGetQuiz(1);
  TraceCapture traces;
  EXPECT_TRUE(decode(c.text).empty()) << c.name;
  // Compares the pointers and not the contents: the very same record must still be there, not a
  // rebuilt copy.
  EXPECT_EQ(db().fnGetQuiz(1), before) << c.name;
  // The refused texts hold at most two entries, so a third record can only come from the set
  // decoded before.
  ASSERT_TRUE(db().fnGetQuiz(3)) << c.name;
  if (*c.why) {
    EXPECT_TRUE(traces.has(c.why)) << c.name << ": " << (traces.lines.empty() ? "" : traces.lines[0]);
  }
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  // Changes the first match only. If `from` does not occur, find gives npos and replace throws
  // std::out_of_range, so a case that no longer fits easyEntry fails loudly and does not quietly
  // test an unchanged text.
  return text.replace(text.find(from), from.size(), to);
}

// One bad entry refuses the whole text, even after a good first entry, as the "entry 2" cases
// show. Lengths are judged by the entry's own mode: Easy arrays under mode 2 fail with 4 numbers
// where 6 are due. Whole numbers are judged by how they are written, so 4.0 is refused although it
// equals 4.
INSTANTIATE_TEST_SUITE_P(
    Texts, QuizDBRefusedTest,
    ::testing::Values(
        RefusedCase{"empty text", "", ""},
        RefusedCase{"not JSON", "[{\"Index\":1,", "not JSON"},
        RefusedCase{"trailing comma", replaced(set({easyEntry(1)}), "\n]", ",]"), "not JSON"},
        RefusedCase{"an object, not an array", easyEntry(1), "not an array of entries"},
        RefusedCase{"a number", "5", "not an array of entries"},
        RefusedCase{"an entry that is not an object", set({easyEntry(1), "7"}), "entry 2: not an object"},
        RefusedCase{"an array one short", set({easyEntry(1), replaced(easyEntry(2), "[3,4,2,5]", "[3,4,2]")}),
                    "entry 2: \"Number\" has 3 entries, not 4"},
        RefusedCase{"an array one long", set({replaced(easyEntry(1), "[1,3,1,3]", "[1,3,1,3,1]")}),
                    "\"Operator\" has 5 entries"},
        RefusedCase{"lengths of another mode", set({easyEntry(1, "2")}), "\"Number\" has 4 entries, not 6"},
        RefusedCase{"a digit 0", set({replaced(easyEntry(1), "[3,4,2,5]", "[3,0,2,5]")}), "\"Number\" holds 0"},
        RefusedCase{"an operator code 5", set({replaced(easyEntry(1), "[1,3,1,3]", "[1,5,1,3]")}),
                    "\"Operator\" holds 5"},
        RefusedCase{"an answer of 100", set({replaced(easyEntry(1), "[7,15,6,20]", "[7,15,6,100]")}),
                    "\"Answer\" holds 100"},
        RefusedCase{"a blank flag 2", set({replaced(easyEntry(1), "[1,0,1,1]", "[1,0,2,1]")}), "\"Question\" holds 2"},
        RefusedCase{"a fraction in an array", set({replaced(easyEntry(1), "[3,4,2,5]", "[3,4.0,2,5]")}),
                    "not a whole number"},
        RefusedCase{"a text in an array", set({replaced(easyEntry(1), "[3,4,2,5]", "[3,\"4\",2,5]")}),
                    "not a whole number"},
        RefusedCase{"an array that is a number", set({replaced(easyEntry(1), "[3,4,2,5]", "3425")}),
                    "\"Number\" is not an array"},
        RefusedCase{"a missing array", set({replaced(easyEntry(1), ",\"Question\":[1,0,1,1]", "")}), "no \"Question\""},
        RefusedCase{"a missing mode", set({replaced(easyEntry(1), ",\"Mode\":1", "")}), "no \"Mode\""},
        RefusedCase{"mode 0", set({easyEntry(1, "0")}), "\"Mode\" 0 has no board"},
        RefusedCase{"mode 12", set({easyEntry(1, "12")}), "\"Mode\" 12 has no board"},
        RefusedCase{"mode null", set({easyEntry(1, "null")}), "\"Mode\" is not a whole number"},
        RefusedCase{"mode as a text that is no number", set({easyEntry(1, "\"one\"")}), "\"Mode\" is not a whole number"},
        RefusedCase{"negative mode", set({easyEntry(1, "-1")}), "\"Mode\" is not a whole number"},
        RefusedCase{"index off its position", set({easyEntry(1), easyEntry(3)}), "entry 2: \"Index\" is 3"},
        RefusedCase{"a missing index", set({replaced(easyEntry(1), "\"Index\":1\n    ,", "")}), "no \"Index\""}));

}  // namespace
