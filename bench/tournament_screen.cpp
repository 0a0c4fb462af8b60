// The tournament screen: its build to the first painted frame (nickname stored, its first requests
// going out to the loopback stand-in server), a leaderboard fill of ten rows and the own row from
// filled caches, and the leaderboard of a server that sends names of 8,000 characters built and
// painted.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Enum/EnumLocalSave.h"
#include "GameConfig.h"
#include "handler/TournamentLeaderboardHandler.h"
#include "handler/TournamentSettingHandler.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/display/Stage.h"
#include "runtime/net/HttpClient.h"
#include "runtime/render/Painter.h"
#include "section/SectionTournament.h"
#include "support/ManualTime.h"
#include "support/StandInPump.h"
#include "support/StandInTournamentServer.h"
#include "support/TempFolder.h"
#include "ui/TournamentLeaderboard.h"

namespace {

// The store in a folder of its own, removed afterwards; a member signed up; the game's servers
// point at the stand-in.
class ScreenSetup {
  // First, so that everything after it keeps its store there.
  TempFolder folder_{TempFolder::Use::DataFolder};

 public:
  ScreenSetup() {
    rt::Audio::install(std::make_shared<rt::SilentAudio>());
    server.serveGameServer();
    server.seedPlayers("bronze", 12);
    GameConfig::UUID = "0123456789ABCDEF";
    LocalSaver::instance().save(EnumLocalSave::NICKNAME, "Me");
  }
  // Runs after the game's singletons have gone (each run waits for its requests to end).
  ~ScreenSetup() {
  }
  bool ok() const { return folder_.ok() && server.port() > 0; }

  ManualTime time;
  StandInTournamentServer server;
};

ScreenSetup& setup() {
  static ScreenSetup s;
  return s;
}

// Built, added, fitted and painted at 720 x 1280, then left as the host leaves it.
void BM_BuildTournamentScreenToFirstFrame(benchmark::State& state) {
  if (!setup().ok()) return state.SkipWithError("no store folder or no stand-in server");
  auto stage = std::make_shared<rt::Stage>(720, 1280);
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 720, 1280);
  for (auto _ : state) {
    GameConfig::stage_mode = 0;
    auto screen = std::make_shared<SectionTournament>();
    stage->addChild(screen);
    screen->fnResize();
    benchmark::DoNotOptimize(painter.paint(*stage, surface));
    state.PauseTiming();
    screen->fnExit();
    stage->removeChild(*screen);
    screen.reset();
    StandInPump::until([] { return rt::HttpClient::instance().inFlight() == 0; });
    state.ResumeTiming();
  }
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_BuildTournamentScreenToFirstFrame)->Unit(benchmark::kMillisecond);

// Ten rows and the own row made and filled from the caches of the selected type.
void BM_FillLeaderboard(benchmark::State& state) {
  if (!setup().ok()) return state.SkipWithError("no store folder or no stand-in server");
  nlohmann::json rows = nlohmann::json::array();
  for (int i = 0; i < 12; ++i) rows.push_back({{"nickname", "Player" + std::to_string(i)}, {"time", 60 + 7 * i}});
  const nlohmann::json board = {{"code", 200}, {"id", "1001"}, {"rows", rows},
                                {"self", {{"rank", 7}, {"nickname", "Me"}, {"time", 101}}}, {"left", 3600}};
  const nlohmann::json config = {
      {"code", 200},
      {"configs", {{"type", "bronze"}, {"fee", 100}, {"stage", "3,2,0,0,0,0"}, {"answer_amount", "1,2,2,3,3,4"}}},
      {"rewards", nlohmann::json::array({{{"rank", 1}, {"score", 100}, {"bonus", 1000}},
                                         {{"rank", 2}, {"score", 80}, {"bonus", 600}},
                                         {{"rank", 3}, {"score", 60}, {"bonus", 400}},
                                         {{"rank", 10}, {"score", 30}, {"bonus", 200}},
                                         {{"rank", 50}, {"score", 10}, {"bonus", 50}}})}};
  GameConfig::stage_mode = 101;
  auto view = std::make_shared<TournamentLeaderboard>();
  TournamentSettingHandler::m_haspTournamentData.put(101, TournamentSettingData::fnFromReply(config));
  TournamentLeaderboardHandler::m_hashLeaderBoardData.put(101, TournamentLeaderboardData::fnFromReply(board));
  for (auto _ : state) view->fnInitData();
  view->fnDestory();
  TournamentSettingHandler::m_haspTournamentData.clear();
  TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
}
BENCHMARK(BM_FillLeaderboard)->Unit(benchmark::kMicrosecond);

// Ten rows and the own row of 8,000-character names, made, filled and painted at 720 x 1280. The
// names are new at every run, so no layout of an earlier run serves.
void BM_LeaderboardOfLongNamesToFirstFrame(benchmark::State& state) {
  if (!setup().ok()) return state.SkipWithError("no store folder or no stand-in server");
  const nlohmann::json config = {
      {"code", 200},
      {"configs", {{"type", "bronze"}, {"fee", 100}, {"stage", "3,2,0,0,0,0"}, {"answer_amount", "1,2,2,3,3,4"}}},
      {"rewards", nlohmann::json::array({{{"rank", 1}, {"score", 100}, {"bonus", 1000}}})}};
  auto stage = std::make_shared<rt::Stage>(720, 1280);
  rt::Painter painter;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 720, 1280);
  GameConfig::stage_mode = 101;
  TournamentSettingHandler::m_haspTournamentData.put(101, TournamentSettingData::fnFromReply(config));
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto name = [&](int row) {
      std::string s = std::to_string(run) + "/" + std::to_string(row) + " ";
      while (s.size() < 8000) s += row % 2 ? "Wolfgang " : "ii ll ";
      return s.substr(0, 8000);
    };
    nlohmann::json rows = nlohmann::json::array();
    for (int i = 0; i < 10; ++i) rows.push_back({{"nickname", name(i)}, {"time", 60 + 7 * i}});
    const nlohmann::json board = {{"code", 200}, {"id", "1001"}, {"rows", rows},
                                  {"self", {{"rank", 7}, {"nickname", name(10)}, {"time", 101}}}, {"left", 3600}};
    TournamentLeaderboardHandler::m_hashLeaderBoardData.put(101, TournamentLeaderboardData::fnFromReply(board));
    ++run;
    state.ResumeTiming();
    auto view = std::make_shared<TournamentLeaderboard>();
    stage->addChild(view);
    benchmark::DoNotOptimize(painter.paint(*stage, surface));
    state.PauseTiming();
    view->fnDestory();
    stage->removeChild(*view);
    state.ResumeTiming();
  }
  cairo_surface_destroy(surface);
  TournamentSettingHandler::m_haspTournamentData.clear();
  TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
}
BENCHMARK(BM_LeaderboardOfLongNamesToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
