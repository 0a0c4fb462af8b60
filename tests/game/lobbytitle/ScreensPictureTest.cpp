// The title screen and a lobby page painted in English and Chinese at 720 x 1280, 1080 x 1920 and a
// wide window. The title in both languages is compared, with a tolerance, with the reference
// pictures in tests/data/lobbytitle; LOBBYTITLE_PREVIEW_DIR keeps every picture for review.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Enum/EnumLang.h"
#include "Enum/EnumLocalSave.h"
#include "ScreensFixture.h"
#include "db/QuizJSON.h"
#include "event/KVRGameEvent.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureLanguages.h"
#include "support/PictureDiff.h"

namespace {

class ScreensPictureTest : public ScreensFixture {
 protected:
  // The same member id and coin total in every flavour and run, so pictures can be compared.
  void fnTitle(const std::string& language, int width, int height) {
    LocalSaver::instance().save(EnumLocalSave::UUID, std::string("3FA81C07D2B9E465"));
    LocalSaver::instance().save(EnumLocalSave::COIN_RECORD, std::int64_t{1250});
    device->m_language = language;
    fnLaunch(width, height);
    fnSettleTitle();
  }
  // Page 2 of Hard's stages with the record at 33: stages 26 to 33 playable, the rest locked.
  void fnLobby(const std::string& language, int width, int height) {
    fnLobbyOf(language, width, height, 33, QuizJSON_Hard::value);
  }
  // A record stored below 1: page 1, stage 1 playable.
  void fnLobbyRecordZero(const std::string& language, int width, int height) {
    fnLobbyOf(language, width, height, 0, QuizJSON_Hard::value);
  }
  // A set without stages: page 1 of 1, empty.
  void fnLobbyNoStages(const std::string& language, int width, int height) {
    fnLobbyOf(language, width, height, 1, "[]");
  }
  void fnLobbyOf(const std::string& language, int width, int height, int record, std::string_view set) {
    GameConfig::stageRecord.m_nHard(record);
    fnTitle(language, width, height);
    fnTapDesign(360, 800);
    ASSERT_NE(RecordingSection::s_current, nullptr);
    GameConfig::stage_mode = 3;
    GameConfig::stage_QuizJSON = std::string(set);
    RecordingSection::s_current->fnRaise(KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  }
  rt::Snapshot fnShot() {
    host.advance(1000);
    return rt::Snapshot::of(host.stage());
  }

  struct Screen {
    std::string name;
    void (ScreensPictureTest::*build)(const std::string&, int, int);
  };
  static std::vector<Screen> screens() {
    return {{"Title", &ScreensPictureTest::fnTitle},
            {"Lobby", &ScreensPictureTest::fnLobby},
            {"LobbyRecordZero", &ScreensPictureTest::fnLobbyRecordZero},
            {"LobbyNoStages", &ScreensPictureTest::fnLobbyNoStages}};
  }
};

TEST_F(ScreensPictureTest, BothScreensPaintInEveryLanguageAndWindow) {
  const char* dir = std::getenv("LOBBYTITLE_PREVIEW_DIR");
  struct Size {
    int width, height;
  };
  for (const auto& screen : screens()) {
    for (const char* language : kPictureLanguages) {
      for (const Size size : {Size{720, 1280}, Size{1080, 1920}, Size{1280, 1280}}) {
        const std::string name = screen.name + "_" + language + "_" + std::to_string(size.width) + "x" +
                                 std::to_string(size.height);
        SCOPED_TRACE(name);
        (this->*screen.build)(language, size.width, size.height);
        const auto shot = fnShot();
        if (dir) shot.writePng((std::filesystem::path(dir) / (name + ".png")).string());
        fnQuit();
      }
    }
  }
}

TEST_F(ScreensPictureTest, LooksLikeTheReferencePictures) {
  struct Reference {
    const char* screen;
    const char* language;
    const char* file;
  };
  for (const Reference& r : {Reference{"Title", EnumLang::EN, "Title_en.png"},
                             Reference{"Title", EnumLang::TW, "Title_zh-TW.png"}}) {
    SCOPED_TRACE(r.file);
    for (const auto& screen : screens())
      if (screen.name == r.screen) (this->*screen.build)(r.language, 720, 1280);
    const std::string reference = std::string(KV_TEST_DATA_DIR) + "/lobbytitle/" + r.file;
    EXPECT_LT(PictureDiff::differingShare(fnShot(), reference), 0.005) << "compare with " << reference;
    fnQuit();
  }
}

}  // namespace
