#pragma once
// The device when the app runs on a desktop: not a phone; addresses go to xdg-open.
#include <string>

#include "runtime/device/Device.h"

namespace rt {

class DesktopDevice : public Device {
 public:
  // The host that knows the screen passes its density; 96 is the desktop's usual figure.
  explicit DesktopDevice(double dpi = 96);

  std::string manufacturer() const override;
  double dpi() const override { return m_dpi; }
  // True when a debugger is attached to the process.
  bool isDebugger() const override;
  std::string appVersion() const override;
  // From LC_ALL, LC_MESSAGES or LANG: "zh_TW.UTF-8" gives "zh-TW", "zh_HK" "zh-hk", other Chinese
  // "zh-CN", "de_DE" "de"; an unset or C locale gives "en".
  std::string language() const override;
  // Opens an http, https or market address with xdg-open, started directly (no shell) with the
  // address as its one argument. Any other address is traced and not opened.
  void openAddress(const std::string& url) override;

  // Whether an address is one the app may hand to the system: an http, https or market address of
  // printable characters without spaces, quotes or backslashes.
  static bool isOpenableAddress(const std::string& url);

 private:
  double m_dpi;
};

}  // namespace rt
