/*
 * Checks the helpers that answer questions about the device, the build and numbers. The device
 * tests install a DeviceDouble, set its fields, call a helper and compare; an opened address is
 * read back from the same double. Fields change between calls within a test, so an answer kept
 * from an earlier call would fail.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "support/TraceCapture.h"
#include "base/KVRModeCheck.h"
#include "orvenda/util/BannerRuler.h"
#include "orvenda/util/ConvertValueToArray.h"
#include "orvenda/util/DeviceUtil.h"
#include "orvenda/util/Rating.h"
#include "orvenda/util/VersionNumber.h"
#include "runtime/device/DeviceDouble.h"

namespace {

// Installs a device double for the test and restores the desktop after.
class WithDevice : public ::testing::Test {
 protected:
  void SetUp() override { rt::Device::install(device); }
  void TearDown() override { rt::Device::install(nullptr); }
  // Shared with rt::Device, so a test can still change fields after installation and read m_opened
  // later.
  std::shared_ptr<rt::DeviceDouble> device = std::make_shared<rt::DeviceDouble>();
};

// "Desktop Linux" shares a word with "Android Linux" and must still count as neither platform.
TEST_F(WithDevice, DeviceUtilReadsTheManufacturer) {
  struct Case {
    const char* manufacturer;
    bool ios, android;
  } cases[] = {{"Android Linux", false, true}, {"Apple iOS", true, false}, {"Desktop Linux", false, false}};
  for (const auto& c : cases) {
    device->m_manufacturer = c.manufacturer;
    // One object serves all three cases, so its answers must follow the current manufacturer and
    // not the one seen at first use.
    const DeviceUtil& util = DeviceUtil::getInstance();
    EXPECT_EQ(util.isOnIOS(), c.ios) << c.manufacturer;
    EXPECT_EQ(util.isOnAndroid(), c.android) << c.manufacturer;
    EXPECT_EQ(util.isOnDevice(), c.ios || c.android) << c.manufacturer;
    EXPECT_EQ(Rating::isAndroid(), c.android) << c.manufacturer;
  }
  EXPECT_EQ(&DeviceUtil::getInstance(), &DeviceUtil::getInstance());
}

// The limit itself is excluded: 720 gives false and 721 true, so >= in place of > would fail.
TEST_F(WithDevice, DensityTestIsAboveSevenHundredTwentyDotsPerInch) {
  device->m_dpi = 720;
  EXPECT_FALSE(BannerRuler::is90DPHeight());
  device->m_dpi = 721;
  EXPECT_TRUE(BannerRuler::is90DPHeight());
  EXPECT_DOUBLE_EQ(BannerRuler::Inch720, 4.5);
}

TEST_F(WithDevice, RatePageAddressPerPlatform) {
  device->m_manufacturer = "Android Linux";
  Rating::openRatePage("com.example.puzzle_game");
  device->m_manufacturer = "Apple iOS";
  Rating::openRatePage("123456789");
  device->m_manufacturer = "Desktop Linux";
  Rating::openRatePage("com.example.other");
  // Comparing the whole list also checks order and number: one page per call. The desktop gets the
  // same address form as iOS.
  EXPECT_EQ(device->m_opened,
            (std::vector<std::string>{"market://details?id=com.example.puzzle_game&reviewId=0",
                                      Rating::APP_STORE_BASE_URI + "123456789",
                                      Rating::APP_STORE_BASE_URI + "com.example.other"}));
  EXPECT_EQ(Rating::APP_STORE_BASE_URI,
            "http://itunes.apple.com/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
            "?onlyLatestVersion=false&type=Purple+Software&id=");
}

// The Android address carries the id inside a query string, where "com.example&reviewId=1" would
// add a parameter of its own. Dots and an underscore pass in the test above; a hyphen does not.
TEST_F(WithDevice, RatePageOfAMalformedIdOpensNothing) {
  device->m_manufacturer = "Android Linux";
  TraceCapture traces;
  for (const char* id : {"", "com.example&reviewId=1", "a/b", "id with space", "x\ny", "../etc", "com-example"})
    Rating::openRatePage(id);
  EXPECT_TRUE(device->m_opened.empty());
  EXPECT_TRUE(traces.has("not a well-formed app id"));
}

TEST_F(WithDevice, VersionAndDebuggerComeFromTheDevice) {
  device->m_appVersion = "2.3.1";
  device->m_debugger = true;
  EXPECT_EQ(VersionNumber::fnGetVersionNumber(), "2.3.1");
  EXPECT_TRUE(KVRModeCheck::isDebugPlayer());
  EXPECT_TRUE(DeviceUtil::getInstance().isDebugPlayer());
}

// The flavour is fixed when the app is compiled: the same in every call, and debug exactly in a
// Debug build. (A stack-trace test has no meaning for compiled C++.)
TEST(KVRModeCheck, FlavourIsTheBuildsAndReleaseIsItsNegation) {
  EXPECT_EQ(KVRModeCheck::isDebugBuild(), rt::kDebugFlavour);
  EXPECT_EQ(KVRModeCheck::isDebugBuild(), KVRModeCheck::isDebugBuild());
  EXPECT_NE(KVRModeCheck::isReleaseBuild(), KVRModeCheck::isDebugBuild());
  EXPECT_EQ(DeviceUtil::getInstance().isDebugBuild(), KVRModeCheck::isDebugBuild());
}

// The fraction is cut toward zero before the digits are split, so -7.9 gives "-", "7" and not "-",
// "8". 2147483648 is one past the 32-bit maximum and comes out as -2147483648.
TEST(ConvertValueToArray, DigitsOfTheDecimalText) {
  struct Case {
    double value;
    std::vector<std::string> digits;
  } cases[] = {
      {305, {"3", "0", "5"}},   {0, {"0"}},  {-42, {"-", "4", "2"}}, {7.9, {"7"}}, {-7.9, {"-", "7"}},
      {2147483648.0, {"-", "2", "1", "4", "7", "4", "8", "3", "6", "4", "8"}},  // wraps as a 32-bit integer
      {std::numeric_limits<double>::quiet_NaN(), {"0"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertValueToArray::fnConvertValueToArray(c.value), c.digits) << c.value;
  // The smallest 32-bit value has ten digits and a sign, hence 11. It is written as a subtraction
  // because 2147483648 does not fit an int.
  EXPECT_EQ(ConvertValueToArray::fnConvertValueToArray(std::int32_t{-2147483647 - 1}).size(), 11u);
}

}  // namespace
