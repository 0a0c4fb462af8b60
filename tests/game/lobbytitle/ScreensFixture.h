#pragma once
// The real game on a headless host: the document class with the game's own title screen and stage
// lobby in the host's table, and recording stand-ins under the names of the screens built elsewhere
// (mode board, stage screen, tournament), so a test can see where a tap led. The game server is a
// loopback stand-in that answers the user log; the promotion service refuses connections, so the
// cross-promotion view takes itself away at the latest when its time-out runs out on the hand clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameConfig.h"
#include "QuizCube.h"
#include "base/KVRSectionBase.h"
#include "runtime/analytics/RecordingAnalytics.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/device/DeviceDouble.h"
#include "runtime/display/Container.h"
#include "runtime/headless/HeadlessHost.h"
#include "support/StageDriver.h"
#include "support/StandInRefusedPort.h"
#include "support/StandInServer.h"
#include "support/TraceCapture.h"

// A screen of another part of the game: it notes its name and the current record when built, and
// asks for its default next or previous screen when told to.
class RecordingSection : public KVRSectionBase {
 public:
  explicit RecordingSection(std::string strName);
  void fnExit() override { removeChildren(); }
  void fnRaise(const char* detail);

  // "<name>" or "<name> stage <n>" for each section built, oldest first.
  static std::vector<std::string>& built();
  static RecordingSection* s_current;

 private:
  std::string m_strName;
};

class ScreensFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A new process: the document class put on a window of the size, which shows the title screen.
  // The store is kept, so a second call is the next launch of the same install.
  void fnLaunch(int width = 720, int height = 1280);
  // Ends the process as far as the game's state goes: the app leaves the stage, the process-wide
  // fields are back at their start values.
  void fnQuit();
  // Lets the first title screen settle: the splash (in a release build) is over and the
  // promotion view gone.
  void fnSettleTitle() { host.advance(5100); }
  // Taps at a point of the 720 x 1280 design, through the window's fitting.
  void fnTapDesign(double x, double y) { driver.tapDesign(x, y, m_nScale, GameConfig::object_adjuct_position_x); }

  // The first node of the class in the shown tree, or null.
  template <class T>
  T* fnFind() const {
    return fnFindIn<T>(*host.stagePtr());
  }
  template <class T>
  static T* fnFindIn(rt::Node& node) {
    if (auto* hit = dynamic_cast<T*>(&node)) return hit;
    if (auto* c = dynamic_cast<rt::Container*>(&node))
      for (const auto& child : c->children())
        if (auto* hit = fnFindIn<T>(*child)) return hit;
    return nullptr;
  }
  // Every node of the class under `node`, in tree order.
  template <class T>
  static void fnFindAll(rt::Node& node, std::vector<T*>& out) {
    if (auto* hit = dynamic_cast<T*>(&node)) out.push_back(hit);
    if (auto* c = dynamic_cast<rt::Container*>(&node))
      for (const auto& child : c->children()) fnFindAll<T>(*child, out);
  }

  int played(const std::string& sound) const;
  // The analytics events sent, "category|action".
  std::vector<std::string> events() const;
  // The user-log posts the stand-in game server received.
  std::vector<std::string> userLogs() const;

  rt::HeadlessHost host;
  StageDriver driver{host};
  TraceCapture traces;
  StandInServer gameServer;
  StandInRefusedPort promotion;
  std::shared_ptr<rt::RecordingAnalytics> analytics = std::make_shared<rt::RecordingAnalytics>(true);
  std::shared_ptr<rt::SilentAudio> audio = std::make_shared<rt::SilentAudio>();
  std::shared_ptr<rt::DeviceDouble> device = std::make_shared<rt::DeviceDouble>();
  std::shared_ptr<QuizCube> app;
  double m_nScale = 1;
};
