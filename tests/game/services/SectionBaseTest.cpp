/*
 * Checks what the section base does for the screens built on it: the notice at its first entry to
 * the stage, the hooks that lead to its exit, its analytics tracker and its relay of the voice
 * download notice. Listeners on the section, and on a parent where bubbling matters, record what
 * arrives. The voice handler and the analytics slot are shared by the whole process, so tests that
 * need them set them up before building a section, which takes up both while it is constructed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameConfig.h"
#include "base/KVRSectionBase.h"
#include "event/KVRGameEvent.h"
#include "event/KVRVoiceEvent.h"
#include "handler/KVRVoiceHandler.h"
#include "runtime/analytics/RecordingAnalytics.h"
#include "NoticeEar.h"
#include "runtime/display/Stage.h"

namespace {

// Hears the game and voice events that reach a node.
struct Ear : NoticeEar {
  explicit Ear(rt::EventDispatcher& on) : NoticeEar(on, {KVRGameEvent::GAME_EVENT, KVRVoiceEvent::VOICE_EVENT}) {}
};

const std::string kAddNotice = KVRGameEvent::GAME_ADD_TO_STAGE_EVENT;

TEST(SectionBaseTest, TheAddNoticeIsRaisedOnceAtTheFirstEntryAndBubbles) {
  rt::Stage stage(720, 1280);
  auto host = std::make_shared<rt::Container>();
  auto group = host->addChild(std::make_shared<rt::Container>());
  Ear hostEar(*host);
  auto section = std::make_shared<KVRSectionBase>();
  Ear ear(*section);

  group->addChild(section);  // not shown yet
  EXPECT_TRUE(ear.heard.empty());

  // The section enters the stage along with its host here, two levels above it, and that counts as
  // its first entry.
  stage.addChild(host);
  EXPECT_EQ(ear.heard, std::vector<std::string>{kAddNotice});
  // The host is not the section's direct parent, so the notice has to bubble through the group to
  // get here.
  EXPECT_EQ(hostEar.heard, std::vector<std::string>{kAddNotice});

  // Leaving and entering again, alone or with its host, raises nothing more.
  group->removeChild(*section);
  group->addChild(section);
  stage.removeChild(*host);
  stage.addChild(host);
  EXPECT_EQ(ear.heard, std::vector<std::string>{kAddNotice});
}

TEST(SectionBaseTest, ASectionAddedStraightToTheStageHearsItOnce) {
  rt::Stage stage(720, 1280);
  auto section = std::make_shared<KVRSectionBase>();
  Ear ear(*section);
  stage.addChild(section);
  stage.addChild(section);  // only moves
  EXPECT_EQ(ear.heard, std::vector<std::string>{kAddNotice});
}

// Counts the exits the base's hooks lead to.
class CountingSection : public KVRSectionBase {
 public:
  // Counts instead of leaving, so a test sees how often a hook asked for the exit.
  void fnExit() override { ++exits; }
  int exits = 0;
};

TEST(SectionBaseTest, SkipAndReplayLeaveThroughExitAndTheOtherHooksDoNothing) {
  struct Case {
    const char* hook;
    std::function<void(KVRSectionBase&)> call;
    int exits;
  };
  const std::vector<Case> cases{
      {"fnSkip", [](KVRSectionBase& s) { s.fnSkip(); }, 1},
      {"fnReplay", [](KVRSectionBase& s) { s.fnReplay(); }, 1},
      {"fnPause", [](KVRSectionBase& s) { s.fnPause(); }, 0},
      {"fnResume", [](KVRSectionBase& s) { s.fnResume(); }, 0},
      {"fnResize", [](KVRSectionBase& s) { s.fnResize(); }, 0},
      {"fnActiveApplication", [](KVRSectionBase& s) { s.fnActiveApplication(); }, 0},
      {"fnDeactiveApplication", [](KVRSectionBase& s) { s.fnDeactiveApplication(); }, 0},
  };
  for (const auto& c : cases) {
    // A new section for each hook, so that the counts do not add up across cases.
    auto section = std::make_shared<CountingSection>();
    c.call(*section);
    EXPECT_EQ(section->exits, c.exits) << c.hook;
    // No hook may put anything on display either.
    EXPECT_EQ(section->numChildren(), 0) << c.hook;
  }
  // Through the section interface too.
  auto section = std::make_shared<CountingSection>();
  // The call through the interface must reach the same override as the direct one.
  static_cast<ISection&>(*section).fnSkip();
  EXPECT_EQ(section->exits, 1);
}

TEST(SectionBaseTest, TheTrackerIsTheAppsWhereAnalyticsIsSupportedAndNoneElsewhere) {
  auto unsupported = std::make_shared<rt::RecordingAnalytics>(false);
  rt::Analytics::install(unsupported);
  // A client is installed but reports no support, and that alone leaves the tracker null.
  EXPECT_EQ(std::make_shared<KVRSectionBase>()->tracker, nullptr);

  auto supported = std::make_shared<rt::RecordingAnalytics>(true);
  rt::Analytics::install(supported);
  auto section = std::make_shared<KVRSectionBase>();
  ASSERT_NE(section->tracker, nullptr);
  section->tracker->trackScreenView("MODE_HARD");
  ASSERT_EQ(supported->m_hits.size(), 1u);
  EXPECT_EQ(supported->m_hits[0].trackingId, GameConfig::ANALYTICS_TRACKING_ID);
  // The first client is kept alive here to show that the hit went to the one installed when the
  // section was built.
  EXPECT_TRUE(unsupported->m_hits.empty());
  rt::Analytics::install(nullptr);
}

// Fetches the handler at each call, since a test may have replaced the instance.
void raiseVoice(const char* detail) {
  KVRVoiceEvent e(KVRVoiceEvent::VOICE_EVENT, detail);
  KVRVoiceHandler::fnGetInstance().dispatchEvent(e);
}

TEST(SectionBaseTest, TheDownloadNoticeIsPassedOnOnceAndTheSubscriptionEnds) {
  // Has to come before the section is built: the section subscribes in its constructor, and a
  // handler replaced later would not know it.
  KVRVoiceHandler::fnReCreateInstance();
  auto section = std::make_shared<KVRSectionBase>();
  Ear ear(*section);
  // A voice notice of another kind is not passed on, nor does it end the subscription.
  raiseVoice(KVRVoiceEvent::VOICE_CONFIT_COMPLETE);
  EXPECT_TRUE(ear.heard.empty());

  raiseVoice(KVRVoiceEvent::VOICE_DOWNLOAD_COMPLETE);
  // The second raise finds no listener, because the section let go after passing on the first.
  raiseVoice(KVRVoiceEvent::VOICE_DOWNLOAD_COMPLETE);
  EXPECT_EQ(ear.heard, std::vector<std::string>{"VOICE_DOWNLOAD_COMPLETE"});
  EXPECT_FALSE(KVRVoiceHandler::fnGetInstance().hasEventListener(KVRVoiceEvent::VOICE_EVENT));
}

TEST(SectionBaseTest, TheVoiceSubscriptionEndsWithTheSection) {
  KVRVoiceHandler::fnReCreateInstance();
  {
    auto left = std::make_shared<KVRSectionBase>();
    // Shows that the subscription existed, so its absence below is due to the section's end.
    EXPECT_TRUE(KVRVoiceHandler::fnGetInstance().hasEventListener(KVRVoiceEvent::VOICE_EVENT));
  }
  EXPECT_FALSE(KVRVoiceHandler::fnGetInstance().hasEventListener(KVRVoiceEvent::VOICE_EVENT));
  raiseVoice(KVRVoiceEvent::VOICE_DOWNLOAD_COMPLETE);  // reaches nothing that is gone
}

}  // namespace
