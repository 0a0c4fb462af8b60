// The stage screen painted as a player sees it: three boards (a rectangle, a special shape and the
// 4 x 3) mid-stage with the digit keypad, with the memo keypad, with the scratch pad up and written
// on, with the hint confirmation, the pass panel with its coins, the end panel, the get-coins panel
// and the rating prompt, in English and Chinese, at 720 x 1280 and 1080 x 1920. A few are compared
// with the reference pictures in tests/data/battle; BATTLE_PREVIEW_DIR keeps every one for review.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "button/BtnMemo.h"
#include "button/BtnNoteUp.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureLanguages.h"
#include "support/PictureDiff.h"
#include "ui/GameNotePanel.h"

namespace {

struct Board {
  int mode;
  const char* name;
};
constexpr Board kBoards[] = {{3, "Hard"}, {10, "Special2"}, {5, "Master"}};

class BattlePictureTest : public BattleFixture {
 protected:
  // A stage screen of the mode at the size in the language, the reveal over.
  void fnScreen(int mode, const std::string& language, int width, int height, int stage) {
    device->m_language = language;  // start-up reads it
    host.resize(width, height);
    scale = height / 1280.0;
    fnOpen(mode, stage);
  }
  // Two cells filled, a third selected.
  void fnMidStage() {
    const auto cells = blanks();
    for (std::size_t i = 0; i < 2 && i < cells.size(); ++i) {
      tapCell(*cells[i]);
      tapKey(solution(*cells[i]));
    }
    if (cells.size() > 2) tapCell(*cells[2]);
  }
  // A stroke through positions of the open pad's writing area (its top-left corner at 0, 0).
  void stroke(const std::vector<rt::Point>& points) {
    auto pad = nodesOf<GameNotePanel>(*fnCurrent()).front();
    auto note = StageDriver::find(*pad, "note");
    const rt::Rect area = note->getBounds(host.stagePtr().get());
    auto at = [&](const rt::Point& p) { return rt::Point{area.x + p.x * scale, area.y + p.y * scale}; };
    rt::Point p = at(points.front());
    host.pointerDown(p.x, p.y);
    for (const auto& q : points) {
      p = at(q);
      host.pointerMove(p.x, p.y);
    }
    host.pointerUp(p.x, p.y);
  }
  static std::vector<rt::Point> ring(double cx, double cy, double r) {
    std::vector<rt::Point> out;
    for (int i = 0; i <= 24; ++i) out.push_back({cx + r * std::cos(i * M_PI / 12), cy + r * std::sin(i * M_PI / 12)});
    return out;
  }
  void fnScribble() {
    driver.tap(*nodesOf<BtnNoteUp>(*fnCurrent()).front());
    host.advance(300);
    stroke({{80, 60}, {80, 130}});                      // 1
    stroke({{120, 95}, {170, 95}});                     // +
    stroke({{145, 70}, {145, 120}});
    stroke({{200, 65}, {245, 65}, {215, 130}});         // 7
    stroke({{280, 85}, {320, 85}});                     // =
    stroke({{280, 105}, {320, 105}});
    stroke(ring(370, 95, 32));                          // 8, circled
    stroke({{370, 63}, {370, 127}});
    tapNamedIn(*nodesOf<GameNotePanel>(*fnCurrent()).front(), "color2");
    stroke(ring(370, 95, 46));
  }
  // Sets the five counted stage records to add up to 16 once this stage's pass has been counted.
  void fnRateSum(int mode, int stage) {
    LocalSaver::instance().save(EnumLocalSave::APP_RATE, false);
    GameConfig::stage_mode = mode;
    const bool counted = mode <= 5;
    if (counted) GameConfig::stageRecord.m_nPassedStage(stage + 2);  // a replay: nothing is raised
    StageRecord& r = GameConfig::stageRecord;
    const int others = r.m_nNormal() + r.m_nHard() + r.m_nExpert() + r.m_nMaster();
    r.m_nEasy(RatePanel::kFirstSum - others);
  }

  struct Scene {
    const char* name;
    std::function<void(BattlePictureTest&, int mode)> build;
    double settleMs = 2500;  // time given to the scene's tweens before the paint
  };
  static std::vector<Scene> scenes() {
    return {
        {"Keypad", [](BattlePictureTest& t, int) { t.fnMidStage(); }},
        {"Memo",
         [](BattlePictureTest& t, int) {
           t.fnMidStage();
           t.driver.tap(*nodesOf<BtnMemo>(*t.fnCurrent()).front());
           for (int d : {2, 5, 9}) t.tapMemoKey(d);
         }},
        {"Pad",
         [](BattlePictureTest& t, int) {
           t.fnMidStage();
           t.fnScribble();
         }},
        {"Hint",
         [](BattlePictureTest& t, int) {
           t.fnMidStage();
           t.tapHint();
         }},
        {"Pass", [](BattlePictureTest& t, int) { t.solve(); }},
        {"GetCoins",
         [](BattlePictureTest& t, int) {
           t.setCoins(30);
           t.fnMidStage();
           t.tapHint();
           t.host.advance(300);
           t.tapHintYes();
         }},
        {"Rate", [](BattlePictureTest& t, int) { t.solve(); }},
        {"End",
         [](BattlePictureTest& t, int) {
           t.solve();
           t.host.advance(1000);
           t.tapPassPanel(1100);
         }},
        {"Wrong",
         [](BattlePictureTest& t, int) {
           t.solve(1);
           const auto last = t.blanks().back();
           t.tapCell(*last);
           t.tapKey(t.solution(*last) % 9 + 1);
         },
         950},
    };
  }
  // Builds the scene on a fresh screen and paints it once everything has come to rest.
  rt::Snapshot fnPaint(const Board& board, const Scene& scene, const std::string& language, int width, int height) {
    if (app) {
      host.stage().removeChild(*app);
      app.reset();
      host.advance(0);
    }
    LocalSaver::instance().clear();
    int count = 0;
    QuizDB::fnGetInstance().fnQuizJSONDecode(boardKind(board.mode).set, [&](int n) { count = n; });
    // The mode's last stage for the end panel; else the first paying stage with four blanks or more.
    int stage = count;
    if (std::string(scene.name) != "End") {
      for (stage = 5; stage < count; stage += 5) {
        const auto& question = QuizDB::fnGetInstance().fnGetQuiz(stage)->arQuestion();
        if (std::count(question.begin(), question.end(), 1) >= 4) break;
      }
    }
    if (std::string(scene.name) == "Rate") fnRateSum(board.mode, stage);
    fnScreen(board.mode, language, width, height, stage);
    scene.build(*this, board.mode);
    host.advance(scene.settleMs);
    return rt::Snapshot::of(host.stage());
  }

  rt::Painter painter;  // real fonts
  double scale = 1;
};

TEST_F(BattlePictureTest, EveryScenePaintsOnEveryBoardInBothLanguagesAtBothSizes) {
  const char* dir = std::getenv("BATTLE_PREVIEW_DIR");
  for (const Board& board : kBoards)
    for (const auto& scene : scenes())
      for (const char* language : kPictureLanguages)
        for (const int width : {720, 1080}) {
          const std::string name =
              std::string(board.name) + "_" + scene.name + "_" + language + "_" + std::to_string(width);
          SCOPED_TRACE(name);
          const auto shot = fnPaint(board, scene, language, width, width * 16 / 9);
          if (dir) shot.writePng((std::filesystem::path(dir) / (name + ".png")).string());
        }
  for (const auto& line : traces.lines) EXPECT_NE(line.rfind("clips:", 0), 0u) << "a clip fault: " << line;
}

TEST_F(BattlePictureTest, LooksLikeTheReferencePictures) {
  struct Reference {
    int board;  // index into kBoards
    const char* scene;
    const char* language;
    const char* file;
  };
  for (const Reference& r : {Reference{0, "Keypad", EnumLang::EN, "Hard_Keypad_en.png"},
                             Reference{1, "Pass", EnumLang::TW, "Special2_Pass_zh-TW.png"},
                             Reference{2, "Pad", EnumLang::EN, "Master_Pad_en.png"}}) {
    SCOPED_TRACE(r.file);
    for (const auto& scene : scenes()) {
      if (std::string(scene.name) != r.scene) continue;
      const auto shot = fnPaint(kBoards[r.board], scene, r.language, 720, 1280);
      const std::string reference = std::string(KV_TEST_DATA_DIR) + "/battle/" + r.file;
      if (const char* dir = std::getenv("BATTLE_REFERENCE_DIR")) shot.writePng((std::filesystem::path(dir) / r.file).string());
      EXPECT_LT(PictureDiff::differingShare(shot, reference), 0.005) << "compare with " << reference;
    }
  }
}

}  // namespace
