#pragma once
// The app's shell on a headless host: the document class on the stage, small test sections in the
// host's table, a recording analytics client and sound output, the clips of the source tree, and
// the fitting state back at its start values. Each section writes what happens to it in a journal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameConfig.h"
#include "QuizCube.h"
#include "base/KVRSectionBase.h"
#include "base/SectionAll.h"
#include "event/KVRGameEvent.h"
#include "runtime/analytics/RecordingAnalytics.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/headless/HeadlessHost.h"
#include "support/StageDriver.h"
#include "support/TraceCapture.h"

// What the test sections did, oldest first: "<name>#<n> built", "... exit", "... freed", ...
std::vector<std::string>& journal();

// A section that journals its life and hooks and raises section-flow events on demand. Its face is a
// tappable square named "face"; a tap raises `onTap` (a next request unless set otherwise).
class TestSection : public KVRSectionBase {
 public:
  explicit TestSection(std::string strKind);
  ~TestSection() override;

  void fnResize() override;
  void fnExit() override;
  void fnActiveApplication() override;
  void fnDeactiveApplication() override;

  // Raises "GAME_EVENT" with the detail (and the argument, when not empty) on itself, then journals
  // that the raising call has returned.
  void fnRaise(const std::string& detail, const std::string& argument = "");

  const std::string m_strId;    // kind and instance number, "menu#3"
  std::string m_strTapDetail = KVRGameEvent::GAME_NEXT_SECTION_EVENT;
  std::string m_strTapArgument;
  std::string m_strLanguageAtBuild;
  double m_nOffsetAtBuild = 0;
  int m_nResizes = 0;

  // The newest section built; journal lines name it by m_strId.
  static TestSection* s_newest;

 private:
  void fnOnTap(rt::Event& event);
};

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Puts the document class on the stage (start-up runs) and reports the stage's size once.
  void fnStart();
  // Registers a test section under each of the six names, the kind being the name in lower case.
  static void fnRegisterAll();
  // Registers a test section of `kind` under `name`.
  static void fnRegister(const std::string& name, const std::string& kind);
  // The screen views sent so far.
  std::vector<std::string> screenViews() const;
  bool hasQuitEvent() const;
  // The quit dialog, when it is on the stage and visible.
  bool dialogShown() const;
  std::shared_ptr<rt::Node> dialog() const;

  rt::HeadlessHost host_{720, 1280};
  StageDriver driver_{host_};
  TraceCapture traces_;
  std::shared_ptr<rt::RecordingAnalytics> analytics_ = std::make_shared<rt::RecordingAnalytics>(true);
  std::shared_ptr<rt::SilentAudio> audio_ = std::make_shared<rt::SilentAudio>();
  std::shared_ptr<QuizCube> app_;
};
