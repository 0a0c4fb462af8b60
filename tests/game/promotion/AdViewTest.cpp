// The cross-promotion view against the stand-in promotion service: what it asks, shows, stores and
// opens, how it goes away on every failure, and what outside ids and late replies cannot do.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PromotionFixture.h"
#include "orvenda/lib/net/NetEvent.h"
#include "orvenda/lib/net/Transmitter.h"
#include "orvenda/util/Rating.h"
#include "runtime/image/PictureLoad.h"
#include "support/StandInRefusedPort.h"

namespace {

using Json = nlohmann::json;

std::string market(const std::string& id) { return std::string(Rating::PLAY_STORE_BASE_URI) + id + Rating::PLAY_REVIEW; }

class AdViewTest : public PromotionFixture {
 protected:
  // The strip's icons on show, left to right.
  std::vector<Shown> iconsShown() const {
    std::vector<Shown> icons;
    for (const auto& s : picturesShown())
      if (s.y == AdView::STRIP_Y + AdView::ICON_Y) icons.push_back(s);
    std::sort(icons.begin(), icons.end(), [](const Shown& a, const Shown& b) { return a.x < b.x; });
    return icons;
  }
  Json lastAsk() const {
    const auto requests = promotion.requests();
    for (auto r = requests.rbegin(); r != requests.rend(); ++r)
      if (r->path == "/ad/") return Json::parse(r->body);
    return nullptr;
  }
};

TEST_F(AdViewTest, AGoodAnswerShowsTheStripCachesThePicturesAndTheSameVersionReadsThemBack) {
  const std::string icons = std::string(kBeta) + ";" + GameConfig::APP_ID + ";" + kGamma;
  const std::string reply = serveGoodPromotion(icons, 3, {kBeta, kGamma});

  auto view = showView();
  EXPECT_EQ(title->getChildAt(title->numChildren() - 1), view);
  ASSERT_TRUE(StandInPump::until([&] { return !promotion.requests().empty(); }));
  const StandInRequest ask = promotion.requests().front();
  EXPECT_EQ(ask.method, "POST");
  EXPECT_EQ(ask.path, "/ad/");
  EXPECT_EQ(ask.header("Content-type"), "application/json");
  EXPECT_EQ(Json::parse(ask.body), (Json{{"device_id", 1}, {"app_id", GameConfig::APP_ID}, {"version", 0}}));

  // The large picture in the frame; two icons (this app left out) in slots 0 and 1 of the strip.
  ASSERT_TRUE(waitPictures(3));
  const auto full = shownOfWidth(560);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->x, 80);
  EXPECT_EQ(full->y, 200);
  auto strip = iconsShown();
  ASSERT_EQ(strip.size(), 2u);
  EXPECT_EQ(strip[0].x, 20);
  EXPECT_EQ(strip[1].x, 144 + 2 * 20);
  EXPECT_EQ(adData(), rt::StoredValue(reply));
  EXPECT_EQ(pictureFiles(), (std::vector<std::string>{"com.maker.alpha.jpg", "com.maker.beta.png", "com.maker.gamma.png"}));
  const auto saved = rt::ImageCodec::decode(readFile(file("com.maker.beta.png")));
  ASSERT_TRUE(saved.picture);
  EXPECT_EQ(saved.picture->width, 144);
  EXPECT_EQ(promotion.pictureRequests().size(), 3u);

  // The next visit with the same version reads every picture from the files.
  discard(view);
  view = showView();
  ASSERT_TRUE(waitPictures(3));
  EXPECT_EQ(lastAsk()["version"], 3);
  EXPECT_EQ(promotion.pictureRequests().size(), 3u);
  EXPECT_EQ(iconsShown().size(), 2u);

  // A missing file is fetched from the service again, shown and saved.
  discard(view);
  std::filesystem::remove(file("com.maker.beta.png"));
  view = showView();
  ASSERT_TRUE(waitPictures(3));
  EXPECT_EQ(promotion.pictureRequests().size(), 4u);
  EXPECT_EQ(promotion.pictureRequests().back(), "/images/icon/com.maker.beta.png");
  EXPECT_TRUE(std::filesystem::exists(file("com.maker.beta.png")));

  // A new version: the reply is stored and every picture downloaded again.
  discard(view);
  const std::string newer = serveGoodPromotion(icons, 4, {kBeta, kGamma});
  view = showView();
  ASSERT_TRUE(waitPictures(3));
  EXPECT_EQ(lastAsk()["version"], 3);
  EXPECT_EQ(promotion.pictureRequests().size(), 7u);
  EXPECT_EQ(adData(), rt::StoredValue(newer));

  // This very app promoted: the view goes and the stored reply stays.
  discard(view);
  promotion.promote(GameConfig::APP_ID, kBeta, 5);
  view = showView();
  ASSERT_TRUE(waitGone(*view));
  EXPECT_EQ(adData(), rt::StoredValue(newer));
  EXPECT_EQ(promotion.pictureRequests().size(), 7u);
}

TEST_F(AdViewTest, EveryFailureTakesTheViewAwayQuietly) {
  struct Case {
    const char* what;
    StandInReply reply;
    bool refused = false;
    bool late = false;
    bool storesReply = false;
  };
  const std::string ownApp =
      Json{{"result", 1}, {"promote_id", GameConfig::APP_ID}, {"icons", kBeta}, {"version", 2}}.dump();
  const Case cases[] = {
      {"refused", {}, true},
      {"late", StandInReply{200, R"({"result":1,"promote_id":"com.maker.alpha"})", "application/json", 400}, false, true},
      {"500", StandInReply{500, R"({"result":1,"promote_id":"com.maker.alpha"})"}},
      {"not JSON", StandInReply{200, "<html>busy</html>", "text/html"}},
      {"no promotion", StandInReply{200, R"({"result":0,"promote_id":"com.maker.alpha"})"}},
      {"dropped", StandInReply{200, "", "application/json", 0, true}},
      {"this app promoted", StandInReply{200, ownApp}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalSaver::instance().clear();
    promotion.answer(c.reply);
    StandInRefusedPort refused;
    auto view = std::make_shared<AdView>(GameConfig::APP_ID, c.refused ? "127.0.0.1:" + std::to_string(refused.port()) : promotion.host(), true);
    const double shownAt = rt::Scheduler::instance().now();
    view->show(*title);
    EXPECT_TRUE(StageDriver::isShown(*view));
    if (c.late) {
      const std::size_t asked = promotion.requests().size();
      ASSERT_TRUE(StandInPump::until([&] { return promotion.requests().size() > asked; }));
      host.advance(shownAt + AdView::TIME_OUT - 1 - rt::Scheduler::instance().now());
      EXPECT_TRUE(StageDriver::isShown(*view));
      host.advance(1);
      EXPECT_FALSE(view->parent());
    }
    ASSERT_TRUE(waitGone(*view));
    StandInPump::forMs(c.late ? 500 : 30);
    EXPECT_TRUE(picturesShown().empty());
    EXPECT_EQ(adData(), c.storesReply ? rt::StoredValue(ownApp) : rt::StoredValue());
    EXPECT_TRUE(promotion.pictureRequests().empty());
    discard(view);
  }
}

TEST_F(AdViewTest, TapsOpenTheTappedAppsStorePageDragsOpenNothingAndCloseTakesTheViewAway) {
  const std::vector<std::string> ids{kBeta, kGamma, "com.maker.d", "com.maker.e", "com.maker.f"};
  std::string icons;
  for (const auto& id : ids) icons += (icons.empty() ? "" : ";") + id;
  serveGoodPromotion(icons, 1, ids);
  auto view = showView();
  ASSERT_TRUE(waitPictures(6));

  driver.tapDesign(360, 500);  // the large picture
  driver.tapDesign(20 + 72, 1050);  // slot 0
  driver.tapDesign(20 + 164 + 72, 1050);  // slot 1
  EXPECT_EQ(device->m_opened, (std::vector<std::string>{market(kAlpha), market(kBeta), market(kGamma)}));

  // A drag that starts and ends on one icon scrolls the strip and opens nothing; the strip
  // (5 x 164 = 820 units) is thrown left and comes to rest with its last entry at the right edge.
  device->m_opened.clear();
  host.pointerDown(20 + 72, 1050);
  for (int dx = 10; dx <= 40; dx += 10) {
    host.advance(16);
    host.pointerMove(20 + 72 - dx, 1050);
  }
  host.pointerUp(20 + 72 - 40, 1050);
  EXPECT_TRUE(device->m_opened.empty());
  host.advance(3000);
  const auto strip = iconsShown();
  ASSERT_EQ(strip.size(), 5u);
  EXPECT_NEAR(strip[0].x, 20 - (5 * 164 - 720), 0.01);
  driver.tapDesign(strip[4].x + 72, 1050);
  EXPECT_EQ(device->m_opened, (std::vector<std::string>{market("com.maker.f")}));

  ASSERT_TRUE(driver.tap("btnX"));
  EXPECT_EQ(view->parent(), nullptr);
  EXPECT_TRUE(picturesShown().empty());
  device->m_opened.clear();
  driver.tapDesign(360, 500);
  EXPECT_TRUE(device->m_opened.empty());
}

TEST_F(AdViewTest, ClosedWhileWaitingTheReplyIsStillTakenAndItsPicturesSaved) {
  const std::string reply = serveGoodPromotion(kBeta, 5, {kBeta});
  promotion.answer(StandInReply{200, reply, "application/json", 150});
  auto view = showView();
  ASSERT_TRUE(driver.tap("btnX"));
  EXPECT_EQ(view->parent(), nullptr);
  ASSERT_TRUE(StandInPump::until([&] { return pictureFiles().size() == 2; }));
  EXPECT_EQ(adData(), rt::StoredValue(reply));
  EXPECT_EQ(view->parent(), nullptr);
}

// A reply can name neither a file outside the data folder nor another address; a picture over the
// size cap is refused. The ids that are package ids still work, up to the first empty piece.
TEST_F(AdViewTest, IdsThatAreNotPackageIdsAndHugePicturesAreLeftOut) {
  const std::string huge = "com.maker.huge";
  promotion.promote("../../escape",
                    std::string(kBeta) + ";../LocalSave;a/b;com.maker.x?y=1;" + huge + ";" + kGamma + ";;com.maker.late", 1);
  promotion.serveIcon(kBeta, png(0x20814A));
  promotion.serveIcon(kGamma, png(0xC9463F));
  std::string tooBig = png(0x111111);
  tooBig.resize(rt::PictureLoad::kMaxBytes + 1, '\0');
  promotion.serveIcon(huge, tooBig);
  auto view = showView();
  ASSERT_TRUE(waitPictures(2));
  StandInPump::forMs(100);
  auto requested = promotion.pictureRequests();
  std::sort(requested.begin(), requested.end());
  EXPECT_EQ(requested, (std::vector<std::string>{"/images/icon/com.maker.beta.png", "/images/icon/com.maker.gamma.png",
                                                 "/images/icon/com.maker.huge.png"}));
  EXPECT_EQ(pictureFiles(), (std::vector<std::string>{"com.maker.beta.png", "com.maker.gamma.png"}));
  const auto strip = iconsShown();
  ASSERT_EQ(strip.size(), 2u);
  EXPECT_EQ(strip[0].x, 20);
  EXPECT_FALSE(shownOfWidth(560));
  driver.tapDesign(strip[1].x + 72, 1050);
  EXPECT_EQ(device->m_opened, (std::vector<std::string>{market(kGamma)}));

  // The stored reply's ids are held to the same rule when the same version comes again.
  discard(view);
  view = showView();
  ASSERT_TRUE(waitPictures(2));
  EXPECT_EQ(pictureFiles(), (std::vector<std::string>{"com.maker.beta.png", "com.maker.gamma.png"}));
}

// Another sender's outcome on the transport (another tag) is not the view's; a view that is gone
// hears nothing, and its request is dropped with it.
TEST_F(AdViewTest, OutcomesOfOtherTagsAndRepliesAfterTheViewIsDiscardedReachNothing) {
  const std::string reply = serveGoodPromotion(kBeta, 2, {kBeta});
  promotion.answer(StandInReply{200, reply, "application/json", 200});
  promotion.server().script("POST", "/other/", StandInReply{500, reply});
  auto view = showView();
  Transmitter other(5000);
  other.post(7, promotion.server().url("/other/"), "{}");
  EventManager::instance().trigger(NetEvent(NetEvent::STATE_COMPLETE, 8, reply));
  EventManager::instance().trigger(NetEvent(NetEvent::STATE_TIMEOUT, 8));
  ASSERT_TRUE(StandInPump::until([&] { return promotion.requests().size() >= 2 && !other.busy(); }));
  EXPECT_TRUE(StageDriver::isShown(*view));
  EXPECT_FALSE(adData());
  ASSERT_TRUE(waitPictures(2));
  EXPECT_EQ(adData(), rt::StoredValue(reply));

  // A second view, discarded while its request is out: the late reply changes nothing, and an
  // outcome raised with the view's tag afterwards reaches no one.
  discard(view);
  LocalSaver::instance().clear();
  view = showView();
  ASSERT_TRUE(StandInPump::until([&] { return promotion.requests().size() >= 3; }));
  discard(view);
  StandInPump::forMs(400);
  EventManager::instance().trigger(NetEvent(NetEvent::STATE_COMPLETE, AdView::PROTOCOL, reply));
  StandInPump::forMs(50);
  EXPECT_FALSE(adData());
  EXPECT_TRUE(picturesShown().empty());
}

}  // namespace
