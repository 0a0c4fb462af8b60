// The stage lobby in the real game, reached from the mode board's stand-in: paging at the edges of
// a mode's stage count and record, taps on locked and playable stages, back, and the fitting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScreensFixture.h"
#include "base/KVRModeCheck.h"
#include "button/BtnStageCube.h"
#include "db/QuizJSON.h"
#include "event/KVRGameEvent.h"
#include "item/NumberPage.h"
#include "runtime/display/Clip.h"
#include "section/SectionLobby.h"

namespace {

// A quiz set of `n` Easy stages (the Easy set's stages over and over, renumbered).
std::string fnQuizSet(int n) {
  const auto easy = nlohmann::json::parse(QuizJSON_Easy::value);
  nlohmann::json out = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    nlohmann::json stage = easy[static_cast<std::size_t>(i) % easy.size()];
    stage["Index"] = i + 1;
    out.push_back(stage);
  }
  return out.dump();
}

class StageLobbyTest : public ScreensFixture {
 protected:
  // The Easy mode of `count` stages with the stage record at `record`, opened from the mode board.
  SectionLobby* fnOpenLobby(int count, int record, int width = 720, int height = 1280) {
    GameConfig::stageRecord.m_nEasy(record);
    fnLaunch(width, height);
    fnSettleTitle();
    fnTapDesign(360, 800);  // Play
    EXPECT_NE(RecordingSection::s_current, nullptr);
    if (!RecordingSection::s_current) return nullptr;
    // What the mode board does when the Easy cube is tapped.
    GameConfig::stage_mode = 1;
    GameConfig::stage_QuizJSON = fnQuizSet(count);
    RecordingSection::s_current->fnRaise(KVRGameEvent::GAME_NEXT_SECTION_EVENT);
    return fnFind<SectionLobby>();
  }
  // The cubes shown: their numbers, and which of them are locked.
  std::vector<int> fnCubes(bool lockedOnly = false) const {
    std::vector<BtnStageCube*> cubes;
    if (auto* lobby = fnFind<SectionLobby>()) fnFindAll<BtnStageCube>(*lobby, cubes);
    std::vector<int> out;
    for (auto* cube : cubes) {
      auto* face = fnFindIn<rt::Clip>(*cube);
      if (!lockedOnly || (face && face->currentFrame() == 4)) out.push_back(cube->m_nNumber);
    }
    return out;
  }
  // The indicator as it reads: the glyph frames left and right of the slash, as digits.
  std::string fnIndicator() const {
    auto* page = fnFind<NumberPage>();
    if (!page) return "";
    std::vector<rt::Clip*> glyphs;
    fnFindAll<rt::Clip>(*page, glyphs);
    std::vector<std::pair<double, char>> shown;
    for (auto* g : glyphs) {
      if (!StageDriver::isShown(*g) || g->currentFrame() < 1 || g->currentFrame() > 11) continue;
      shown.emplace_back(g->localToGlobal({0, 0}).x, g->currentFrame() == 11 ? '/' : static_cast<char>('0' + g->currentFrame() - 1));
    }
    std::sort(shown.begin(), shown.end());
    std::string out;
    for (const auto& s : shown) out += s.second;
    return out;
  }
  // Design centre of the cube at place `k` (0 to 24) of the page.
  static std::pair<double, double> fnCubeCentre(int k) { return {28 + 135 * (k % 5) + 62, 200 + 164 * (k / 5) + 62}; }
  void fnTapRight() { fnTapDesign(628 + 41, 1050 + 57); }
  void fnTapLeft() { fnTapDesign(10 + 41, 1050 + 57); }
};

std::vector<int> range(int from, int to) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) out.push_back(i);
  return out;
}

struct PagingCase {
  int count;
  int record;
  int startPage;
  int pages;
};

class LobbyPaging : public StageLobbyTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(LobbyPaging, OpensOnTheRecordsPageAndPagesWithoutWrapping) {
  const PagingCase c = GetParam();
  SectionLobby* lobby = fnOpenLobby(c.count, c.record);
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->m_nStageTotal, c.count);
  EXPECT_EQ(lobby->m_nPageTotal, c.pages);
  EXPECT_EQ(lobby->m_nPageIndex, c.startPage);
  char expected[8];
  std::snprintf(expected, sizeof expected, "%02d/%02d", c.startPage, c.pages);
  EXPECT_EQ(fnIndicator(), expected);

  // Every page from the first to the last: its stages, and those above the record locked.
  for (int i = 1; i < c.startPage; ++i) fnTapLeft();
  fnTapLeft();  // on page 1: nothing, no sound
  audio->clearPlays();
  for (int page = 1; page <= c.pages; ++page) {
    ASSERT_EQ(lobby->m_nPageIndex, page);
    const int first = (page - 1) * 25 + 1;
    const int last = std::min(page * 25, c.count);
    EXPECT_EQ(fnCubes(), range(first, last)) << "page " << page;
    EXPECT_EQ(fnCubes(true), range(std::max(first, c.record + 1), last)) << "page " << page;
    if (page < c.pages) fnTapRight();
  }
  EXPECT_EQ(played("page"), c.pages - 1);
  fnTapRight();  // on the last page: nothing, no sound
  EXPECT_EQ(lobby->m_nPageIndex, c.pages);
  EXPECT_EQ(played("page"), c.pages - 1);
  std::snprintf(expected, sizeof expected, "%02d/%02d", c.pages, c.pages);
  EXPECT_EQ(fnIndicator(), expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, LobbyPaging,
                         ::testing::Values(PagingCase{300, 1, 1, 12}, PagingCase{300, 25, 1, 12},
                                           PagingCase{300, 26, 2, 12}, PagingCase{300, 300, 12, 12},
                                           PagingCase{300, 301, 12, 12}, PagingCase{301, 300, 12, 13},
                                           PagingCase{301, 301, 13, 13}, PagingCase{325, 26, 2, 13},
                                           PagingCase{325, 326, 13, 13}, PagingCase{10, 1, 1, 1}),
                         [](const auto& info) {
                           return std::to_string(info.param.count) + "_record_" + std::to_string(info.param.record);
                         });

// A set without stages, or a stage record below 1 (a stored value gone wrong), still opens on page
// 1 and offers only stages that exist, stage 1 the first to play.
TEST_F(StageLobbyTest, NoStagesOrARecordBelowOneShowPageOneAndOnlyStagesThatExist) {
  struct Case {
    int count, record;
    const char* indicator;
  };
  for (const Case c : {Case{0, 1, "01/01"}, Case{0, 0, "01/01"}, Case{300, 0, "01/12"}, Case{300, -30, "01/12"},
                       Case{10, -400, "01/01"}}) {
    SCOPED_TRACE(std::to_string(c.count) + " stages, record " + std::to_string(c.record));
    SectionLobby* lobby = fnOpenLobby(c.count, c.record);
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(lobby->m_nPageIndex, 1);
    EXPECT_EQ(fnIndicator(), c.indicator);
    const std::vector<int> stages = range(1, std::min(25, c.count));
    EXPECT_EQ(fnCubes(), stages);
    EXPECT_EQ(fnCubes(true), range(2, std::min(25, c.count)));
    audio->clearPlays();
    fnTapLeft();
    if (c.count <= 25) fnTapRight();
    EXPECT_EQ(lobby->m_nPageIndex, 1);
    EXPECT_EQ(played("page"), 0);
    if (c.count > 0) {
      const auto cube = fnCubeCentre(0);
      fnTapDesign(cube.first, cube.second);
      EXPECT_EQ(RecordingSection::built().back(), "SECTION_BATTLE stage 1");
    }
    fnQuit();
  }
}

TEST_F(StageLobbyTest, LastPageOfAnOddCountFillsItsRowsFromTheTop) {
  ASSERT_NE(fnOpenLobby(310, 310), nullptr);
  EXPECT_EQ(fnCubes(), range(301, 310));
  std::vector<BtnStageCube*> cubes;
  fnFindAll<BtnStageCube>(*fnFind<SectionLobby>(), cubes);
  ASSERT_EQ(cubes.size(), 10u);
  const double w = cubes[0]->width(), h = cubes[0]->height();
  EXPECT_DOUBLE_EQ(cubes[4]->x(), 28 + 4 * (w + 11));
  EXPECT_DOUBLE_EQ(cubes[4]->y(), 200);
  EXPECT_DOUBLE_EQ(cubes[5]->x(), 28);
  EXPECT_DOUBLE_EQ(cubes[5]->y(), 200 + h + 40);
  EXPECT_NEAR(cubes[4]->x() + w, 720 - 28, 1) << "the rows stand in the middle of the design";
}

// A playable cube opens its stage; a locked one only in a debug build. At two window shapes, so
// the taps go through the centring.
struct TapCase {
  int width, height;
};
class LobbyTaps : public StageLobbyTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(LobbyTaps, APlayableStageOpensALockedOneOnlyInADebugBuild) {
  ASSERT_NE(fnOpenLobby(300, 3, GetParam().width, GetParam().height), nullptr);
  audio->clearPlays();
  const auto locked = fnCubeCentre(4);  // stage 5
  fnTapDesign(locked.first, locked.second);
  if (KVRModeCheck::isDebugBuild()) {
    EXPECT_EQ(RecordingSection::built().back(), "SECTION_BATTLE stage 5");
    return;
  }
  EXPECT_EQ(RecordingSection::built().back(), "SECTION_MENU");
  EXPECT_EQ(GameConfig::stage_quiz, nullptr);
  EXPECT_EQ(played("button"), 0);
  ASSERT_NE(fnFind<SectionLobby>(), nullptr);

  const auto playable = fnCubeCentre(2);  // stage 3, the next to play
  fnTapDesign(playable.first, playable.second);
  EXPECT_EQ(RecordingSection::built().back(), "SECTION_BATTLE stage 3");
  EXPECT_EQ(GameConfig::stage_mode, 1);
  EXPECT_EQ(played("button"), 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, LobbyTaps, ::testing::Values(TapCase{720, 1280}, TapCase{1280, 1280}, TapCase{1080, 1920}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

TEST_F(StageLobbyTest, APlayableStageOpensInEveryFlavour) {
  ASSERT_NE(fnOpenLobby(300, 30, 1280, 1280), nullptr);
  const auto cube = fnCubeCentre(3);  // page 2, stage 29
  fnTapDesign(cube.first, cube.second);
  EXPECT_EQ(RecordingSection::built().back(), "SECTION_BATTLE stage 29");
  ASSERT_NE(GameConfig::stage_quiz, nullptr);
  EXPECT_EQ(GameConfig::stage_quiz->nIndex(), 29u);
}

TEST_F(StageLobbyTest, BackClearsTheQuizSetAndReturnsToTheModeBoard) {
  ASSERT_NE(fnOpenLobby(300, 1), nullptr);
  fnTapDesign(20 + 41, 7 + 41);
  EXPECT_EQ(RecordingSection::built(), (std::vector<std::string>{"SECTION_MENU", "SECTION_MENU"}));
  EXPECT_TRUE(GameConfig::stage_QuizJSON.empty());
  EXPECT_EQ(GameConfig::stage_quiz, nullptr);
  EXPECT_EQ(fnFind<SectionLobby>(), nullptr);
}

TEST_F(StageLobbyTest, AnEmptyQuizSetShowsNoCubesAndBackStillWorks) {
  GameConfig::stageRecord.m_nEasy(1);
  fnLaunch();
  fnSettleTitle();
  fnTapDesign(360, 800);
  ASSERT_NE(RecordingSection::s_current, nullptr);
  GameConfig::stage_mode = 1;
  RecordingSection::s_current->fnRaise(KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  ASSERT_NE(fnFind<SectionLobby>(), nullptr);
  EXPECT_TRUE(fnCubes().empty());
  EXPECT_EQ(fnIndicator(), "/");
  fnTapRight();
  fnTapLeft();
  EXPECT_TRUE(fnCubes().empty());
  fnTapDesign(20 + 41, 7 + 41);
  EXPECT_EQ(RecordingSection::built().size(), 2u);
}

TEST_F(StageLobbyTest, ResizingTwiceLeavesEverythingWhereOneResizePutsIt) {
  SectionLobby* lobby = fnOpenLobby(300, 40, 960, 1280);
  ASSERT_NE(lobby, nullptr);
  std::vector<double> once;
  for (const auto& child : lobby->children()) once.push_back(child->x());
  host.resize(960, 1280);
  host.resize(960, 1280);
  std::vector<double> twice;
  for (const auto& child : lobby->children()) twice.push_back(child->x());
  EXPECT_EQ(once, twice);
  // Background, bar, indicator, sound panel, board, arrows.
  ASSERT_EQ(twice.size(), 7u);
  EXPECT_DOUBLE_EQ(twice[3], 30 + 120);
  EXPECT_DOUBLE_EQ(twice[4], 120);
  EXPECT_DOUBLE_EQ(twice[5], 10 + 120);
  EXPECT_DOUBLE_EQ(twice[6], 628 + 120);
}

TEST_F(StageLobbyTest, StartsTheMusicOnlyWhenNoneIsPlaying) {
  // A debug build's title starts no music, a release build's does after its splash.
  const bool bTitleMusic = !KVRModeCheck::isDebugBuild();
  ASSERT_NE(fnOpenLobby(300, 1), nullptr);
  host.advance(10);
  ASSERT_NE(audio->musicChannel(), 0u);
  EXPECT_DOUBLE_EQ(audio->volume(audio->musicChannel()), 0.5);
  int musicPlays = 0;
  for (const auto& p : audio->plays()) musicPlays += p.music;
  EXPECT_EQ(musicPlays, 1) << (bTitleMusic ? "started by the title" : "started by the lobby");

  // Back to the mode board and into the lobby again: the music plays on.
  const auto channel = audio->musicChannel();
  fnTapDesign(20 + 41, 7 + 41);
  RecordingSection::s_current->fnRaise(KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  host.advance(10);
  EXPECT_EQ(audio->musicChannel(), channel);
}

// The screen-density test moves the arrows and the indicator up by 40 on a dense screen.
TEST_F(StageLobbyTest, ADenseScreenLiftsTheArrowsAndTheIndicator) {
  struct Case {
    double dpi, arrowY, pageY;
  };
  for (const Case c : {Case{720, 1050, 1110}, Case{721, 1010, 1070}}) {
    SCOPED_TRACE(c.dpi);
    device->m_dpi = c.dpi;
    SectionLobby* lobby = fnOpenLobby(60, 30);
    ASSERT_NE(lobby, nullptr);
    const auto& children = lobby->children();
    EXPECT_DOUBLE_EQ(children[2]->y(), c.pageY);
    EXPECT_DOUBLE_EQ(children[5]->y(), c.arrowY);
    EXPECT_DOUBLE_EQ(children[6]->y(), c.arrowY);
    fnTapDesign(628 + 41, c.arrowY + 57);
    EXPECT_EQ(lobby->m_nPageIndex, 3);
    fnQuit();
  }
}

}  // namespace
