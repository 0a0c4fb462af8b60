// Start-up: once, on entering the stage; the device language is read after the first section is
// built; the stored tournament score exists after the first launch.
#include <gtest/gtest.h>

#include "Enum/EnumSection.h"
#include "ShellFixture.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/device/DeviceDouble.h"
#include "runtime/store/StoreValue.h"

namespace {

class StartUpTest : public ShellFixture {};

TEST_F(StartUpTest, StartUpRunsOnceWhenTheDocumentClassFirstEntersTheStage) {
  fnRegister(EnumSection::SECTION_OPENING, "title");
  auto device = std::make_shared<rt::DeviceDouble>();
  device->m_language = "zh-TW";
  rt::Device::install(device);
  LocalSaver::instance().clear();

  app_ = std::make_shared<QuizCube>();
  EXPECT_EQ(app_->fnGetHost(), nullptr);  // not on the stage yet
  host_.stage().addChild(app_);
  auto hostBuilt = app_->fnGetHost();
  ASSERT_NE(hostBuilt, nullptr);
  EXPECT_EQ(journal(), std::vector<std::string>{"title#1 built"});
  EXPECT_EQ(TestSection::s_newest->m_strLanguageAtBuild, "en");
  EXPECT_EQ(GameConfig::device_Language, "zh-TW");
  const auto score = LocalSaver::instance().getValue("TOURNAMENT_SCORE");
  ASSERT_TRUE(score.has_value());
  EXPECT_EQ(rt::storedNumber(score), 0);

  // Leaving the stage and coming back starts nothing again.
  host_.stage().removeChild(*app_);
  host_.stage().addChild(app_);
  EXPECT_EQ(app_->fnGetHost(), hostBuilt);
  EXPECT_EQ(journal(), std::vector<std::string>{"title#1 built"});
}

}  // namespace
