/*
 * Answers the tournament exchanges over HTTP from state held in memory, so that what one request
 * changes shows in later ones. Each scripted route counts the request, records a POST body, lets
 * handle() work out the true answer and passes that through spoil(), which applies a fault if one
 * is set. One mutex guards the state: public methods and the route callback take it, and the
 * private helpers rely on it being held. Periods end lazily, when a type is next looked up after
 * its time has run out, and not by a timer.
 */
#include "support/StandInTournamentServer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Enum/EnumURL.h"
#include "runtime/net/HttpClient.h"

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes percent-encoding. An escape that is cut short or not hexadecimal is copied as it stands
// ("%4" stays "%4"), and "+" is not turned into a space.
std::string decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Another player of a seeded leaderboard: a name from a short list, numbered past its end.
std::string seededName(int i) {
  static const char* const names[] = {"Aster", "Birch", "Cedar", "小明", "Dune", "Ember", "Fjord", "王芳",
                                      "Gale",  "Heath", "Iris",  "Juniper", "Kestrel", "Lumen", "Moss", "Nova"};
  constexpr int n = sizeof names / sizeof names[0];
  // With 16 names, index 15 gives "Nova" and index 16 wraps to "Aster2" (16 / 16 + 1), so names
  // stay distinct.
  return i < n ? names[i] : std::string(names[i % n]) + std::to_string(i / n + 1);
}

// Each rank is the last place its entry covers, so the order must be ascending: places 4 to 10 all
// fall to the rank 10 entry, and places past 50 get nothing.
Json defaultRewards(int scale) {
  return Json::array({{{"rank", 1}, {"score", 100 * scale}, {"bonus", 1000 * scale}},
                      {{"rank", 2}, {"score", 80 * scale}, {"bonus", 600 * scale}},
                      {{"rank", 3}, {"score", 60 * scale}, {"bonus", 400 * scale}},
                      {{"rank", 10}, {"score", 30 * scale}, {"bonus", 200 * scale}},
                      {{"rank", 50}, {"score", 10 * scale}, {"bonus", 50 * scale}}});
}

// Parses without exceptions: malformed text comes back as a discarded value, and it and any JSON
// that is not an object yield nullopt.
std::optional<Json> bodyOf(const StandInRequest& request) {
  Json body = Json::parse(request.body, nullptr, false);
  if (body.is_discarded() || !body.is_object()) return std::nullopt;
  return body;
}

// A missing field and one of another type both give "", so callers need just one emptiness check
// to refuse either.
std::string textField(const Json& body, const char* key) {
  const auto it = body.find(key);
  return it != body.end() && it->is_string() ? it->get<std::string>() : "";
}

// Takes any JSON number and drops the fraction (12.9 gives 12). Absence stays distinct from zero,
// which the checks on "social_type" and "time" depend on.
std::optional<int> intField(const Json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end() || !it->is_number()) return std::nullopt;
  return static_cast<int>(it->get<double>());
}

// The code travels in the body only: an Answer built from this keeps its HTTP status of 200, even
// for code 404.
Json codeOnly(int code) { return Json{{"code", code}}; }

}  // namespace

StandInTournamentServer::StandInTournamentServer(int port, int periodSeconds)
    : periodSeconds_(periodSeconds), server_(StandInServer::Security::Plain, port) {
  const std::pair<const char*, TypeConfig> defaults[] = {
      {"bronze", {100, "3,2,0,0,0,0", "1,2,2,3,3,4", defaultRewards(1), 30}},
      {"sliver", {300, "1,2,2,1,0,0", "1,1,2,2,3,3", defaultRewards(2), 90}},
      {"gold", {500, "0,1,1,2,1,1", "0,1,1,2,2,3", defaultRewards(3), 150}},
  };
  // Prefixes follow the order of the defaults, so the first tournament ids are 1001 for bronze,
  // 2001 for sliver and 3001 for gold.
  int prefix = 1;
  for (const auto& [word, config] : defaults) {
    TypeState state;
    state.config = config;
    state.prefix = prefix++;
    state.end = Clock::now() + std::chrono::seconds(periodSeconds_);
    types_.emplace(word, std::move(state));
  }
  for (const char* word : {"bronze", "sliver", "gold"}) seedPlayers(word, 12);

  const std::pair<Exchange, std::pair<const char*, const char*>> routes[] = {
      {Exchange::DuplicateCheck, {"POST", "/users/duplicate_name"}},
      {Exchange::SignUp, {"POST", "/users/signup/"}},
      {Exchange::Reward, {"GET", "/tourment/reward/*"}},
      {Exchange::Config, {"GET", "/tourment/config/*"}},
      {Exchange::Leaderboard, {"GET", "/tourment/*"}},
      {Exchange::Play, {"POST", "/tourment/play"}},
      {Exchange::BattleLog, {"POST", "/tourment/log/"}},
      {Exchange::Result, {"POST", "/tourment/"}},
  };
  for (const auto& [exchange, route] : routes) {
    // Captured by copy into a name of its own: clang before 16 cannot capture a structured binding.
    server_.script(route.first, route.second, [this, exchange = exchange](const StandInRequest& request) {
      // Held through the whole answer, so concurrent requests are handled one at a time. Nothing
      // called from here may lock mutex_ again, as it is not recursive.
      std::lock_guard lock(mutex_);
      ++counts_[exchange];
      // A body that is not a JSON object is kept as a JSON string of its raw text, so bodies() has
      // one entry for each POST, bad ones included.
      if (request.method == "POST") bodies_[exchange].push_back(bodyOf(request).value_or(Json(request.body)));
      // The exchange takes effect before the fault is applied: a reward is used up, or a result
      // stored, even if its reply is then spoiled or dropped.
      return spoil(exchange, handle(exchange, request));
    });
  }
}

StandInTournamentServer::~StandInTournamentServer() = default;

void StandInTournamentServer::serveGameServer() { server_.serveGameServer(); }

void StandInTournamentServer::setFault(Exchange exchange, StandInFault fault) {
  std::lock_guard lock(mutex_);
  faults_[exchange] = std::move(fault);
}

void StandInTournamentServer::clearFaults() {
  std::lock_guard lock(mutex_);
  faults_.clear();
}

void StandInTournamentServer::setRefused(bool refused) {
  rt::HttpClient::instance().clearRoutes();
  if (!refused) {
    refused_.reset();
    server_.serveGameServer();
    return;
  }
  // Kept across repeated calls, and for as long as the hosts are routed to its port.
  if (!refused_) refused_ = std::make_unique<StandInRefusedPort>();
  for (const char* host : {EnumURL::RELEASE_HOST, EnumURL::TEST_HOST})
    rt::HttpClient::instance().routeHost(host, EnumURL::PORT, "127.0.0.1", refused_->port());
}

// The lookup through type() settles an expired period first, so its rewards are paid by the old
// configuration. An unknown type word is ignored.
void StandInTournamentServer::setConfig(const std::string& typeWord, TypeConfig config) {
  std::lock_guard lock(mutex_);
  if (TypeState* state = type(typeWord)) state->config = std::move(config);
}

void StandInTournamentServer::seedPlayers(const std::string& typeWord, int count) {
  std::lock_guard lock(mutex_);
  TypeState* state = type(typeWord);
  if (!state) return;
  state->seeded.clear();
  // The empty member id marks players who hold places but earn no rewards. Times rise with the
  // index: bronze starts 106, 143, 180, since 95 + 11 * 1 = 106 and each step adds 37.
  for (int i = 0; i < count; ++i) state->seeded.push_back({"", seededName(i), 95 + 37 * i + 11 * state->prefix});
}

// With zero or fewer seconds the period is not ended here but at the next lookup of the type.
void StandInTournamentServer::setLeft(const std::string& typeWord, int seconds) {
  std::lock_guard lock(mutex_);
  if (TypeState* state = type(typeWord)) state->end = Clock::now() + std::chrono::seconds(seconds);
}

void StandInTournamentServer::endPeriod(const std::string& typeWord) {
  std::lock_guard lock(mutex_);
  if (TypeState* state = type(typeWord)) endPeriodLocked(*state);
}

std::string StandInTournamentServer::tournamentId(const std::string& typeWord) const {
  std::lock_guard lock(mutex_);
  const auto it = types_.find(typeWord);
  // Reads the map directly instead of through type(), so asking for the id never ends a period:
  // the old id stands until something else rolls the type over.
  return it == types_.end() ? "" : idOf(it->second);
}

// Overwrites any earlier owner and, unlike a sign-up, leaves the member's other nicknames in
// place.
void StandInTournamentServer::takeNickname(const std::string& name, const std::string& memberId) {
  std::lock_guard lock(mutex_);
  nicknames_[name] = memberId;
}

std::vector<Json> StandInTournamentServer::bodies(Exchange exchange) const {
  std::lock_guard lock(mutex_);
  const auto it = bodies_.find(exchange);
  return it == bodies_.end() ? std::vector<Json>{} : it->second;
}

int StandInTournamentServer::count(Exchange exchange) const {
  std::lock_guard lock(mutex_);
  const auto it = counts_.find(exchange);
  return it == counts_.end() ? 0 : it->second;
}

// Splits before decoding, so an encoded slash stays inside its segment. The query is cut off, and
// a trailing slash yields an empty last segment: "/tourment/" gives "tourment" and "".
std::vector<std::string> StandInTournamentServer::segments(const std::string& target) {
  std::vector<std::string> out;
  const std::string path = target.substr(0, target.find('?'));
  std::size_t start = 1;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    out.push_back(decode(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start)));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return out;
}

// Brings the period up to date before handing the state out; null for an unknown word. The pointer
// leads into types_, so use it only while the lock is held.
StandInTournamentServer::TypeState* StandInTournamentServer::type(const std::string& typeWord) {
  const auto it = types_.find(typeWord);
  if (it == types_.end()) return nullptr;
  rollOver(it->second);
  return &it->second;
}

// Ends one period at most, however long the type lay idle, because the new end is counted from now
// and not from the old end.
void StandInTournamentServer::rollOver(TypeState& state) {
  if (Clock::now() >= state.end) endPeriodLocked(state);
}

void StandInTournamentServer::endPeriodLocked(TypeState& state) {
  // The id and the standings must be taken before the period number moves on and the times are
  // cleared, since rewards are filed under the ended period's id.
  const std::string id = idOf(state);
  const auto placed = standings(state);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (placed[i].memberId.empty()) continue;
    const int place = static_cast<int>(i) + 1;
    for (const auto& entry : state.config.rewards) {
      // The first entry whose rank reaches the place wins. Fourth place in default bronze skips
      // ranks 1 to 3 and takes the rank 10 entry: bonus 200, score 30, reported with its real rank
      // of 4.
      if (entry.is_object() && entry.value("rank", 0) >= place) {
        rewards_[{placed[i].memberId, id}] = {{"rank", place}, {"bonus", entry.value("bonus", 0)}, {"score", entry.value("score", 0)}};
        break;
      }
    }
  }
  state.best.clear();
  ++state.period;
  state.end = Clock::now() + std::chrono::seconds(periodSeconds_);
}

std::vector<StandInTournamentServer::Player> StandInTournamentServer::standings(const TypeState& state) const {
  std::vector<Player> all = state.seeded;
  for (const auto& [member, time] : state.best) {
    // Stays empty for a member without a nickname; if a member owns several, the last in
    // alphabetical order is shown.
    std::string nickname;
    for (const auto& [name, owner] : nicknames_)
      if (owner == member) nickname = name;
    all.push_back({member, nickname, time});
  }
  // The lowest time comes first. The sort is stable, so on a tie seeded players stay ahead of
  // members, and members keep the order of their ids.
  std::stable_sort(all.begin(), all.end(), [](const Player& a, const Player& b) { return a.time < b.time; });
  return all;
}

std::string StandInTournamentServer::idOf(const TypeState& state) const {
  return std::to_string(state.prefix * 1000 + state.period);
}

int StandInTournamentServer::leftOf(const TypeState& state) const {
  const double left = std::chrono::duration<double>(state.end - Clock::now()).count();
  // Clamped at zero and rounded to the nearest second, so 0 can be reported while under half a
  // second remains.
  return static_cast<int>(std::lround(std::max(0.0, left)));
}

StandInTournamentServer::Answer StandInTournamentServer::leaderboard(const std::string& memberId,
                                                                     const std::string& typeWord) {
  TypeState* state = type(typeWord);
  if (!state) return {codeOnly(404)};
  Json rows = Json::array();
  Json self = nullptr;
  const auto placed = standings(*state);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    rows.push_back({{"nickname", placed[i].nickname}, {"time", placed[i].time}});
    // The emptiness check matters because seeded players have empty ids: "/tourment//gold" would
    // otherwise match one of them as "self".
    if (!memberId.empty() && placed[i].memberId == memberId)
      self = {{"rank", static_cast<int>(i) + 1}, {"nickname", placed[i].nickname}, {"time", placed[i].time}};
  }
  return {{{"code", 200}, {"id", idOf(*state)}, {"rows", rows}, {"self", self}, {"left", leftOf(*state)}}};
}

StandInTournamentServer::Answer StandInTournamentServer::handle(Exchange exchange, const StandInRequest& request) {
  const auto seg = segments(request.target);
  const auto body = bodyOf(request);
  switch (exchange) {
    case Exchange::DuplicateCheck: {
      if (!body || textField(*body, "name").empty()) return {codeOnly(400)};
      return {{{"code", 200}, {"status", nicknames_.count(textField(*body, "name")) ? 1 : 0}}};
    }
    case Exchange::SignUp: {
      if (!body) return {codeOnly(400)};
      const std::string member = textField(*body, "id");
      const std::string name = textField(*body, "name");
      // A missing "social_type" is refused too, since an empty optional is unequal to 0.
      if (member.empty() || name.empty() || intField(*body, "social_type") != 0) return {codeOnly(400)};
      if (const auto it = nicknames_.find(name); it != nicknames_.end() && it->second != member)
        return {{{"code", 200}, {"status", 1}}};
      // Frees the member's former nickname, so a sign-up leaves one name per member. It must come
      // before the assignment, or it would erase the new name as well.
      std::erase_if(nicknames_, [&](const auto& entry) { return entry.second == member; });
      nicknames_[name] = member;
      return {{{"code", 200}, {"status", 0}}};
    }
    case Exchange::Reward: {
      // "tourment", "reward", member id, tournament id
      if (seg.size() != 4) return {codeOnly(404)};
      const auto it = rewards_.find({seg[2], seg[3]});
      if (it == rewards_.end()) return {{{"code", 404}, {"message", "no reward"}}};
      Json reply = it->second;
      reply["code"] = 200;
      rewards_.erase(it);  // paid once
      return {reply};
    }
    case Exchange::Config: {
      if (seg.size() != 3) return {codeOnly(404)};
      TypeState* state = type(seg[2]);
      if (!state) return {codeOnly(404)};
      const TypeConfig& c = state->config;
      return {{{"code", 200},
               {"configs", {{"type", seg[2]}, {"fee", c.fee}, {"stage", c.stage}, {"answer_amount", c.answerAmount}}},
               {"rewards", c.rewards}}};
    }
    case Exchange::Leaderboard:
      // "tourment", member id, type word
      if (seg.size() != 3) return {codeOnly(404)};
      return leaderboard(seg[1], seg[2]);
    case Exchange::Play:
    case Exchange::BattleLog:
      // Neither exchange changes the tournament state; a test sees them through count() and
      // bodies().
      if (!body || textField(*body, "member_id").empty()) return {codeOnly(400)};
      return {codeOnly(200)};
    case Exchange::Result: {
      if (!body) return {codeOnly(400)};
      const std::string member = textField(*body, "member_id");
      const std::string id = textField(*body, "tourment_id");
      const auto time = intField(*body, "time");
      if (member.empty() || !time) return {codeOnly(400)};
      for (auto& [word, state] : types_) {
        // Rolling over before comparing ids means a result that arrives after its period ran out
        // finds no match and gets code 410.
        rollOver(state);
        if (idOf(state) != id) continue;
        auto [it, added] = state.best.try_emplace(member, *time);
        // Only an improvement counts: 120 followed by 95 stores 95, and a later 130 leaves it
        // there. The bonus is returned either way.
        if (!added) it->second = std::min(it->second, *time);
        return {{{"code", 200}, {"advance_bonus", state.config.advanceBonus}}};
      }
      return {{{"code", 410}, {"message", "tournament over"}}};
    }
  }
  return {codeOnly(500)};
}

StandInReply StandInTournamentServer::spoil(Exchange exchange, const Answer& answer) {
  const auto it = faults_.find(exchange);
  if (it == faults_.end()) return StandInReply{answer.status, answer.reply.dump()};
  // Copied because the erase below may destroy the stored fault. A count of 2 spoils two replies
  // and is then gone; a count of zero or less lasts until it is cleared or replaced.
  StandInFault fault = it->second;
  if (it->second.times > 0 && --it->second.times == 0) faults_.erase(it);
  return StandInReply{fault.status, fault.body(answer.reply), fault.notJson ? "text/html" : "application/json",
                      fault.delayMs, fault.drop};
}
