// The title screen in the real game: the member id and the first sign-in on the first launch only,
// the buttons' roads, the splash on the hand clock (release build) and the fitting.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Enum/EnumLang.h"
#include "Enum/EnumLocalSave.h"
#include "Enum/EnumURL.h"
#include "base/KVRModeCheck.h"
#include "event/KVRGameEvent.h"
#include "ScreensFixture.h"
#include "handler/KVRMusicHandler.h"
#include "orvenda/util/AdView.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Snapshot.h"
#include "section/SectionOpening.h"
#include "support/StandInPump.h"

namespace {

class TitleScreenTest : public ScreensFixture {
 protected:
  std::string fnStoredId() const {
    const auto v = LocalSaver::instance().getValue(EnumLocalSave::UUID);
    const std::string* s = v ? std::get_if<std::string>(&*v) : nullptr;
    return s ? *s : std::string();
  }
  bool fnShows(const std::string& text) const {
    for (const auto& t : driver.textsShown())
      if (t == text) return true;
    return false;
  }
  // The splash clip and the layer holding it (the title's topmost child).
  rt::Container* fnSplashLayer() const {
    auto* title = fnFind<SectionOpening>();
    if (!title || title->children().empty()) return nullptr;
    return dynamic_cast<rt::Container*>(title->children().back().get());
  }
  rt::Clip* fnSplashClip() const {
    rt::Container* layer = fnSplashLayer();
    return layer ? fnFindIn<rt::Clip>(*layer) : nullptr;
  }
  bool fnMusicPlaying() const { return audio->musicChannel() != 0; }
};

TEST_F(TitleScreenTest, FirstLaunchMakesTheMemberIdOnceAndReportsTheFirstSignInOnce) {
  fnLaunch();
  const std::string id = fnStoredId();
  ASSERT_EQ(id.size(), 16u);
  for (char c : id) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F')) << id;
  EXPECT_EQ(GameConfig::UUID, id);
  EXPECT_TRUE(GameConfig::first_sign_in);
  EXPECT_TRUE(fnShows("ID:" + id));
  EXPECT_EQ(events(), std::vector<std::string>{"App|First Sign In"});
  ASSERT_TRUE(StandInPump::until([&] { return !userLogs().empty(); }));
  const auto body = nlohmann::json::parse(userLogs().front());
  EXPECT_EQ(body, (nlohmann::json{{"uuid", id}, {"stay_page", "First Sign In"}}));

  // Back from the mode board to the title: the same id, nothing sent again.
  fnSettleTitle();
  fnTapDesign(360, 800);
  ASSERT_NE(RecordingSection::s_current, nullptr);
  RecordingSection::s_current->fnRaise(KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
  ASSERT_NE(fnFind<SectionOpening>(), nullptr);
  EXPECT_TRUE(fnShows("ID:" + id));

  // The second launch of the same install.
  fnQuit();
  fnLaunch();
  EXPECT_EQ(GameConfig::UUID, id);
  EXPECT_FALSE(GameConfig::first_sign_in);
  EXPECT_TRUE(fnShows("ID:" + id));
  StandInPump::forMs(300);
  EXPECT_EQ(userLogs().size(), 1u);
  EXPECT_EQ(events(), std::vector<std::string>{"App|First Sign In"});
  EXPECT_EQ(fnStoredId(), id);
}

// A stored id that cannot serve (empty, longer than 64 characters, not text) is made anew with a
// trace; the install is not new, so no first sign-in is reported and how-to-play stays away.
TEST_F(TitleScreenTest, AStoredIdThatCannotServeIsMadeAnewWithoutASecondFirstSignIn) {
  struct Case {
    rt::StoreValue stored;
    const char* why;
  };
  const std::string longest(64, 'A');
  for (const Case& c : {Case{std::string(), "empty"}, Case{std::string(65, 'A'), "too long"},
                        Case{std::string(300000, '7'), "too long"}, Case{std::int64_t{42}, "not text"}}) {
    SCOPED_TRACE(c.why);
    LocalSaver::instance().save(EnumLocalSave::UUID, c.stored);
    GameConfig::first_sign_in = false;
    traces.lines.clear();
    fnLaunch();
    const std::string id = fnStoredId();
    EXPECT_EQ(id.size(), 16u);
    EXPECT_EQ(GameConfig::UUID, id);
    EXPECT_TRUE(fnShows("ID:" + id));
    EXPECT_TRUE(traces.has(std::string("the stored member id is ") + c.why));
    EXPECT_FALSE(GameConfig::first_sign_in);
    EXPECT_TRUE(events().empty());
    StandInPump::forMs(300);
    EXPECT_TRUE(userLogs().empty());
    fnQuit();
  }
  // Up to 64 characters the stored id serves as it is.
  LocalSaver::instance().save(EnumLocalSave::UUID, longest);
  fnLaunch();
  EXPECT_EQ(GameConfig::UUID, longest);
  EXPECT_EQ(fnStoredId(), longest);
}

TEST_F(TitleScreenTest, AnUnansweredSignInLogLosesNothing) {
  gameServer.script("POST", EnumURL::URL_USER_LOG(), StandInReply{500, "not json"});
  fnLaunch();
  const std::string id = fnStoredId();
  ASSERT_TRUE(StandInPump::until([&] { return !userLogs().empty(); }));
  host.advance(4000);
  EXPECT_EQ(fnStoredId(), id);
  EXPECT_EQ(GameConfig::UUID, id);
}

TEST_F(TitleScreenTest, PlayLeadsToTheModeBoardAndTournamentToTheTournamentScreen) {
  fnLaunch();
  fnSettleTitle();
  ASSERT_EQ(fnFind<AdView>(), nullptr) << "the promotion view is gone once its request has failed";
  fnTapDesign(360, 800);
  EXPECT_EQ(RecordingSection::built(), std::vector<std::string>{"SECTION_MENU"});
  EXPECT_EQ(played("button"), 1);
  RecordingSection::s_current->fnRaise(KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
  fnTapDesign(360, 960);
  EXPECT_EQ(RecordingSection::built(), (std::vector<std::string>{"SECTION_MENU", "SECTION_TOURNAMENT"}));
  EXPECT_EQ(played("button"), 2);
}

TEST_F(TitleScreenTest, SplashFadesInHoldsFadesOutThenTheMusicStarts) {
  fnLaunch();
  if (KVRModeCheck::isDebugBuild()) {
    // A debug build shows no splash and the title starts no music.
    EXPECT_EQ(fnSplashClip(), nullptr);
    host.advance(6000);
    EXPECT_FALSE(fnMusicPlaying());
    return;
  }
  rt::Clip* splash = fnSplashClip();
  ASSERT_NE(splash, nullptr);
  EXPECT_FALSE(fnMusicPlaying());
  // Times from the start of the fade-in, and the alpha the splash has then.
  struct Point {
    double ms;
    double lo, hi;
  };
  const Point points[] = {{0, 0, 0},        {750, 0.5, 0.99},  {1500, 1, 1},    {3499, 1, 1},
                          {3500, 1, 1},     {4250, 0.01, 0.5}, {4999, 0, 0.01}};
  double now = 0;
  for (const Point& p : points) {
    host.advance(p.ms - now);
    now = p.ms;
    ASSERT_EQ(fnSplashClip(), splash) << "at " << p.ms;
    EXPECT_GE(splash->alpha(), p.lo) << "at " << p.ms;
    EXPECT_LE(splash->alpha(), p.hi) << "at " << p.ms;
  }
  // The buttons take no tap while the splash lies over them.
  fnTapDesign(360, 800);
  EXPECT_TRUE(RecordingSection::built().empty());
  EXPECT_FALSE(fnMusicPlaying());
  host.advance(5000 - now);
  EXPECT_EQ(fnSplashClip(), nullptr);
  EXPECT_TRUE(fnSplashLayer()->children().empty());
  host.advance(10);
  ASSERT_TRUE(fnMusicPlaying());
  EXPECT_DOUBLE_EQ(audio->volume(audio->musicChannel()), 0.5);

  // Back from the mode board: no splash, the music plays on.
  fnTapDesign(360, 800);
  ASSERT_EQ(RecordingSection::built(), std::vector<std::string>{"SECTION_MENU"});
  const auto channel = audio->musicChannel();
  RecordingSection::s_current->fnRaise(KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
  EXPECT_EQ(fnSplashClip(), nullptr);
  host.advance(6000);
  EXPECT_EQ(audio->musicChannel(), channel);
}

TEST_F(TitleScreenTest, OnAWideWindowTheTitleFollowsTheCentringAndTheIdStays) {
  // 960 x 1280: the offset is 120 design units.
  fnLaunch(960, 1280);
  fnSettleTitle();
  auto* title = fnFind<SectionOpening>();
  ASSERT_NE(title, nullptr);
  host.resize(960, 1280);
  std::vector<rt::TextField*> texts;
  fnFindAll<rt::TextField>(*title, texts);
  double versionX = -1, idX = -1;
  for (auto* t : texts) {
    if (t->text().rfind("v", 0) == 0) versionX = t->x();
    if (t->text().rfind("ID:", 0) == 0) idX = t->x();
  }
  EXPECT_DOUBLE_EQ(versionX, 870);
  EXPECT_DOUBLE_EQ(idX, 5);
  EXPECT_DOUBLE_EQ(title->children().front()->x(), 480);
  fnTapDesign(360, 960);
  EXPECT_EQ(RecordingSection::built(), std::vector<std::string>{"SECTION_TOURNAMENT"});
}

TEST_F(TitleScreenTest, TheSplashCoversTheWholeWindowAtEveryShape) {
  struct Shape {
    int w, h;
  };
  for (const Shape shape : {Shape{900, 640}, Shape{1920, 1080}, Shape{720, 1280}, Shape{540, 1170}, Shape{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    fnLaunch(shape.w, shape.h);
    if (KVRModeCheck::isDebugBuild()) {
      EXPECT_EQ(fnSplashClip(), nullptr);
      fnQuit();
      continue;
    }
    host.advance(1500);  // faded in
    const auto shot = rt::Snapshot::of(host.stage());
    rt::Container* layer = fnSplashLayer();
    ASSERT_NE(layer, nullptr);
    // White to every edge, and every point of the window lands on the splash, not on the title.
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{shape.w - 2, 1}, std::pair{1, shape.h - 2},
                               std::pair{shape.w - 2, shape.h - 2}, std::pair{shape.w - 2, shape.h / 2},
                               std::pair{shape.w / 2, shape.h - 2}}) {
      EXPECT_EQ(shot.pixel(x, y), (rt::Snapshot::Rgba{255, 255, 255, 255})) << x << "," << y;
      auto target = host.pointer().targetAt({static_cast<double>(x), static_cast<double>(y)});
      EXPECT_TRUE(target && (target.get() == layer || layer->contains(*target))) << x << "," << y;
    }
    fnQuit();
  }
}

TEST_F(TitleScreenTest, ThePromotionFrameSpeaksTheDeviceLanguageOnTheFirstTitleScreen) {
  // The first title screen is built before start-up reads the language; its first fitting chooses.
  for (const char* language : {EnumLang::TW, EnumLang::CH, EnumLang::HK, EnumLang::EN}) {
    SCOPED_TRACE(language);
    device->m_language = language;
    fnLaunch();
    auto* view = fnFind<AdView>();
    ASSERT_NE(view, nullptr) << "the frame shows while the request waits";
    auto english = StageDriver::find(*view, "EN");
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(english->visible(), std::string(language) == EnumLang::EN);
    bool chinese = false;
    for (const char* layer : {"TW", "CH"})
      if (auto node = StageDriver::find(*view, layer)) chinese = chinese || node->visible();
    EXPECT_EQ(chinese, std::string(language) != EnumLang::EN);
    fnQuit();
  }
}

}  // namespace
