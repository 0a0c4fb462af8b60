// Each action that changes several stored values (a pass, the first-pass coins, a hint bought, a
// mode unlocked, a tournament Go, a tournament run's last pass, its result answered, the advance
// bonus paid, a tournament reward) is played in a child process that is ended at its N-th store
// commit, for every N the action reaches and one past it. The store is then opened
// again on the same data folder, and it must hold exactly the state before the action or exactly
// the state after it. This program holds only these cases, so the parent never opens the game's
// store: each child opens its own in a folder of its own.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "button/BtnTournamentGo.h"
#include "game/battle/BattleFixture.h"
#include "game/menu/MenuFixture.h"
#include "game/tournamentscreen/TournamentScreenFixture.h"
#include "game/tstage/TStageFixture.h"
#include "handler/TournamentAdvanceBonus.h"
#include "handler/TournamentPendingResults.h"
#include "lib/UniformRandom.h"
#include "runtime/store/KeyValueStore.h"
#include "ui/TournamentRewardPanel.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEndedAtCommit = 42;  // a child's exit status when its probe ended it

// Every row of the store file as "key type value" lines, in key order (read with a connection of
// its own, so it sees what is committed). A kept tournament result's period end is wall-clock time,
// which two children may take a second apart: it shows as a mark.
std::string dump(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, quote(value) FROM store ORDER BY key", -1, &st, nullptr) == SQLITE_OK) {
      while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < 3; ++c)
          out += std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, c))) + (c == 2 ? "\n" : " ");
    }
    sqlite3_finalize(st);
  }
  sqlite3_close(db);
  static const std::regex periodEnd(R"("period_end":-?[0-9]+)");
  return std::regex_replace(out, periodEnd, R"("period_end":*)");
}

fs::path storeFile() { return fs::path(std::getenv("QUIZCUBE_DATA_DIR")) / "LocalSave.sqlite"; }

void send(int fd, const std::string& text) {
  if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(4);
}

// A fixture played in a child: `begin` sets it up as a test case would.
template <class Fixture>
struct Session : Fixture {
  void TestBody() override {}
  void begin() { this->SetUp(); }
};

struct BattleSession : Session<BattleFixture> {
  // Opens the stage with every blank but the last filled and that one selected.
  void lastBlankOf(int mode, int index) {
    begin();
    setCoins(1000);
    fnOpen(mode, index);
    solve(1);
    tapCell(*blanks().back());
  }
  void enterLast() { tapKey(solution(*blanks().back())); }
  // A stage with blanks left, its first one selected and the hint question open.
  void hintAsked() {
    begin();
    setCoins(1000);
    fnOpen(3, 21);
    tapCell(*blanks().front());
    tapHint();
    host.advance(300);
  }
  void buyHint() { tapHintYes(); }
};

struct MenuSession : Session<MenuFixture> {
  // The mode board with the Hell mode's unlock offer open.
  void unlockOffered() {
    begin();
    setCoins(5000);
    fnShow();
    tapCell(21);
  }
  void buy() { driver.tap("btn_yes"); }
};

struct TournamentSession : Session<TournamentScreenFixture> {
  // Signed up, enough coins, and the bronze screen loaded.
  void loaded() {
    begin();
    fnSignedUp();
    fnSetCoins(1000);
    fnOpen();
    if (!fnWaitLoaded()) ::_exit(5);
  }
  void go() { driver.tap(*fnFind<BtnTournamentGo>()); }
  // A bronze run joined and played: its result is kept and posted, the answer not yet read.
  void resultPosted() {
    loaded();
    go();
    host.advance(100);
    fnLeave();
    if (!TournamentPendingResults::fnReport(95)) ::_exit(5);
  }
  // The code-200 answer is read: its advance bonus kept and the result no longer kept.
  void resultAnswered() {
    if (!fnReceived(Exchange::Result, 1) || !fnSettle()) ::_exit(6);
  }
  // The result answered with its advance bonus; the tournament screen is not yet built again.
  void bonusOwed() {
    resultPosted();
    resultAnswered();
  }
  // The advance bonus owed, and the result of a later run kept unsent (the connection dropped) while
  // its period ran out: the next build drops it.
  void bonusOwedAndEndedResultKept() {
    bonusOwed();
    server.setFault(Exchange::Result, {.drop = true});
    TournamentLeaderboardTime::left = 0;
    if (!TournamentPendingResults::fnReport(80) || !fnReceived(Exchange::Result, 2) || !fnSettle()) ::_exit(5);
  }
  // The tournament screen is built: it pays the advance bonus and drops the results of ended periods.
  void reopen() { fnOpen(); }
  // A bronze run played and its result reported, then the period ended: the next screen is owed
  // the reward of the tournament joined. The screen is opened and its reward request goes out.
  void rewardOwed() {
    bonusOwed();
    server.endPeriod("bronze");
    TournamentAdvanceBonus::fnTake();  // the result's advance bonus is another action
    fnOpen();
  }
  // The reward reply comes and is paid.
  void rewardPaid() {
    if (!fnPump([&] { return fnPartShown<TournamentRewardPanel>("txt_rank"); })) ::_exit(6);
  }
};

struct RunSession : Session<TStageFixture> {
  // A one-stage bronze run in play (the same stage drawn in every child), every blank but the last
  // filled and that one selected.
  void lastBlankOfRun() {
    begin();
    UniformRandom::fnReplace([] { return 0.0; });
    server.setConfig("bronze", {.stage = "1,0,0,0,0,0", .answerAmount = "0,0,0,0,0,0"});
    fnStart();
    fnLoad();
    fnGo();
    const auto cells = blanks();
    if (cells.empty()) ::_exit(5);
    for (std::size_t i = 0; i + 1 < cells.size(); ++i)
      if (!driver.tap(*cells[i]) || !tapKey(solution(*cells[i]))) ::_exit(5);
    if (!driver.tap(*cells.back())) ::_exit(5);
  }
  // The last digit passes the run's last stage: its result is kept before it is posted.
  void enterLast() {
    if (!tapKey(solution(*blanks().back()))) ::_exit(6);
  }
};

// One action: the child sets the game up in `prepare`, then `act` is the action under test.
struct Action {
  const char* name;
  std::function<void(int fd, int endAt)> run;
};

void PrintTo(const Action& a, std::ostream* os) { *os << a.name; }

// In the child: prepares, reports the store as it stands, arms the probe to end the process at
// commit `endAt` (0: never), acts, and reports the commits made and the store after the action.
template <class S>
Action action(const char* name, void (*prepare)(S&), void (*act)(S&)) {
  return {name, [prepare, act](int fd, int endAt) {
            S session;
            prepare(session);
            send(fd, "before\n" + dump(storeFile()) + "end\n");
            int commits = 0;
            rt::KeyValueStore::setProbe([&](rt::KeyValueStore::Probe p) {
              if (p == rt::KeyValueStore::Probe::Commit && ++commits == endAt) ::_exit(kEndedAtCommit);
            });
            act(session);
            rt::KeyValueStore::setProbe(nullptr);
            send(fd, "commits " + std::to_string(commits) + "\nafter\n" + dump(storeFile()) + "end\n");
            ::_exit(0);  // as a kill right after the action would
          }};
}

const std::vector<Action>& actions() {
  static const std::vector<Action> all = {
      // Easy stage 3 pays nothing: the time, cells and hint price reset and the record raised.
      action<BattleSession>(
          "Pass", [](BattleSession& s) { s.lastBlankOf(1, 3); }, [](BattleSession& s) { s.enterLast(); }),
      // Hard stage 5 pays 25 coins on its first pass, with its "earned_coin_" key.
      action<BattleSession>(
          "FirstPassCoins", [](BattleSession& s) { s.lastBlankOf(3, 5); }, [](BattleSession& s) { s.enterLast(); }),
      // A hint on a stage with blanks left: coins, the next price and the hinted cell.
      action<BattleSession>(
          "HintPurchase", [](BattleSession& s) { s.hintAsked(); }, [](BattleSession& s) { s.buyHint(); }),
      // The Hell mode bought: coins and its unlock key.
      action<MenuSession>(
          "Unlock", [](MenuSession& s) { s.unlockOffered(); }, [](MenuSession& s) { s.buy(); }),
      // Go: the fee and the tournament joined.
      action<TournamentSession>(
          "TournamentGo", [](TournamentSession& s) { s.loaded(); }, [](TournamentSession& s) { s.go(); }),
      // The run's last pass: the result kept (and the rate offer's first note).
      action<RunSession>(
          "TournamentLastPass", [](RunSession& s) { s.lastBlankOfRun(); }, [](RunSession& s) { s.enterLast(); }),
      // The result's code-200 answer: its advance bonus kept and the result no longer kept.
      action<TournamentSession>(
          "TournamentResultAnswered", [](TournamentSession& s) { s.resultPosted(); },
          [](TournamentSession& s) { s.resultAnswered(); }),
      // The tournament screen's build: the advance bonus paid and no longer kept, an ended period's
      // result dropped.
      action<TournamentSession>(
          "AdvanceBonusPaid", [](TournamentSession& s) { s.bonusOwedAndEndedResultKept(); },
          [](TournamentSession& s) { s.reopen(); }),
      // The reward reply: its coins and its points.
      action<TournamentSession>(
          "TournamentReward", [](TournamentSession& s) { s.rewardOwed(); },
          [](TournamentSession& s) { s.rewardPaid(); }),
  };
  return all;
}

// The blocks a child reported: "before", "after" (dumps) and "commits".
struct Report {
  std::string before, after;
  int commits = -1;
  int status = -1;
};

Report parse(const std::string& text, int status) {
  Report r;
  r.status = status;
  std::istringstream in(text);
  std::string* into = nullptr;
  for (std::string line; std::getline(in, line);) {
    if (line == "before") {
      into = &r.before;
    } else if (line == "after") {
      into = &r.after;
    } else if (line == "end") {
      into = nullptr;
    } else if (line.rfind("commits ", 0) == 0 && !into) {
      r.commits = std::stoi(line.substr(8));
    } else if (into) {
      *into += line + "\n";
    }
  }
  return r;
}

// Runs the action in a child on `folder`, ended at commit endAt (0: never).
Report runChild(const Action& a, const fs::path& folder, int endAt) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipefd[0]);
    ::setenv("QUIZCUBE_DATA_DIR", folder.c_str(), 1);
    a.run(pipefd[1], endAt);
    ::_exit(3);
  }
  ::close(pipefd[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipefd[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  ::close(pipefd[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return parse(text, WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

class ActionKill : public ::testing::TestWithParam<Action> {
 protected:
  fs::path folder(const std::string& run) const {
    return fs::path(std::getenv("QUIZCUBE_DATA_DIR")) / (std::string(GetParam().name) + "-" + run);
  }
};

TEST_P(ActionKill, LeavesTheStoreWhollyBeforeOrWhollyAfter) {
  const Action& a = GetParam();
  const Report whole = runChild(a, folder("whole"), 0);
  ASSERT_EQ(whole.status, 0);
  ASSERT_FALSE(whole.before.empty());
  ASSERT_NE(whole.after, whole.before) << "the action changes the store";
  EXPECT_EQ(whole.commits, 1) << "one action, one commit";
  ASSERT_GE(whole.commits, 1);
  RecordProperty("commits", whole.commits);

  for (int n = 1; n <= whole.commits + 1; ++n) {
    SCOPED_TRACE("ended at commit " + std::to_string(n));
    const fs::path at = folder(std::to_string(n));
    const Report ended = runChild(a, at, n);
    ASSERT_EQ(ended.status, n <= whole.commits ? kEndedAtCommit : 0);
    ASSERT_EQ(ended.before, whole.before) << "the same state before the action in every run";
    // The game starts again on the folder: its store opens (replaying the log), finds nothing
    // damaged, and holds one of the two states.
    { rt::KeyValueStore reopened(at / "LocalSave.sqlite"); }
    for (const auto& e : fs::directory_iterator(at))
      EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos) << e.path();
    const std::string found = dump(at / "LocalSave.sqlite");
    EXPECT_TRUE(found == whole.before || found == whole.after) << "found:\n"
                                                                << found << "before:\n"
                                                                << whole.before << "after:\n"
                                                                << whole.after;
  }
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionKill, ::testing::ValuesIn(actions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
