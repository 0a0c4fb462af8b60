// A stage played in a child process that is killed (SIGKILL) while its clock runs, then opened
// again in a fresh process on the same data folder: the cells with their digits, marks and hint,
// the time, the hint price, the coins and the pen colour come back as they were on screen, the time
// at most the one second that was running. This program holds only this case, so the parent never
// opens the store: each child opens it fresh.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "button/BtnMemo.h"
#include "button/BtnMemo2.h"
#include "button/BtnNoteUp.h"
#include "game/battle/BattleFixture.h"
#include "item/NumberMemoSmall.h"
#include "ui/GameNotePanel.h"

namespace {

constexpr int kMode = 3;
constexpr int kStage = 21;

// One session of the game in a process of its own, set up as the scenario tests are.
class Session : public BattleFixture {
 public:
  explicit Session(bool bKeepStore) { m_bKeepStore = bKeepStore; }
  void TestBody() override {}
  void begin() { SetUp(); }

  // Plays: coins, two digits, two marks, a hint, a pen colour; then the clock runs, one state line
  // per second, until the process is killed.
  [[noreturn]] void play(int fd) {
    begin();
    setCoins(1000);
    fnOpen(kMode, kStage);
    auto cells = blanks();
    if (cells.size() < 4) ::_exit(3);
    tapCell(*cells[0]);
    tapKey(solution(*cells[0]));
    tapCell(*cells[1]);
    tapKey(solution(*cells[1]) % 9 + 1);
    driver.tap(*nodesOf<BtnMemo>(*fnCurrent()).front());
    tapCell(*cells[2]);
    tapMemoKey(2);
    tapMemoKey(5);
    driver.tap(*nodesOf<BtnMemo2>(*fnCurrent()).front());
    tapCell(*cells[3]);
    tapHint();
    host.advance(300);
    tapHintYes();
    driver.tap(*nodesOf<BtnNoteUp>(*fnCurrent()).front());
    host.advance(300);
    tapNamedIn(*nodesOf<GameNotePanel>(*fnCurrent()).front(), "color4");
    for (;;) {
      host.advance(1000);
      const std::string line = state() + "\n";
      if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(4);
      ::usleep(20000);
    }
  }

  // Opens the stage again on what the store holds and reports what shows.
  std::string resume() {
    begin();
    fnOpen(kMode, kStage);
    return state();
  }

  // What the screen shows: every cell's value, selectability and marks in paint order, the clock,
  // the hint price, the coin total and the pen colour.
  std::string state() const {
    std::ostringstream out;
    out << "time=" << clockText() << " price=" << hintButton()->m_nHintCoint << " coins=" << coins()
        << " pen=" << nodesOf<GameNotePanel>(*fnCurrent()).front()->m_nColor << " cells=";
    for (const auto& cell : nodesOf<NumberCube>(*fnCurrent())) {
      out << cell->m_nCubeIndex << ":" << cell->m_nPlayerAns << (cell->m_bCanSelect ? "" : "L");
      for (const auto& memo : nodesOf<NumberMemoSmall>(*cell))
        for (int m : memo->fnGetValues()) out << "m" << m;
      out << ",";
    }
    return out.str();
  }
};

// The line's clock in seconds, and the line without it.
int seconds(const std::string& line) {
  const auto at = line.find("time=") + 5;
  return std::stoi(line.substr(at, 2)) * 60 + std::stoi(line.substr(at + 3, 2));
}
std::string withoutTime(const std::string& line) { return line.substr(line.find(' ')); }

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// Runs fn in a child process, which writes to the pipe whose reading end comes back in readFd.
template <class Fn>
void inChild(Fn fn, pid_t& pid, int& readFd) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return;
  pid = ::fork();
  if (pid == 0) {
    ::close(pipefd[0]);
    fn(pipefd[1]);
    ::_exit(0);
  }
  ::close(pipefd[1]);
  readFd = pipefd[0];
}

std::string readSome(int fd, std::size_t atLeastLines) {
  std::string text;
  char buffer[4096];
  while (lines(text).size() < atLeastLines) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

TEST(StageKill, NothingOnScreenASecondBeforeTheKillIsLost) {
  pid_t player = 0;
  int playerFd = -1;
  inChild([](int fd) { Session(false).play(fd); }, player, playerFd);
  ASSERT_GT(player, 0);
  std::string seen = readSome(playerFd, 5);
  ::kill(player, SIGKILL);
  int status = 0;
  ::waitpid(player, &status, 0);
  seen += readSome(playerFd, SIZE_MAX);  // lines written before the kill
  ::close(playerFd);
  ASSERT_TRUE(WIFSIGNALED(status));
  const auto written = lines(seen);
  ASSERT_GE(written.size(), 5u) << seen;
  const std::string last = written.back();
  EXPECT_NE(last.find("coins=950"), std::string::npos) << "the hint was bought: " << last;
  EXPECT_NE(last.find("pen=4"), std::string::npos) << last;
  EXPECT_NE(last.find("m2m5"), std::string::npos) << "the marks: " << last;

  pid_t restarted = 0;
  int restartedFd = -1;
  inChild(
      [](int fd) {
        const std::string line = Session(true).resume() + "\n";
        if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(4);
      },
      restarted, restartedFd);
  const std::string again = readSome(restartedFd, 1);
  ::close(restartedFd);
  ::waitpid(restarted, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const auto back = lines(again);
  ASSERT_EQ(back.size(), 1u) << again;
  EXPECT_EQ(withoutTime(back[0]), withoutTime(last));
  // The restarted clock shows its stored time: the last one seen, or the tick that was stored
  // before its line could be written.
  const int ahead = seconds(back[0]) - seconds(last);
  EXPECT_TRUE(ahead == 0 || ahead == 1) << back[0] << " after " << last;
  RecordProperty("restored", back[0]);
}

}  // namespace
