#pragma once
// What the shared panels touch, reset before each case: a headless 720 x 1280 host (its clock is
// the scheduler's), the game's clips, an empty store, a recording sound output and analytics
// client, a device double (a desktop unless a case makes it a phone) and the two video clients'
// doubles behind their wrappers. Panels go on the stage as a screen would put them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Enum/EnumLang.h"
#include "Enum/EnumLocalSave.h"
#include "GameConfig.h"
#include "event/QXEvent.h"
#include "game/boards/BoardsFixture.h"
#include "orvenda/util/AdmobController.h"
#include "orvenda/util/LocalSaver.h"
#include "orvenda/util/Rating.h"
#include "orvenda/util/VungleHandler.h"
#include "runtime/ads/IncentivizedVideoDouble.h"
#include "runtime/ads/RewardedVideoDouble.h"
#include "runtime/analytics/Analytics.h"
#include "runtime/analytics/RecordingAnalytics.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/device/DeviceDouble.h"
#include "runtime/display/Stage.h"
#include "runtime/headless/HeadlessHost.h"
#include "support/StageDriver.h"
#include "support/TraceCapture.h"

// Plays the section host's part in the life cycle: each activation of the app reaches `fn`.
// (Board events are heard with BoardEvents of the boards' fixture.)
class ActivationForwarder : public rt::Owner {
 public:
  ActivationForwarder(rt::Stage& stage, std::function<void()> fn) : m_fn(std::move(fn)) {
    stage.addEventListener(rt::Stage::kActivate, rt::Handler<rt::Event&>(this, &ActivationForwarder::onActivate));
  }

 private:
  void onActivate(rt::Event&) { m_fn(); }
  std::function<void()> m_fn;
};

class PanelsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0);
    rt::Audio::install(audio);
    rt::Analytics::install(analytics);
    rt::Device::install(device);
    rt::RewardedVideoClient::install(admobClient);
    AdmobController::instance().init("unit-a", "unit-b");
    rt::IncentivizedVideoClient::installFactory(
        [this](const std::vector<std::string>&) -> std::shared_ptr<rt::IncentivizedVideoClient> { return vungleClient; });
    VungleHandler::instance().init({GameConfig::APP_ID});
    if (!m_bKeepStore) LocalSaver::instance().clear();
    GameConfig::device_Language = EnumLang::EN;
    GameConfig::object_adjuct_position_x = 0;
    traces.lines.clear();  // the wrappers' start-up lines
  }
  void TearDown() override {
    GameConfig::device_Language = EnumLang::EN;
    rt::IncentivizedVideoClient::installFactory(nullptr);
    rt::RewardedVideoClient::install(nullptr);
    rt::Device::install(nullptr);
    rt::Analytics::install(nullptr);
  }

  // Plays a phone from here on.
  void onDevice() { device->m_manufacturer = "Android"; }
  int coins() const { return GameConfig::coinRecord.m_nCoinAmount(); }
  // How many sounds of the name were played.
  int played(const std::string& sound) const {
    int n = 0;
    for (const auto& p : audio->plays()) n += p.sound == sound;
    return n;
  }
  // The analytics events sent, as "category|action|label|value" (absent parts left empty).
  std::vector<std::string> events() const {
    std::vector<std::string> out;
    for (const auto& h : analytics->m_hits) {
      if (h.kind != rt::AnalyticsHit::Kind::Event) continue;
      out.push_back(h.name + "|" + h.action + "|" + h.label.value_or("") + "|" +
                    (h.value ? std::to_string(*h.value) : std::string()));
    }
    return out;
  }
  // From here on, each activation of the app reaches `fn`, as the section host passes it on.
  void forwardActivation(std::function<void()> fn) {
    forwarders.push_back(std::make_unique<ActivationForwarder>(host.stage(), std::move(fn)));
  }
  // A panel added to the stage at (x, y).
  template <class T>
  std::shared_ptr<T> place(std::shared_ptr<T> node, double x = 0, double y = 0) {
    node->setX(x);
    node->setY(y);
    host.stage().addChild(node);
    return node;
  }

  // Set before SetUp by a case that plays on after a restart: the store is kept as it was found.
  bool m_bKeepStore = false;
  rt::HeadlessHost host;
  StageDriver driver{host};
  TraceCapture traces;
  std::shared_ptr<rt::SilentAudio> audio = std::make_shared<rt::SilentAudio>();
  std::shared_ptr<rt::RecordingAnalytics> analytics = std::make_shared<rt::RecordingAnalytics>();
  std::shared_ptr<rt::DeviceDouble> device = std::make_shared<rt::DeviceDouble>();
  std::shared_ptr<rt::RewardedVideoDouble> admobClient = std::make_shared<rt::RewardedVideoDouble>();
  std::shared_ptr<rt::IncentivizedVideoDouble> vungleClient = std::make_shared<rt::IncentivizedVideoDouble>();
  std::vector<std::unique_ptr<ActivationForwarder>> forwarders;
};
