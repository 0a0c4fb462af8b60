// The top bars, the clock, the pass panel with its coins and the end-of-mode notice painted in
// English and Chinese, at the design size and on a 1080 x 1920 screen. Two are compared, with a
// tolerance, with the reference pictures in tests/data/bars; BARS_PREVIEW_DIR keeps all for review.
#include <cstdlib>
#include <filesystem>

#include "BarsFixture.h"
#include "item/GameTime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureLanguages.h"
#include "support/PictureDiff.h"
#include "ui/GameEnd.h"
#include "ui/GamePassPanel.h"
#include "ui/GameTopBar.h"
#include "ui/LobbyTopBar.h"

namespace {

constexpr rt::Snapshot::Rgba kBackdrop{0xF4, 0xEF, 0xE6, 255};

class BarsPictureTest : public BarsFixture {
 protected:
  // A screen of `scale` times the design size with the paper backdrop; what is added to the
  // returned layer is drawn in design units.
  std::shared_ptr<rt::Container> fnScreen(double scale) {
    stage = std::make_shared<rt::Stage>(static_cast<int>(720 * scale), static_cast<int>(1280 * scale));
    auto root = stage->addChild(std::make_shared<rt::Container>());
    root->setScaleX(scale);
    root->setScaleY(scale);
    root->addChild(std::make_shared<rt::Shape>(std::vector{rt::DrawCommand::rect({0, 0, 720, 1280}).filled({0xF4EFE6})}));
    return root;
  }
  // Checks that the picture shows something and keeps it for review when asked to.
  static void fnKeep(const rt::Snapshot& shot, const std::string& name) {
    long drawn = 0;
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4) drawn += shot.pixel(x, y) != kBackdrop;
    EXPECT_GT(drawn, shot.width() * shot.height() / 16 / 20) << name;
    if (const char* dir = std::getenv("BARS_PREVIEW_DIR"))
      shot.writePng((std::filesystem::path(dir) / (name + ".png")).string());
  }
  static void fnCompare(const rt::Snapshot& shot, const std::string& name) {
    const std::string reference = std::string(KV_TEST_DATA_DIR) + "/bars/" + name + ".png";
    EXPECT_LT(PictureDiff::differingShare(shot, reference), 0.005) << "compare with " << reference;
  }

  // The stage screen's top of a Very Easy stage during play, a lobby bar just after a gain, and the
  // pass panel of a paying first pass.
  rt::Snapshot fnPaintPass(const std::string& lang, double scale) {
    GameConfig::device_Language = lang;
    LocalSaver::instance().clear();
    LocalSaver::instance().save("COIN_RECORD", std::int64_t{1200});
    auto root = fnScreen(scale);
    fnSetQuiz(6, 42);
    auto bar = root->addChild(std::make_shared<GameTopBar>());
    auto clock = root->addChild(std::make_shared<GameTime>());
    clock->setX(520);
    clock->setY(100);
    fnSetQuiz(3, 205);
    LocalSaver::instance().save("time_3_205", std::string("12:34"));
    auto lobby = root->addChild(std::make_shared<LobbyTopBar>());
    lobby->setY(320);
    // On a screen a bar stands at the window's top edge, which cuts off the backdrop it draws above
    // itself for tall windows; this mask plays that edge.
    auto edge = root->addChild(std::make_shared<rt::Shape>(std::vector{rt::DrawCommand::rect({0, 320, 720, 960}).filled({0})}));
    lobby->setMask(edge);
    auto pass = root->addChild(std::make_shared<GamePassPanel>());
    pass->setX(360);
    pass->setY(800);
    host.advance(1);  // the number font
    pass->fnGamePass();  // +30: the lobby bar shows the gain
    host.advance(1500);
    bar->fnDestory();
    lobby->fnDestory();
    return rt::Snapshot::of(*stage);
  }

  rt::Snapshot fnPaintEnd(const std::string& lang) {
    GameConfig::device_Language = lang;
    LocalSaver::instance().save("COIN_RECORD", std::int64_t{1200});
    auto root = fnScreen(1);
    fnSetQuiz(11, 650);
    auto bar = root->addChild(std::make_shared<GameTopBar>());
    auto end = root->addChild(std::make_shared<GameEnd>());
    end->setX(360);
    end->setY(640);
    host.advance(1500);
    bar->fnDestory();
    return rt::Snapshot::of(*stage);
  }

  rt::Painter painter;  // real fonts
  std::shared_ptr<rt::Stage> stage;
};

TEST_F(BarsPictureTest, BarsAndPanelsPaintInBothLanguages) {
  for (const char* lang : kPictureLanguages) {
    SCOPED_TRACE(lang);
    fnKeep(fnPaintPass(lang, 1), std::string("pass_") + lang);
    fnKeep(fnPaintPass(lang, 1.5), std::string("pass_") + lang + "_1080");
    fnKeep(fnPaintEnd(lang), std::string("end_") + lang);
  }
  // Only the number-font loader speaks: no clip fault, no missing record.
  for (const auto& line : traces.lines)
    EXPECT_TRUE(line == "get CifrolaNumberFont" || line == "embeddedFont !=null") << line;
}

TEST_F(BarsPictureTest, LooksLikeTheReferencePictures) {
  fnCompare(fnPaintPass(EnumLang::EN, 1), "pass_en");
  fnCompare(fnPaintEnd(EnumLang::TW), "end_zh-TW");
}

}  // namespace
