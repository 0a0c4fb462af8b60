// The foot bar painted under a board at 720 x 1280 and 1080 x 1920: with the digit keypad, with the
// pencil-mark keypad, and with the scratch pad up and written on, in English and in Chinese (the bar
// carries no words, so both look alike). One is compared, with a tolerance, with the reference
// picture in tests/data/footbar; FOOTBAR_PREVIEW_DIR keeps them all for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Enum/EnumLang.h"
#include "FootBarFixture.h"
#include "support/PictureLanguages.h"
#include "support/PictureDiff.h"
#include "db/QuizDB.h"
#include "db/QuizJSON.h"
#include "runtime/display/Shape.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "ui/mode/ModeHell.h"

namespace {

class FootBarPictureTest : public FootBarFixture {
 protected:
  void TearDown() override {
    if (board) board->fnDestory();
    GameConfig::device_Language = EnumLang::EN;
    FootBarFixture::TearDown();
  }

  // A Hell stage with its bar, on a screen scaled to the host's height as start-up fits it.
  void fnScreen(int width, int height) {
    host.resize(width, height);
    host.stage().removeChildren();
    int count = 0;
    QuizDB::fnGetInstance().fnQuizJSONDecode(QuizJSON_Hell::value, [&](int n) { count = n; });
    GameConfig::stage_quiz = QuizDB::fnGetInstance().fnGetQuiz(57);
    scale = height / 1280.0;
    screenWidth = width;
    auto root = host.stage().addChild(std::make_shared<rt::Container>());
    root->setScaleX(scale);
    root->setScaleY(scale);
    root->setX((width - 720 * scale) / 2);
    root->addChild(std::make_shared<rt::Shape>(
        std::vector{rt::DrawCommand::rect({-400, 0, 1520, 1280}).filled(rt::Paint{0xF4EFE6})}));
    board = root->addChild(std::make_shared<ModeHell>());
    bar = root->addChild(std::make_shared<GameFootBar>());
    bar->setY(kBarY);
    host.advance(5000);  // the reveal and the number font
    board->fnGetNextHintPosition();
    board->fnSelectNumber(4);
    board->fnGetNextHintPosition();
  }
  rt::Point at(double x, double y) const {
    return {(screenWidth - 720 * scale) / 2 + x * scale, y * scale};
  }
  void tapAt(double x, double y) {
    const rt::Point p = at(x, y);
    host.tap(p.x, p.y);
  }
  // Points on an arc about (cx, cy), from angle a0 to a1 in degrees (0 to the right, clockwise).
  static std::vector<rt::Point> arc(double cx, double cy, double rx, double ry, double a0, double a1) {
    std::vector<rt::Point> out;
    for (int i = 0; i <= 16; ++i) {
      const double a = (a0 + (a1 - a0) * i / 16) * M_PI / 180;
      out.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return out;
  }
  // One stroke through pad positions, the pad open.
  void stroke(const std::vector<rt::Point>& points) {
    const double top = kBarY + padOpenY();
    rt::Point p = at(360 + points.front().x, top + points.front().y);
    host.pointerDown(p.x, p.y);
    for (const auto& q : points) {
      p = at(360 + q.x, top + q.y);
      host.pointerMove(p.x, p.y);
    }
    host.pointerUp(p.x, p.y);
  }
  void pen(int n) { tapAt(360 + 290, kBarY + padOpenY() + 90 + 40 * n); }
  // A sum and its circled answer, and a working below, written with the pen in three colours.
  void fnScribble() {
    tapAt(360, 950 - 40);  // nothing there: the pad is down
    tapAt(143, 950 + 62);  // open the pad
    host.advance(250);
    pen(1);
    stroke({{-255, 122}, {-250, 190}});  // 1
    stroke({{-225, 157}, {-180, 155}});  // +
    stroke({{-203, 134}, {-202, 178}});
    auto two = arc(-130, 142, 22, 20, 200, 380);  // 2
    two.push_back({-152, 190});
    two.push_back({-104, 189});
    stroke(two);
    stroke({{-80, 148}, {-45, 147}});  // =
    stroke({{-80, 166}, {-45, 165}});
    auto three = arc(5, 139, 21, 17, 200, 450);  // 3
    const auto lower = arc(5, 173, 23, 18, 270, 520);
    three.insert(three.end(), lower.begin(), lower.end());
    stroke(three);
    pen(2);
    stroke(arc(8, 156, 58, 48, -80, 290));
    pen(6);
    stroke({{-250, 300}, {-190, 298}, {-190, 380}});
    stroke({{-160, 340}, {-100, 340}});
    stroke(arc(-60, 340, 18, 30, 0, 360));
  }

  rt::Painter painter;  // real fonts
  std::shared_ptr<ModeHell> board;
  double scale = 1;
  double screenWidth = 720;
};

TEST_F(FootBarPictureTest, TheBarPaintsWithEachKeypadAndWithThePadWrittenOn) {
  const char* dir = std::getenv("FOOTBAR_PREVIEW_DIR");
  struct Size {
    int w, h;
  };
  for (const char* lang : kPictureLanguages) {
    GameConfig::device_Language = lang;
    for (const Size size : {Size{720, 1280}, Size{1080, 1920}}) {
      const std::string name = std::string(lang) + "_" + std::to_string(size.w);
      SCOPED_TRACE(name);
      fnScreen(size.w, size.h);
      auto save = [&](const char* what) {
        auto shot = rt::Snapshot::of(host.stage());
        if (dir) shot.writePng((std::filesystem::path(dir) / (name + "_" + what + ".png")).string());
        return shot;
      };
      const auto digits = save("digits");
      tapAt(638, 950 + 62);  // the memo toggle
      const auto marks = save("marks");
      fnScribble();
      const auto pad = save("pad");
      // The keypads differ, and the pad covers a good part of the screen above the bar.
      long changed = 0, padChanged = 0;
      for (int y = 0; y < digits.height(); y += 4)
        for (int x = 0; x < digits.width(); x += 4) {
          changed += digits.pixel(x, y) != marks.pixel(x, y);
          padChanged += marks.pixel(x, y) != pad.pixel(x, y);
        }
      EXPECT_GT(changed, digits.width() * digits.height() / 16 / 100);
      EXPECT_GT(padChanged, digits.width() * digits.height() / 16 / 5);
      bar->fnDestory();
      board->fnDestory();
    }
  }
}

TEST_F(FootBarPictureTest, LooksLikeTheReferencePicture) {
  fnScreen(720, 1280);
  tapAt(638, 950 + 62);
  fnScribble();
  const auto shot = rt::Snapshot::of(host.stage());
  const std::string reference = std::string(KV_TEST_DATA_DIR) + "/footbar/pad.png";
  EXPECT_LT(PictureDiff::differingShare(shot, reference), 0.005) << "compare with " << reference;
}

}  // namespace
