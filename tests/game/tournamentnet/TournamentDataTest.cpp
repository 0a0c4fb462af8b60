// Reading the server's tournament replies into records: the success test, the lenient readers and
// what a record needs before it is filed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lib/ServerReply.h"
#include "module/TournamentLeaderboardData.h"
#include "module/TournamentReward.h"
#include "module/TournamentSettingData.h"

namespace {

using Json = nlohmann::json;

// Parsing and success are judged apart: a body with a wrong or missing code still parses, and only
// fnIsSuccess turns it down.
TEST(ServerReplyTest, CodeIs200AsANumberOrItsTextAndABodyMustBeAnObject) {
  const struct {
    const char* body;
    bool success;
  } cases[] = {
      {R"({"code":200})", true},   {R"({"code":"200"})", true},  {R"({"code":200.0})", true},
      {R"({"code":" 200 "})", true}, {R"({"code":201})", false}, {R"({"code":"201"})", false},
      {R"({"code":"abc"})", false}, {R"({"code":null})", false}, {R"({"code":true})", false},
      {R"({"status":0})", false},  {R"({"code":"200.5"})", false},
  };
  for (const auto& c : cases) {
    // The assert has to stop the test here, since the next line dereferences the parsed reply.
    const auto reply = ServerReply::fnParse(c.body);
    ASSERT_TRUE(reply) << c.body;
    EXPECT_EQ(ServerReply::fnIsSuccess(*reply), c.success) << c.body;
  }
  // Arrays, numbers and strings are valid JSON but hold no fields, so they fail like broken text;
  // the last body is an object cut off before its closing brace.
  for (const char* body : {"", "not json", "[200]", "200", "\"200\"", "{\"code\":200"})
    EXPECT_FALSE(ServerReply::fnParse(body)) << body;
}

TEST(ServerReplyTest, NumbersAndTextsReadInEitherForm) {
  // One table feeds all the readers, so their differences show on the same value. Both 1e12 and
  // 99999999999 lie beyond a 32-bit int, whose top is 2147483647.
  const Json v = {{"i", 17}, {"r", 17.0}, {"f", 2.9}, {"neg", -2.9}, {"t", "30"}, {"tf", "2.5"},
                  {"x", "x"}, {"b", true}, {"huge", 1e12}, {"big", "99999999999"}, {"o", Json::object()}};
  // The field lookup goes straight into the reader, so an absent key needs no check of its own and
  // comes out as nullopt.
  auto i = [&](const char* k) { return ServerReply::fnInt(ServerReply::fnField(v, k)); };
  auto t = [&](const char* k) { return ServerReply::fnText(ServerReply::fnField(v, k)); };
  EXPECT_EQ(i("i"), 17);
  // Fractions are cut toward zero: 2.9 gives 2, and -2.9 gives -2 where rounding down would give
  // -3.
  EXPECT_EQ(i("f"), 2);
  EXPECT_EQ(i("neg"), -2);
  EXPECT_EQ(i("t"), 30);
  EXPECT_EQ(i("tf"), 2);
  EXPECT_EQ(i("x"), std::nullopt);
  EXPECT_EQ(i("b"), std::nullopt);
  // A value too large for an int reads as no number; it is neither wrapped nor clamped to the
  // limit.
  EXPECT_EQ(i("huge"), std::nullopt);
  EXPECT_EQ(i("big"), std::nullopt);
  EXPECT_EQ(i("absent"), std::nullopt);
  // Whole numbers only: a fraction is refused, not cut.
  auto w = [&](const char* k) { return ServerReply::fnWholeInt(ServerReply::fnField(v, k)); };
  EXPECT_EQ(w("i"), 17);
  EXPECT_EQ(w("r"), 17);
  EXPECT_EQ(w("t"), 30);
  // The key neg holds -2.9, so it shows a fraction being refused and says nothing about negative
  // whole numbers.
  for (const char* k : {"f", "neg", "tf", "x", "b", "huge", "big", "absent"}) EXPECT_EQ(w(k), std::nullopt) << k;
  EXPECT_EQ(t("i"), "17");
  EXPECT_EQ(t("r"), "17");
  EXPECT_EQ(t("t"), "30");
  EXPECT_EQ(t("o"), std::nullopt);
  // An unreadable piece becomes 0 in its own place instead of being dropped, because callers look
  // entries up by position: "4,x,2.5" gives 4, 0, 2.
  EXPECT_EQ(ServerReply::fnIntList("4,x,2.5"), (std::vector<int>{4, 0, 2}));
  EXPECT_EQ(ServerReply::fnIntList("3,0,2"), (std::vector<int>{3, 0, 2}));
  // Empty text counts as one empty piece, so the list holds a single 0 and is not empty.
  EXPECT_EQ(ServerReply::fnIntList(""), (std::vector<int>{0}));
  EXPECT_EQ(ServerReply::fnIntList(" 1 ,-2,,99999999999"), (std::vector<int>{1, -2, 0, 0}));
}

// Builds a reply whose code is already a success, so whatever the reader refuses is refused for
// its contents.
Json config(Json configs, Json rewards = Json::array()) {
  return {{"code", 200}, {"configs", std::move(configs)}, {"rewards", std::move(rewards)}};
}

TEST(TournamentSettingDataTest, AConfigurationReplyFillsTheRecordOrNothingWhenItLacksAList) {
  const Json full = {{"type", "bronze"}, {"fee", 100}, {"stage", "3,0,2"}, {"answer_amount", "1,2,3,4,5,6"}};
  // The braces around the rewards make a JSON array of one object and one null, as not every
  // element is a key and value pair.
  auto data = TournamentSettingData::fnFromReply(config(full, {{{"rank", 1}, {"score", 10}, {"bonus", 100}}, nullptr}));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->m_strType, "bronze");
  EXPECT_EQ(data->m_intFee, 100);
  EXPECT_EQ(data->m_arStage, (std::vector<int>{3, 0, 2}));
  EXPECT_EQ(data->fnStageCount(0), 3);
  EXPECT_EQ(data->fnStageCount(1), 0);
  EXPECT_EQ(data->fnStageCount(3), 0) << "beyond the list reads 0";
  EXPECT_EQ(data->fnAnswerAmount(5), 6);
  ASSERT_EQ(data->m_objRewards.size(), 2u);
  EXPECT_EQ(data->m_objRewards[0].bonus, 100);
  EXPECT_TRUE(data->m_objRewards[1].empty()) << "a null entry is kept, empty";

  // Numbers as text and text as numbers read alike; a missing fee, type or table reads 0, "", empty.
  data = TournamentSettingData::fnFromReply(
      {{"code", "200"}, {"configs", {{"fee", "30"}, {"stage", 4}, {"answer_amount", "2.5,x"}, {"type", 7}}}});
  ASSERT_TRUE(data);
  EXPECT_EQ(data->m_intFee, 30);
  EXPECT_EQ(data->m_strType, "7");
  // A bare number serves as a list of one, so 4 reads like "4".
  EXPECT_EQ(data->m_arStage, (std::vector<int>{4}));
  // List entries are cut or zeroed (2.5 to 2, x to 0), whereas a fee with a fraction refuses the
  // whole reply below.
  EXPECT_EQ(data->m_arAnswerAmount, (std::vector<int>{2, 0}));
  EXPECT_TRUE(data->m_objRewards.empty());
  // Rewards of the wrong type do not refuse the reply, and neither do a missing fee and type.
  data = TournamentSettingData::fnFromReply(config({{"stage", "1"}, {"answer_amount", "1"}}, "oops"));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->m_intFee, 0);
  EXPECT_EQ(data->m_strType, "");

  // A fee may be absent but not unreadable: 99.9 and "lots" both refuse the reply. The lists must
  // be present as text or a number; even a JSON array of numbers is refused.
  for (const Json& bad : {Json{{"code", 200}}, Json{{"code", 200}, {"configs", "x"}}, config({{"fee", 1}, {"stage", "1"}}),
                          config({{"fee", 99.9}, {"stage", "1"}, {"answer_amount", "1"}}),
                          config({{"fee", "lots"}, {"stage", "1"}, {"answer_amount", "1"}}),
                          config({{"fee", 1}, {"stage", nullptr}, {"answer_amount", "1"}}),
                          config({{"fee", 1}, {"stage", Json::array({1})}, {"answer_amount", "1"}})})
    EXPECT_FALSE(TournamentSettingData::fnFromReply(bad)) << bad.dump();
}

TEST(TournamentLeaderboardDataTest, ALeaderboardReplyKeepsEveryRowTheIdAsTextAndTheOwnRow) {
  Json rows = Json::array();
  for (int i = 0; i < 12; ++i) rows.push_back({{"nickname", "P" + std::to_string(i)}, {"time", 100 + i}});
  // Row 12 has its types swapped: the number becomes the nickname "123" and "95.7" is cut to 95.
  rows.push_back({{"nickname", 123}, {"time", "95.7"}});
  rows.push_back(nullptr);
  auto data = TournamentLeaderboardData::fnFromReply(
      {{"code", 200}, {"id", 17}, {"rows", rows}, {"self", {{"rank", "3"}, {"nickname", "Me"}, {"time", 80}}}});
  ASSERT_TRUE(data);
  EXPECT_EQ(data->id, "17");
  ASSERT_EQ(data->rows.size(), 14u) << "all rows are kept; the view shows ten";
  EXPECT_EQ(data->rows[12].nickname, "123");
  EXPECT_EQ(data->rows[12].time, 95);
  // The null row keeps its place with an unset nickname, so a reader of rows must check before
  // using the name.
  EXPECT_FALSE(data->rows[13].nickname);
  ASSERT_TRUE(data->self);
  EXPECT_EQ(data->self->rank, 3);
  EXPECT_EQ(data->self->nickname, "Me");

  data = TournamentLeaderboardData::fnFromReply({{"code", 200}, {"rows", Json::array()}, {"self", nullptr}});
  ASSERT_TRUE(data);
  EXPECT_EQ(data->id, "");
  EXPECT_FALSE(data->self);
  // An empty list of rows made a record above; rows that are absent, null or an object do not.
  for (const Json& bad : {Json{{"code", 200}, {"id", "1"}}, Json{{"code", 200}, {"rows", nullptr}},
                          Json{{"code", 200}, {"rows", {{"a", 1}}}}})
    EXPECT_FALSE(TournamentLeaderboardData::fnFromReply(bad)) << bad.dump();
}

TEST(TournamentRewardTest, MissingValuesAreZero) {
  const auto r = TournamentReward::fnFromReply({{"code", 200}, {"rank", "3"}, {"score", 40}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->rank, 3);
  EXPECT_EQ(r->bonus, 0);
  EXPECT_EQ(r->score, 40);
}

// A bonus or score that is negative, beyond what a reward grants or no whole number refuses the
// whole reply; the limits themselves pass.
TEST(TournamentRewardTest, AmountsOutOfRangeRefuseTheReply) {
  const int max = TournamentReward::MAX_GRANT;
  // The last case, max - 0.5, lies within the limits and is refused for its fraction alone.
  for (const Json& bad : {Json{{"bonus", -100000}}, Json{{"score", -1}}, Json{{"bonus", max + 1}},
                          Json{{"score", 1e12}}, Json{{"bonus", "lots"}}, Json{{"score", Json::array()}},
                          Json{{"bonus", 10.5}}, Json{{"score", "0.5"}}, Json{{"bonus", max - 0.5}}}) {
    Json reply = bad;
    // Without a success code the reply could be refused for that instead, and the amounts would go
    // untested.
    reply["code"] = 200;
    EXPECT_FALSE(TournamentReward::fnFromReply(reply)) << bad.dump();
  }
  // Both ends of the range are accepted: the bonus at MAX_GRANT and the score at 0, here given as
  // text.
  const auto top = TournamentReward::fnFromReply({{"code", 200}, {"bonus", max}, {"score", "0"}});
  ASSERT_TRUE(top);
  EXPECT_EQ(top->bonus, max);
  EXPECT_EQ(top->score, 0);
  const auto real = TournamentReward::fnFromReply({{"code", 200}, {"bonus", 500.0}, {"score", "40.0"}});
  ASSERT_TRUE(real) << "a whole number written as a real is whole";
  EXPECT_EQ(real->bonus, 500);
  EXPECT_EQ(real->score, 40);
}

}  // namespace
