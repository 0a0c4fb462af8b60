#include "ScreensFixture.h"

#include <cstdlib>

#include "Enum/EnumLang.h"
#include "Enum/EnumSection.h"
#include "Enum/EnumURL.h"
#include "base/SectionAll.h"
#include "conf/ServerSettings.h"
#include "event/KVRGameEvent.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "orvenda/util/EventManager.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/device/Device.h"
#include "section/GameSections.h"
#include "support/ProcessState.h"

namespace {

const char* const kElsewhere[] = {EnumSection::SECTION_MENU, EnumSection::SECTION_BATTLE,
                                  EnumSection::SECTION_TOURNAMENT, EnumSection::SECTION_TOURNAMENT_BATTLE};
const char* const kAll[] = {EnumSection::SECTION_OPENING, EnumSection::SECTION_MENU,
                            EnumSection::SECTION_LOBBY, EnumSection::SECTION_BATTLE,
                            EnumSection::SECTION_TOURNAMENT, EnumSection::SECTION_TOURNAMENT_BATTLE};

}  // namespace

RecordingSection* RecordingSection::s_current = nullptr;

// The stage is read at construction, so the log keeps the value the section was opened with even
// if stage_quiz changes later.
RecordingSection::RecordingSection(std::string strName) : m_strName(std::move(strName)) {
  built().push_back(GameConfig::stage_quiz ? m_strName + " stage " + std::to_string(GameConfig::stage_quiz->nIndex())
                                           : m_strName);
  s_current = this;
}

void RecordingSection::fnRaise(const char* detail) {
  KVRGameEvent e(KVRGameEvent::GAME_EVENT, detail);
  dispatchEvent(e);
}

std::vector<std::string>& RecordingSection::built() {
  static std::vector<std::string> names;
  return names;
}

void ScreensFixture::SetUp() {
  ASSERT_EQ(rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0);
  rt::Analytics::install(analytics);
  rt::Audio::install(audio);
  device->m_language = EnumLang::EN;
  rt::Device::install(device);
  EventManager::instance().destroy();
  LocalSaver::instance().clear();
  ProcessState::reset();
  gameServer.serveGameServer();
  gameServer.script("POST", EnumURL::URL_USER_LOG(), StandInReply{200, "{\"result\":1}"});
  ::setenv(ServerSettings::PROMOTION_HOST_ENV, ("127.0.0.1:" + std::to_string(promotion.port())).c_str(), 1);
  ServerSettings::fnReload();
  GameSections::fnRegisterAll();
  for (const char* name : kElsewhere)
    SectionAll::fnRegisterSection(name, [name] { return std::make_shared<RecordingSection>(name); });
  RecordingSection::built().clear();
  RecordingSection::s_current = nullptr;
  KVRSoundHandler::fnGetInstance().m_bMute(false);
}

void ScreensFixture::TearDown() {
  fnQuit();
  for (const char* name : kAll) SectionAll::fnRegisterSection(name, nullptr);
  ::unsetenv(ServerSettings::PROMOTION_HOST_ENV);
  ServerSettings::fnReload();
  KVRMusicHandler::fnGetInstance().fnDestory();
  KVRSoundHandler::fnGetInstance().fnDestory();
  EventManager::instance().destroy();
  rt::Device::install(nullptr);
  rt::Analytics::install(nullptr);
  ProcessState::reset();
}

// The scale depends on height alone: 1920 gives 1.5, while 1280 x 1280 gives 1 and leaves the
// extra width to the horizontal offset in fnTapDesign.
void ScreensFixture::fnLaunch(int width, int height) {
  host.resize(width, height);
  m_nScale = height / 1280.0;
  app = std::make_shared<QuizCube>();
  host.stage().addChild(app);
  host.resize(width, height);
}

// Also runs from TearDown after a test has already quit, or when no app was launched, hence the
// null check. s_current is a plain pointer that owns nothing, so it is cleared once the app is
// released.
void ScreensFixture::fnQuit() {
  if (app && app->parent()) host.stage().removeChild(*app);
  app.reset();
  host.advance(0);
  RecordingSection::s_current = nullptr;
  KVRMusicHandler::fnGetInstance().fnDestory();
  ProcessState::reset();
}

// Counts plays since the recorder was last cleared; music is left out even if its name matches.
int ScreensFixture::played(const std::string& sound) const {
  int n = 0;
  for (const auto& p : audio->plays()) n += !p.music && p.sound == sound;
  return n;
}

std::vector<std::string> ScreensFixture::events() const {
  std::vector<std::string> out;
  for (const auto& h : analytics->m_hits)
    if (h.kind == rt::AnalyticsHit::Kind::Event) out.push_back(h.name + "|" + h.action);
  return out;
}

std::vector<std::string> ScreensFixture::userLogs() const {
  std::vector<std::string> out;
  for (const auto& r : gameServer.requests())
    if (r.method == "POST" && r.path == "/users/log") out.push_back(r.body);
  return out;
}
