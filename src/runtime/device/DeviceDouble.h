#pragma once
// A device for tests: answers as configured and records the addresses it was asked to open.
#include <string>
#include <vector>

#include "runtime/device/Device.h"

namespace rt {

class DeviceDouble : public Device {
 public:
  std::string manufacturer() const override { return m_manufacturer; }
  double dpi() const override { return m_dpi; }
  bool isDebugger() const override { return m_debugger; }
  std::string appVersion() const override { return m_appVersion; }
  std::string language() const override { return m_language; }
  void openAddress(const std::string& url) override { m_opened.push_back(url); }

  // What it answers; the defaults are those of a desktop. "Android" or "iOS" plays a phone.
  std::string m_manufacturer = "Desktop Linux";
  double m_dpi = 96;
  bool m_debugger = false;
  std::string m_appVersion = "1.0.0";
  std::string m_language = "en";
  // Every address it was asked to open, in order.
  std::vector<std::string> m_opened;
};

}  // namespace rt
