// The shared panels painted over a stage mid-play, in English and in Chinese, at 720 x 1280 and on
// a wider screen. Two pictures are compared, with a tolerance, with the reference pictures in
// tests/data/panels; PANEL_PREVIEW_DIR keeps every picture for review.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PanelsFixture.h"
#include "button/BtnFreeCoin.h"
#include "button/BtnMoreGame.h"
#include "button/BtnQuestionMark.h"
#include "db/QuizDB.h"
#include "db/QuizJSON.h"
#include "lib/LanguageLayer.h"
#include "runtime/display/Shape.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureLanguages.h"
#include "support/PictureDiff.h"
#include "ui/GainCoinPanel.h"
#include "ui/GameHintPanel.h"
#include "ui/HowToPlayPanel.h"
#include "ui/RatePanel.h"
#include "ui/SoundPanel.h"
#include "ui/mode/ModeHard.h"

namespace {

// Every picture starts from a fresh screen: fnScreen builds the stage, a Picture's build adds its
// panel, and fnShot lets time pass and paints. The fixture's doubles and store are reset per test,
// not per picture, so their settings carry over from one picture to the next.
class PanelsPictureTest : public PanelsFixture {
 protected:
  void TearDown() override {
    // The loops end their boards themselves, so the last board gets a second fnDestory here.
    if (board) board->fnDestory();
    GameConfig::stage_quiz = nullptr;
    PanelsFixture::TearDown();
  }

  // A stage screen of the given size in the language: the design root scaled to the height, the
  // backdrop, the top row's buttons and a Hard board revealed with two digits entered.
  void fnScreen(const std::string& language, int width = 720, int height = 1280) {
    GameConfig::device_Language = language;
    // Undoes onDevice from an earlier picture. FreeCoinNoVideo depends on it: the client's double
    // may still have a video ready from FreeCoinWatch, and being off a phone is what leads to the
    // no-video prompt.
    device->m_manufacturer = "Desktop Linux";
    host.resize(width, height);
    const double ratio = height / 1280.0;
    // The free space on each side, in design units because it is applied inside the scaled root.
    // At 960 x 1280 the ratio is 1 and the offset (960 - 720) / 2 = 120; at 1080 x 1920 the ratio
    // is 1.5, the design fills the width and the offset is 0.
    offset = (width - 720 * ratio) / 2 / ratio;
    GameConfig::object_adjuct_position_x = offset;
    root = std::make_shared<rt::Container>();
    root->setScaleX(ratio);
    root->setScaleY(ratio);
    host.stage().addChild(root);
    // Spans x from -1000 to 1720, so the side strips of a wider screen are painted too.
    root->addChild(std::make_shared<rt::Shape>(
        std::vector{rt::DrawCommand::rect({-1000, 0, 2720, 1280}).filled({0xF4EFE6})}));
    add(std::make_shared<SoundPanel>(), 30 + offset, 105);
    add(std::make_shared<BtnQuestionMark>(), 190 + offset, 105);
    QuizDB::fnGetInstance().fnQuizJSONDecode(QuizJSON_Hard::value, [](int) {});
    // A fixed quiz keeps the board the same from run to run, which the reference pictures need.
    GameConfig::stage_quiz = QuizDB::fnGetInstance().fnGetQuiz(40);
    board = add(std::make_shared<ModeHard>(), offset, 0);
    // Gives the reveal time to finish before digits are entered.
    host.advance(5000);
    for (int digit : {3, 7}) {
      // The returned position is dropped here; HintPanel below uses it to place its panel.
      board->fnGetNextHintPosition();
      board->fnSelectNumber(digit);
    }
  }
  // Adds to the scaled root, unlike place, which adds to the stage itself, so x and y are design
  // units at any screen size.
  template <class T>
  std::shared_ptr<T> add(std::shared_ptr<T> node, double x, double y) {
    node->setX(x);
    node->setY(y);
    root->addChild(node);
    return node;
  }
  // The advance lets opening animations play out before the picture is taken; the prompts of
  // BtnFreeCoin, for one, need 200 to reach full scale.
  rt::Snapshot fnShot() {
    host.advance(1000);
    return rt::Snapshot::of(host.stage());
  }

  // Each picture: its name and what it adds to the screen.
  struct Picture {
    std::string name;
    std::function<void(PanelsPictureTest&)> build;
  };
  // The builders capture nothing and receive the fixture instead. They must run after fnScreen,
  // since they use its root, board and offset.
  static std::vector<Picture> pictures() {
    return {
        {"HintPanel", [](PanelsPictureTest& t) {
           auto hint = t.add(std::make_shared<GameHintPanel>(), 0, 0);
           const auto at = t.board->fnGetNextHintPosition();
           // The position is relative to the board, which itself stands at offset, so the panel
           // needs the same shift.
           hint->setX(at->x + t.offset);
           hint->setY(at->y);
           hint->fnShowPanel();
         }},
        {"HowToPlay1", [](PanelsPictureTest& t) { t.add(std::make_shared<HowToPlayPanel>(), t.offset, 0)->fnShowPanel(); }},
        {"HowToPlay2", [](PanelsPictureTest& t) {
           t.add(std::make_shared<HowToPlayPanel>(), t.offset, 0)->fnShowPanel();
           t.host.advance(300);
           t.driver.tap("btn_right");
         }},
        {"GainCoin", [](PanelsPictureTest& t) {
           t.add(std::make_shared<GainCoinPanel>(), 360 + t.offset, 0)->fnDisplayPanel();
         }},
        {"GainCoinNoVideo", [](PanelsPictureTest& t) {
           t.add(std::make_shared<GainCoinPanel>(), 360 + t.offset, 0)->fnDisplayPanel();
           // The video button has a separate layer per language, and the tap has to name the one
           // that is shown.
           t.driver.tap(std::string("video_") + (LanguageLayer::fnIsChinese() ? "TW" : "EN"));
         }},
        {"RatePanel", [](PanelsPictureTest& t) {
           // Written anew for every picture, before the panel is shown, because the store is
           // cleared once per test.
           LocalSaver::instance().save(EnumLocalSave::APP_RATE, false);
           GameConfig::stageRecord.m_nEasy(12);
           t.add(std::make_shared<RatePanel>(), 360 + t.offset, 0)->fnShowPanel();
         }},
        {"FreeCoinWatch", [](PanelsPictureTest& t) {
           t.onDevice();
           t.admobClient->m_videosAvailable = true;
           t.admobClient->m_ready = true;
           t.add(std::make_shared<BtnFreeCoin>(), 5 + t.offset, 966)->fnDisplayVideoAvailablePanel();
         }},
        {"FreeCoinNoVideo", [](PanelsPictureTest& t) {
           t.add(std::make_shared<BtnFreeCoin>(), 5 + t.offset, 966)->fnDisplayVideoAvailablePanel();
         }},
        {"MoreGame", [](PanelsPictureTest& t) { t.add(std::make_shared<BtnMoreGame>(), 270 + t.offset, 105); }},
    };
  }

  rt::Painter painter;  // real fonts
  std::shared_ptr<rt::Container> root;
  std::shared_ptr<ModeHard> board;
  double offset = 0;
};

TEST_F(PanelsPictureTest, EveryPanelPaintsInEveryLanguage) {
  // When the variable is unset dir is null: the pictures are still painted, but none is written.
  const char* dir = std::getenv("PANEL_PREVIEW_DIR");
  struct Size {
    int width, height;
  };
  for (const auto& picture : pictures()) {
    for (const char* language : kPictureLanguages) {
      for (const Size size : {Size{720, 1280}, Size{1080, 1920}, Size{960, 1280}}) {
        // The width alone tells the three sizes apart, so file names do not clash.
        const std::string name = picture.name + "_" + language + "_" + std::to_string(size.width);
        SCOPED_TRACE(name);
        host.stage().removeChildren();
        fnScreen(language, size.width, size.height);
        picture.build(*this);
        const auto shot = fnShot();
        if (dir) shot.writePng((std::filesystem::path(dir) / (name + ".png")).string());
        // The next fnScreen replaces board, and TearDown reaches only the last one, so each board
        // has to be ended here.
        board->fnDestory();
      }
    }
  }
  // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
  // empty list.
  EXPECT_TRUE(traces.lines.empty()) << traces.lines.front();
}

TEST_F(PanelsPictureTest, LooksLikeTheReferencePictures) {
  struct Reference {
    const char* picture;
    const char* language;
    const char* file;
  };
  for (const Reference& r : {Reference{"HowToPlay1", EnumLang::EN, "HowToPlay1_en.png"},
                             Reference{"GainCoin", EnumLang::TW, "GainCoin_zh-TW.png"}}) {
    SCOPED_TRACE(r.file);
    host.stage().removeChildren();
    fnScreen(r.language);
    for (const auto& picture : pictures())
      if (picture.name == r.picture) picture.build(*this);
    const std::string reference = std::string(KV_TEST_DATA_DIR) + "/panels/" + r.file;
    // The share is a fraction, so less than half a percent of the picture may differ.
    EXPECT_LT(PictureDiff::differingShare(fnShot(), reference), 0.005) << "compare with " << reference;
    board->fnDestory();
  }
}

}  // namespace
