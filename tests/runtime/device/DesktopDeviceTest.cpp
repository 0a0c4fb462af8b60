/*
 * Checks how the desktop device reads the locale, screens addresses and starts xdg-open, and how a
 * double can replace it. EnvScope sets the variables before the device is asked and restores them
 * afterwards. The opener tests put a script first on PATH and poll for the file it writes.
 * Environment and installed device are shared by the whole process, so a test that changes them
 * must undo it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "support/TraceCapture.h"
#include "runtime/device/DesktopDevice.h"
#include "runtime/device/DeviceDouble.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope, restoring the earlier value after.
class EnvScope {
 public:
  // A null value unsets the variable, which is not the same as setting it to "". The name pointer
  // is kept for the destructor, so it must outlive the scope.
  EnvScope(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~EnvScope() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct LocaleCase {
  const char* lcAll;
  const char* lang;
  const char* language;
};

class DesktopLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DesktopLanguage, MapsTheLocaleToTheAppsLanguageCode) {
  // LC_MESSAGES is unset so that the setting of the machine running the test cannot sway the
  // result.
  EnvScope all("LC_ALL", GetParam().lcAll), messages("LC_MESSAGES", nullptr), lang("LANG", GetParam().lang);
  EXPECT_EQ(rt::DesktopDevice().language(), GetParam().language);
}

// LC_ALL beats LANG, but an empty LC_ALL is passed over, so the last case takes ja from LANG.
// Chinese keeps a region, and zh_SG falls to zh-CN.
INSTANTIATE_TEST_SUITE_P(Locales, DesktopLanguage,
                         ::testing::Values(LocaleCase{nullptr, nullptr, "en"}, LocaleCase{nullptr, "C", "en"},
                                           LocaleCase{nullptr, "POSIX", "en"},
                                           LocaleCase{nullptr, "en_US.UTF-8", "en"},
                                           LocaleCase{nullptr, "zh_CN.UTF-8", "zh-CN"},
                                           LocaleCase{nullptr, "zh_TW.UTF-8", "zh-TW"},
                                           LocaleCase{nullptr, "zh_HK.UTF-8", "zh-hk"},
                                           LocaleCase{nullptr, "zh_SG", "zh-CN"},
                                           LocaleCase{nullptr, "de_DE@euro", "de"},
                                           LocaleCase{"zh_TW.UTF-8", "en_GB.UTF-8", "zh-TW"},
                                           LocaleCase{"", "ja_JP.UTF-8", "ja"}));

TEST(DesktopDevice, IsNotAPhone) {
  rt::DesktopDevice desktop;
  EXPECT_FALSE(desktop.isOnDevice());
  EXPECT_EQ(desktop.manufacturer().find("Android"), std::string::npos);
  EXPECT_FALSE(desktop.appVersion().empty());
}

TEST(DesktopDevice, OpensOnlyPlainWebAndMarketAddresses) {
  struct Case {
    const char* url;
    bool openable;
  } cases[] = {
      {"market://details?id=com.example.app&reviewId=0", true},
      {"https://example.org/path?q=1&r=2", true},
      {"http://example.org/WebObjects/x.woa/wa/view?type=Purple+Software&id=42", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-h", false},
      {"http://", false},
      {"http://example.org/a b", false},
      {"http://example.org/a\nb", false},
      {"http://example.org/'$(id)'", false},
      {"http://example.org/\xe4\xb8\xad", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::DesktopDevice::isOpenableAddress(c.url), c.openable) << c.url;
}

// A stand-in xdg-open on PATH writes the arguments it was started with, one a line.
class DesktopOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    bin_ = fs::path(std::getenv("QUIZCUBE_DATA_DIR")) / "fake-bin";
    fs::create_directories(bin_);
    std::ofstream script(bin_ / "xdg-open");
    // The script writes to a .tmp file and renames it, so once opened.txt exists its content is
    // complete.
    script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << out().string() << ".tmp\"\nmv \""
           << out().string() << ".tmp\" \"" << out().string() << "\"\n";
    // Closing flushes the script before it is run; an old result is removed below so that opened()
    // cannot return it.
    script.close();
    fs::permissions(bin_ / "xdg-open", fs::perms::owner_all);
    fs::remove(out());
    path_.emplace("PATH", (bin_.string() + ":" + std::getenv("PATH")).c_str());
  }
  fs::path out() const { return bin_ / "opened.txt"; }
  // The opener runs detached; wait for what it wrote.
  std::optional<std::string> opened() const {
    // Waits at most 500 times 10 ms, about five seconds.
    for (int i = 0; i < 500 && !fs::exists(out()); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!fs::exists(out())) return std::nullopt;
    std::stringstream s;
    s << std::ifstream(out()).rdbuf();
    return s.str();
  }
  fs::path bin_;
  std::optional<EnvScope> path_;
};

TEST_F(DesktopOpen, HandsTheAddressToXdgOpenAsItsOneArgument) {
  // A shell would split this at & and ; and expand $HOME, so getting it back as a single unchanged
  // line shows that it arrived as one literal argument.
  const std::string url = "https://example.org/page?a=1&b=$HOME;x";
  rt::DesktopDevice().openAddress(url);
  EXPECT_EQ(opened(), url + "\n");
}

TEST_F(DesktopOpen, RefusedAddressIsTracedAndNotOpened) {
  TraceCapture traces;
  rt::DesktopDevice().openAddress("file:///etc/passwd");
  EXPECT_TRUE(traces.has("refused"));
  // An accepted address gives opened() a file to find; after the refusal alone it would wait out
  // its full time.
  rt::DesktopDevice().openAddress("https://example.org/after");
  EXPECT_EQ(opened(), "https://example.org/after\n");
}

TEST(Device, AnInstalledDoubleAnswersUntilRemoved) {
  auto phone = std::make_shared<rt::DeviceDouble>();
  phone->m_manufacturer = "Android Linux";
  rt::Device::install(phone);
  EXPECT_TRUE(rt::Device::current().isOnDevice());
  rt::Device::current().openAddress("market://details?id=x");
  EXPECT_EQ(phone->m_opened, std::vector<std::string>{"market://details?id=x"});
  // Installing null brings back a device that is not a phone, so later tests do not meet the
  // double.
  rt::Device::install(nullptr);
  EXPECT_FALSE(rt::Device::current().isOnDevice());
}

}  // namespace
