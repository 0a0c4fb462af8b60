/*
 * Sets up the app's shell for a test and records what its sections do. SetUp installs the
 * recording clients and puts the shared state back, a test registers section factories by name and
 * then calls fnStart, and each TestSection built from them writes its steps into one journal that
 * the test compares. Factories must be registered before fnStart, because entering the stage
 * already builds the first section.
 */
#include "ShellFixture.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "Enum/EnumSection.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/device/Device.h"
#include "runtime/display/Shape.h"
#include "runtime/input/PointerEvent.h"

std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

TestSection* TestSection::s_newest = nullptr;

namespace {
std::map<std::string, int>& fnCounts() {
  static std::map<std::string, int> counts;
  return counts;
}

// The count starts at 0 for a new kind and is raised before use, so two "menu" sections become
// "menu#1" and "menu#2" while "lobby" still starts at 1.
std::string fnNextId(const std::string& kind) { return kind + "#" + std::to_string(++fnCounts()[kind]); }

const char* const kNames[] = {EnumSection::SECTION_OPENING, EnumSection::SECTION_MENU,
                              EnumSection::SECTION_LOBBY, EnumSection::SECTION_BATTLE,
                              EnumSection::SECTION_TOURNAMENT, EnumSection::SECTION_TOURNAMENT_BATTLE};
}  // namespace

TestSection::TestSection(std::string strKind) : m_strId(fnNextId(strKind)) {
  // Copied during construction so a test can tell what was set before the section was built:
  // StartUpTest finds "en" here although the device reports "zh-TW".
  m_strLanguageAtBuild = GameConfig::device_Language;
  m_nOffsetAtBuild = GameConfig::object_adjuct_position_x;
  auto square = std::make_shared<rt::Shape>();
  square->add(rt::DrawCommand::rect({200, 500, 200, 200}).filled(rt::Paint{0x3366AA}));
  auto face = std::make_shared<rt::Container>();  // shapes take no pointer input of their own
  face->setName("face");
  face->addChild(square);
  face->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &TestSection::fnOnTap));
  addChild(face);
  s_newest = this;
  journal().push_back(m_strId + " built");
}

TestSection::~TestSection() {
  // A replacement may be built before the old section is freed; the check keeps the pointer on the
  // newer one.
  if (s_newest == this) s_newest = nullptr;
  journal().push_back(m_strId + " freed");
}

void TestSection::fnResize() {
  ++m_nResizes;
  journal().push_back(m_strId + " resize");
}

void TestSection::fnExit() {
  removeChildren();
  journal().push_back(m_strId + " exit");
}

void TestSection::fnActiveApplication() { journal().push_back(m_strId + " active"); }

void TestSection::fnDeactiveApplication() { journal().push_back(m_strId + " deactive"); }

void TestSection::fnRaise(const std::string& detail, const std::string& argument) {
  KVRGameEvent e(KVRGameEvent::GAME_EVENT, detail);
  if (!argument.empty()) e.m_eventArgs = argument;
  dispatchEvent(e);
  // Written after the dispatch, so lines journaled by listeners come first. The section must
  // outlive the dispatch, as m_strId is read here.
  journal().push_back(m_strId + " raise returned");
}

void TestSection::fnOnTap(rt::Event&) { fnRaise(m_strTapDetail, m_strTapArgument); }

void ShellFixture::SetUp() {
  ASSERT_EQ(rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0);
  rt::Analytics::install(analytics_);
  rt::Audio::install(audio_);
  rt::Device::install(nullptr);
  GameConfig::stage_scale_ratio = 1;
  GameConfig::stage_displacement_x = 0;
  GameConfig::object_adjuct_position_x = 0;
  GameConfig::stage_displacement_y = 0;
  GameConfig::object_adjuct_position_y = 0;
  GameConfig::device_Language = "en";
  // The table is static and outlives a fixture, so every name is overwritten before each test.
  for (const char* name : kNames) SectionAll::fnRegisterSection(name, nullptr);
  journal().clear();
  // Numbering restarts per test, which lets tests expect exact ids such as "title#1".
  fnCounts().clear();
}

void ShellFixture::TearDown() {
  // app_ is null when a test never started the shell, and has no parent when the test took it off
  // the stage.
  if (app_ && app_->parent()) host_.stage().removeChild(*app_);
  app_.reset();
  host_.advance(0);
  for (const char* name : kNames) SectionAll::fnRegisterSection(name, nullptr);
  KVRMusicHandler::fnGetInstance().fnDestory();
  KVRSoundHandler::fnGetInstance().fnDestory();
  rt::Analytics::install(nullptr);
  rt::Device::install(nullptr);
  // Cleared last because sections released during teardown still add "freed" lines.
  journal().clear();
}

void ShellFixture::fnStart() {
  app_ = std::make_shared<QuizCube>();
  host_.stage().addChild(app_);
  host_.resize(host_.stage().stageWidth(), host_.stage().stageHeight());
}

void ShellFixture::fnRegister(const std::string& name, const std::string& kind) {
  // The kind is captured by value since the factory runs after this call has returned.
  SectionAll::fnRegisterSection(name, [kind] { return std::make_shared<TestSection>(kind); });
}

void ShellFixture::fnRegisterAll() {
  for (const char* name : kNames) {
    std::string kind = std::string(name).substr(std::string("SECTION_").size());
    // Taking unsigned char keeps negative char values away from tolower, where they are undefined.
    std::transform(kind.begin(), kind.end(), kind.begin(), [](unsigned char c) { return std::tolower(c); });
    fnRegister(name, kind);
  }
}

std::vector<std::string> ShellFixture::screenViews() const {
  std::vector<std::string> views;
  for (const auto& hit : analytics_->m_hits)
    if (hit.kind == rt::AnalyticsHit::Kind::ScreenView) views.push_back(hit.name);
  return views;
}

bool ShellFixture::hasQuitEvent() const {
  return std::any_of(analytics_->m_hits.begin(), analytics_->m_hits.end(), [](const rt::AnalyticsHit& hit) {
    return hit.kind == rt::AnalyticsHit::Kind::Event && hit.name == "App" && hit.action == "Quit";
  });
}

// The yes button stands for the whole dialog; the result is null when none is found.
std::shared_ptr<rt::Node> ShellFixture::dialog() const { return driver_.find("btn_yes"); }

bool ShellFixture::dialogShown() const {
  auto yes = dialog();
  return yes && StageDriver::isShown(*yes);
}
