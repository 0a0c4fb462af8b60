// The stand-in servers refuse a port that another server holds, rather than sharing it and splitting
// the requests (and, for the tournament server, its state) between the two.
#include <gtest/gtest.h>

#include <httplib.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "support/StandInServer.h"
#include "support/StandInTournamentServer.h"

namespace {

std::string bodyFrom(int port) {
  httplib::Client client("127.0.0.1", port);
  const auto res = client.Get("/who");
  return res ? res->body : "(no answer)";
}

TEST(StandInPort, SecondServerOnATakenPortIsRefusedAndTheFirstKeepsEveryRequest) {
  StandInServer first;
  ASSERT_GT(first.port(), 0);
  first.script("GET", "/who", StandInReply{200, "first", "text/plain"});
  StandInServer second(StandInServer::Security::Plain, first.port());
  EXPECT_LE(second.port(), 0);
  StandInTournamentServer tournament(first.port());
  EXPECT_LE(tournament.port(), 0);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bodyFrom(first.port()), "first");
  EXPECT_EQ(first.requests().size(), 4u);
}

TEST(StandInPort, PortIsFreeAgainAtOnceWhenItsServerStops) {
  int port = 0;
  {
    StandInServer first;
    port = first.port();
    first.script("GET", "/who", StandInReply{200, "first", "text/plain"});
    ASSERT_EQ(bodyFrom(port), "first");  // leaves the server's side of the connection waiting to close
  }
  StandInServer again(StandInServer::Security::Plain, port);
  EXPECT_EQ(again.port(), port);
}

TEST(StandInPort, ProgramOnATakenPortSaysSoAndExits) {
  StandInServer holder;
  ASSERT_GT(holder.port(), 0);
  // `timeout` ends a program that wrongly starts listening, so the test fails instead of hanging.
  const std::string command =
      std::string("timeout 10 '") + KV_STANDIN_PROGRAM + "' --port " + std::to_string(holder.port()) + " 2>&1";
  FILE* out = ::popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  std::string said;
  std::array<char, 256> chunk{};
  while (std::fgets(chunk.data(), chunk.size(), out)) said += chunk.data();
  const int status = ::pclose(out);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(said.find("cannot listen on 127.0.0.1:" + std::to_string(holder.port()) + ": the port is taken"),
            std::string::npos)
      << said;
  EXPECT_TRUE(holder.requests().empty());
}

}  // namespace
