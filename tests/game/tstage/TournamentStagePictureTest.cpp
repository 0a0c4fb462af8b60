// The tournament stage painted for a look in English and Chinese: a stage in play with its bars,
// clocks and counter, the pass panel, the run-end figure (result taken or not yet), the abandon question and the time-out
// notice. TSTAGE_PREVIEW_DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "Enum/EnumLang.h"
#include "TStageFixture.h"
#include "runtime/render/Painter.h"
#include "runtime/render/Snapshot.h"
#include "support/PictureLanguages.h"

namespace {

class TournamentStagePictureTest : public TStageFixture {
 protected:
  rt::Painter painter;  // real fonts
};

// The share of sampled pixels that differ between two pictures of the same size.
double changed(const rt::Snapshot& a, const rt::Snapshot& b) {
  long n = 0, all = 0;
  for (int y = 0; y < a.height(); y += 4)
    for (int x = 0; x < a.width(); x += 4, ++all) n += a.pixel(x, y) != b.pixel(x, y);
  return static_cast<double>(n) / static_cast<double>(all);
}

TEST_F(TournamentStagePictureTest, EveryStateOfTheStagePaintsInBothLanguages) {
  const char* dir = std::getenv("TSTAGE_PREVIEW_DIR");
  for (const char* lang : kPictureLanguages) {
    SCOPED_TRACE(lang);
    TearDown();
    SetUp();
    device->m_language = lang;  // start-up reads it
    GameConfig::stage_mode = EnumTournamentType::SILVER;
    server.setConfig("sliver", {.stage = "0,1,0,1,0,0", .answerAmount = "0,2,0,3,0,0"});
    fnStart();
    fnLoad(2 * 3600 + 14 * 60 + 5);
    fnGo();
    auto save = [&](const char* what) {
      auto shot = rt::Snapshot::of(host.stage());
      if (dir) shot.writePng((std::filesystem::path(dir) / (std::string(lang) + "_" + what + ".png")).string());
      return shot;
    };
    host.advance(12000);
    const auto cells = blanks();
    ASSERT_GE(cells.size(), 2u);
    ASSERT_TRUE(driver.tap(*cells[0]));
    ASSERT_TRUE(tapKey(solution(*cells[0])));
    ASSERT_TRUE(driver.tap(*cells[1]));
    const auto playing = save("stage");

    ASSERT_TRUE(tapBack());
    const auto abandon = save("abandon");
    EXPECT_GT(changed(playing, abandon), 0.5) << "the question's scrim covers the screen";
    ASSERT_TRUE(tapIn<AbandonPanel>("btn_no"));

    solve();
    host.advance(1500);
    const auto pass = save("pass");
    EXPECT_GT(changed(playing, pass), 0.02);
    ASSERT_TRUE(tapPassPanel());
    host.advance(kRevealMs + 65000);
    solve();
    // The last pass posts the result; its answer comes before the hand clock's time-out.
    ASSERT_TRUE(wait([] { return TournamentPendingResults::fnKept().empty(); }));
    host.advance(1500);
    ASSERT_TRUE(tapPassPanel());
    host.advance(1000);
    ASSERT_NE(shown<TournamentEnd>(), nullptr);
    ASSERT_TRUE(StageDriver::isShown(*StageDriver::find(*shown<TournamentEnd>(), "sent")));
    const auto end = save("end");
    EXPECT_GT(changed(pass, end), 0.5);
    // The same figure while the result has not reached the server.
    shown<TournamentEnd>()->fnShowArrived(false);
    const auto pending = save("end_pending");
    EXPECT_GT(changed(end, pending), 0.0);

    // The period's end under the figure is hidden by it; a fresh stage shows the notice itself.
    TournamentLeaderboardTime::left = 0;
    ASSERT_TRUE(driver.tap(*shown<TournamentEnd>()));
    fnGo(false);
    host.advance(1000);
    ASSERT_NE(shown<TournamentTimeOutPanel>(), nullptr);
    host.advance(kRevealMs);
    save("timeout");
  }
}

}  // namespace
