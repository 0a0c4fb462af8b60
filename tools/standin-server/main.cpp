// Runs the stand-in game server on 127.0.0.1 until interrupted (Ctrl-C), for playing the tournament
// on the desktop: point the game's server address setting at http://127.0.0.1:6868.
//   standin-server [--port 6868] [--period SECONDS] [--players N]
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "support/StandInTournamentServer.h"

int main(int argc, char** argv) {
  int port = 6868;
  int period = 3600;
  int players = 12;
  CLI::App app{"The stand-in game server: every tournament exchange, with its state in memory."};
  app.add_option("--port", port, "port on 127.0.0.1")->check(CLI::Range(1, 65535));
  app.add_option("--period", period, "length of a tournament period in seconds; its rewards are granted when it ends")
      ->check(CLI::Range(10, 7 * 24 * 3600));
  app.add_option("--players", players, "other players on each leaderboard")->check(CLI::Range(0, 1000));
  CLI11_PARSE(app, argc, argv);

  // The server's threads inherit the blocked signals, so only sigwait below takes them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  StandInTournamentServer server(port, period);
  if (server.port() <= 0) {
    std::fprintf(stderr,
                 "standin-server: cannot listen on 127.0.0.1:%d: the port is taken (another server, perhaps another "
                 "stand-in, holds it) or not allowed; stop that one or choose another with --port\n",
                 port);
    return 1;
  }
  for (const char* word : {"bronze", "sliver", "gold"}) server.seedPlayers(word, players);
  std::printf("stand-in game server on http://127.0.0.1:%d (periods of %d s); Ctrl-C stops it\n", port, period);
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop, &signal);
  return 0;
}
