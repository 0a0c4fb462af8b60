#include "FittingFixture.h"

#include <cstdlib>

#include "Enum/EnumLocalSave.h"
#include "Enum/EnumSection.h"
#include "base/SectionAll.h"
#include "button/BtnBack.h"
#include "button/BtnEasy.h"
#include "button/BtnStageCube.h"
#include "button/BtnTournament.h"
#include "button/BtnTournamentGo.h"
#include "conf/ServerSettings.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "handler/TournamentLeaderboardHandler.h"
#include "handler/TournamentSettingHandler.h"
#include "orvenda/util/EventManager.h"
#include "runtime/net/HttpClient.h"
#include "section/GameSections.h"
#include "section/SectionBattle.h"
#include "section/SectionLobby.h"
#include "section/SectionMenu.h"
#include "section/SectionOpening.h"
#include "section/SectionTournament.h"
#include "section/SectionTournamentBattle.h"
#include "support/ProcessState.h"
#include "support/StandInPump.h"

void FittingFixture::SetUp() {
  PanelsFixture::SetUp();
  EventManager::instance().destroy();
  ProcessState::reset();
  server.serveGameServer();
  server.seedPlayers("bronze", 12);
  ::setenv(ServerSettings::PROMOTION_HOST_ENV, ("127.0.0.1:" + std::to_string(promotion.port())).c_str(), 1);
  // Has to follow the setenv, so that the settings take up the refusing port before a launch uses
  // them.
  ServerSettings::fnReload();
  GameSections::fnRegisterAll();
  // The member id of an earlier launch: no how-to-play panel comes up on the first stage.
  LocalSaver::instance().save(EnumLocalSave::UUID, std::string(kMember));
  LocalSaver::instance().save(EnumLocalSave::NICKNAME, std::string(kNickname));
  // The server holds the nickname under the same member id as the local store, so the two agree on
  // its owner.
  server.takeNickname(kNickname, kMember);
}

void FittingFixture::TearDown() {
  fnQuit();
  // The app is gone by now; waiting for open requests keeps a late reply from reaching the next
  // test.
  StandInPump::until([] { return rt::HttpClient::instance().inFlight() == 0; });
  for (const char* name : {EnumSection::SECTION_OPENING, EnumSection::SECTION_MENU, EnumSection::SECTION_LOBBY,
                           EnumSection::SECTION_BATTLE, EnumSection::SECTION_TOURNAMENT,
                           EnumSection::SECTION_TOURNAMENT_BATTLE})
    SectionAll::fnRegisterSection(name, nullptr);
  ::unsetenv(ServerSettings::PROMOTION_HOST_ENV);
  // Follows the unsetenv, so this test's port does not stay in the settings.
  ServerSettings::fnReload();
  KVRMusicHandler::fnGetInstance().fnDestory();
  KVRSoundHandler::fnGetInstance().fnDestory();
  EventManager::instance().destroy();
  ProcessState::reset();
  PanelsFixture::TearDown();
}

void FittingFixture::fnLaunch(const WindowShape& shape, bool bSettle) {
  m_shape = shape;
  // The same coin total at every launch, enough for an unlock's price and a tournament's fee.
  LocalSaver::instance().save(EnumLocalSave::COIN_RECORD, std::int64_t{1250});
  // Sized before the app is built, so that its constructor meets the new window, and again once it
  // is on the stage, so that the attached tree goes through a resize too.
  host.resize(shape.width, shape.height);
  app = std::make_shared<QuizCube>();
  host.stage().addChild(app);
  host.resize(shape.width, shape.height);
  // An unsettled launch returns here with the promotion request possibly still open.
  if (!bSettle) return;
  // The promotion request is refused at once; the splash (release builds) is over after 5 s.
  fnWait([] { return rt::HttpClient::instance().inFlight() == 0; });
  host.advance(5100);
}

// May be called with no app running, as TearDown does after a test that has quit already. The
// local store is left alone.
void FittingFixture::fnQuit() {
  if (app && app->parent()) host.stage().removeChild(*app);
  app.reset();
  host.advance(0);
  // These maps are static and would otherwise carry one launch's tournament data into the next.
  TournamentSettingHandler::m_haspTournamentData.clear();
  TournamentLeaderboardHandler::m_hashLeaderBoardData.clear();
  KVRMusicHandler::fnGetInstance().fnDestory();
  ProcessState::reset();
}

::testing::AssertionResult FittingFixture::fnWhole(const rt::Node* node) const {
  if (!node) return ::testing::AssertionFailure() << "missing";
  if (!StageDriver::isShown(*node)) return ::testing::AssertionFailure() << "not shown";
  // Measured in the stage's coordinates, to compare with the window's size. On a 720 wide window a
  // right edge at 720.4 passes and one at 720.6 fails.
  const rt::Rect b = node->getBounds(host.stagePtr().get());
  constexpr double kSlack = 0.5;
  if (b.x < -kSlack || b.y < -kSlack || b.right() > m_shape.width + kSlack || b.bottom() > m_shape.height + kSlack)
    return ::testing::AssertionFailure() << "cut by the window's edges: " << b.x << "," << b.y << " to " << b.right()
                                         << "," << b.bottom() << " on " << m_shape.name();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult FittingFixture::fnTapWhole(const rt::Node* node) {
  // A null or cut node returns its own reason here, before a tap is tried.
  auto whole = fnWhole(node);
  if (!whole) return whole;
  if (!driver.tap(*node)) return ::testing::AssertionFailure() << "a tap does not reach it";
  return ::testing::AssertionSuccess();
}

bool FittingFixture::fnWait(const std::function<bool()>& done) { return StandInPump::until(done, 6000); }

bool FittingFixture::fnTitleToMenu() {
  auto* title = fnSection<SectionOpening>();
  auto play = title ? StageDriver::find(*title, "btn_play") : nullptr;
  // The section is checked straight after the tap, with no time advanced between.
  return play && fnTapWhole(play.get()) && fnSection<SectionMenu>();
}

bool FittingFixture::fnMenuToLobby() {
  auto easy = fnShown<BtnEasy>();
  return easy && fnTapWhole(easy.get()) && fnSection<SectionLobby>();
}

bool FittingFixture::fnLobbyToBattle() {
  for (const auto& cube : fnAll<BtnStageCube>()) {
    // The list also holds cubes that are not shown, so stage 1 is picked by its number; being
    // whole is tested by the tap.
    if (cube->m_nNumber != 1) continue;
    if (!fnTapWhole(cube.get()) || !fnSection<SectionBattle>()) return false;
    host.advance(kRevealMs);
    return true;
  }
  return false;
}

// Tells that the tap landed, not where it led: back may change the section or open a panel, so
// callers check that themselves.
bool FittingFixture::fnBack() {
  auto back = fnShown<BtnBack>();
  return back && fnTapWhole(back.get());
}

bool FittingFixture::fnMenuToTournament() {
  auto cube = fnShown<BtnTournament>();
  if (!cube || !fnTapWhole(cube.get()) || !fnSection<SectionTournament>()) return false;
  // Loaded once the leaderboard step has dropped the loading mask and Go takes taps again.
  return fnWait([&] {
    auto go = fnShown<BtnTournamentGo>();
    // No open request is not enough, as that also holds before the first one is sent; a
    // leaderboard exchange must have been counted too.
    return go && go->mouseEnabled() && server.count(StandInTournamentServer::Exchange::Leaderboard) > 0 &&
           rt::HttpClient::instance().inFlight() == 0;
  });
}

bool FittingFixture::fnTournamentToRun() {
  auto go = fnShown<BtnTournamentGo>();
  if (!go || !fnTapWhole(go.get())) return false;
  // Without this wait the tournament screen would still be the current section and the next check
  // would fail.
  host.advance(200);  // the Go delay, then the run is drawn and handed over
  if (!fnSection<SectionTournamentBattle>()) return false;
  host.advance(kRevealMs);
  return true;
}
