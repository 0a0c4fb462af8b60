// The top bars, the clock, the pass panel with its coins and the end-of-mode notice painted in
// English and Chinese, at the design size and on a 1080 x 1920 screen. BARS_PREVIEW_DIR keeps the
// pictures for review.
#include <cstdlib>
#include <filesystem>

#include "BarsFixture.h"
#include "item/GameTime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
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
  void fnKeep(const rt::Snapshot& shot, const std::string& name) {
    long drawn = 0;
    for (int y = 0; y < shot.height(); y += 4)
      for (int x = 0; x < shot.width(); x += 4) drawn += shot.pixel(x, y) != kBackdrop;
    EXPECT_GT(drawn, shot.width() * shot.height() / 16 / 20) << name;
    if (const char* dir = std::getenv("BARS_PREVIEW_DIR"))
      shot.writePng((std::filesystem::path(dir) / (name + ".png")).string());
  }

  // The stage screen's top of a Very Easy stage during play, a lobby bar just after a gain, and the
  // pass panel of a paying first pass.
  void fnPaintPass(const std::string& lang, double scale) {
    GameConfig::device_Language = lang;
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
    auto pass = root->addChild(std::make_shared<GamePassPanel>());
    pass->setX(360);
    pass->setY(800);
    host.advance(1);  // the number font
    pass->fnGamePass();  // +30: the lobby bar shows the gain
    host.advance(1500);
    fnKeep(rt::Snapshot::of(*stage), "pass_" + lang + (scale == 1 ? "" : "_1080"));
    bar->fnDestory();
    lobby->fnDestory();
  }

  void fnPaintEnd(const std::string& lang) {
    GameConfig::device_Language = lang;
    auto root = fnScreen(1);
    fnSetQuiz(11, 650);
    auto bar = root->addChild(std::make_shared<GameTopBar>());
    auto end = root->addChild(std::make_shared<GameEnd>());
    end->setX(360);
    end->setY(640);
    host.advance(1500);
    fnKeep(rt::Snapshot::of(*stage), "end_" + lang);
    bar->fnDestory();
  }

  rt::Painter painter;  // real fonts
  std::shared_ptr<rt::Stage> stage;
};

TEST_F(BarsPictureTest, BarsAndPanelsPaintInBothLanguages) {
  for (const char* lang : {EnumLang::EN, EnumLang::TW}) {
    SCOPED_TRACE(lang);
    LocalSaver::instance().clear();
    fnPaintPass(lang, 1);
    LocalSaver::instance().clear();
    fnPaintPass(lang, 1.5);
    fnPaintEnd(lang);
  }
  EXPECT_TRUE(traces.lines.empty() || traces.has("embeddedFont")) << traces.lines.front();
}

}  // namespace
