// The mode board painted as a player sees it, in English and in Chinese, at 720 x 1280, at 1080 x
// 1920 and on a wider window: a fresh install, a board in play (progress, bought modes, badges), the
// unlock offer and the get-coins panel. Two pictures are compared, with a tolerance, with the
// reference pictures in tests/data/menu; MENU_PREVIEW_DIR keeps every picture for review.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Enum/EnumLocalSave.h"
#include "MenuFixture.h"
#include "db/QuizJSON.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureLanguages.h"
#include "support/PictureDiff.h"

namespace {

class MenuPictureTest : public MenuFixture {
 protected:
  // A player some way in: progress in several modes, two modes bought, two sets grown since the
  // last visit.
  static void fnInPlay() {
    GameConfig::stageRecord.m_nEasy(QuizJSON_Easy::fnGetTotalStage() + 1);
    GameConfig::stageRecord.m_nNormal(86);
    GameConfig::stageRecord.m_nHard(23);
    GameConfig::stageRecord.m_nExpert(7);
    GameConfig::stageRecord.m_nVeryEasy(140);
    GameConfig::stageRecord.m_nSpecial1(12);
    LocalSaver::instance().save(EnumLocalSave::UNLOCK_VERY_EASY, std::string(EnumLocalSave::UNLOCK_VERY_EASY));
    LocalSaver::instance().save(EnumLocalSave::UNLOCK_SPECIAL1, std::string(EnumLocalSave::UNLOCK_SPECIAL1));
    LocalSaver::instance().save(EnumLocalSave::TOTAL_QUIZ_HARD, std::int64_t{1});
    LocalSaver::instance().save(EnumLocalSave::TOTAL_QUIZ_SPECIAL2, std::int64_t{1});
  }

  struct Picture {
    std::string name;
    std::function<void(MenuPictureTest&)> before;  // sets the records up
    std::function<void(MenuPictureTest&)> after;   // taps on the shown board
  };
  static std::vector<Picture> pictures() {
    const auto none = [](MenuPictureTest&) {};
    return {
        {"Fresh", none, none},
        {"InPlay", [](MenuPictureTest&) { fnInPlay(); }, none},
        {"Unlock", [](MenuPictureTest&) { fnInPlay(); }, [](MenuPictureTest& t) { t.tapCell(21); }},
        {"GainCoin", [](MenuPictureTest&) { fnInPlay(); },
         [](MenuPictureTest& t) {
           t.tapCell(23);
           t.driver.tap("btn_yes");
         }},
    };
  }
  rt::Snapshot fnShot() {
    host.advance(1000);
    return rt::Snapshot::of(host.stage());
  }
  void fnPaint(const Picture& picture, const std::string& language, int width, int height) {
    LocalSaver::instance().clear();
    GameConfig::device_Language = language;
    setCoins(2350);  // the same total in both build flavours
    picture.before(*this);
    fnShow(width, height);
    picture.after(*this);
  }

  rt::Painter painter;  // real fonts
};

TEST_F(MenuPictureTest, EveryStatePaintsInEveryLanguageAndSize) {
  const char* dir = std::getenv("MENU_PREVIEW_DIR");
  struct Size {
    int width, height;
  };
  for (const auto& picture : pictures()) {
    for (const char* language : kPictureLanguages) {
      for (const Size size : {Size{720, 1280}, Size{1080, 1920}, Size{960, 1280}}) {
        const std::string name = picture.name + "_" + language + "_" + std::to_string(size.width);
        SCOPED_TRACE(name);
        fnPaint(picture, language, size.width, size.height);
        const auto shot = fnShot();
        if (dir) shot.writePng((std::filesystem::path(dir) / (name + ".png")).string());
      }
    }
  }
  EXPECT_FALSE(traces.has("clips:"));
}

TEST_F(MenuPictureTest, LooksLikeTheReferencePictures) {
  struct Reference {
    const char* picture;
    const char* language;
    const char* file;
  };
  for (const Reference& r : {Reference{"InPlay", EnumLang::EN, "InPlay_en.png"},
                             Reference{"Unlock", EnumLang::TW, "Unlock_zh-TW.png"}}) {
    SCOPED_TRACE(r.file);
    for (const auto& picture : pictures())
      if (picture.name == r.picture) fnPaint(picture, r.language, 720, 1280);
    const std::string reference = std::string(KV_TEST_DATA_DIR) + "/menu/" + r.file;
    EXPECT_LT(PictureDiff::differingShare(fnShot(), reference), 0.005) << "compare with " << reference;
  }
}

}  // namespace
