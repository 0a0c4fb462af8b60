#pragma once
// Facts about the device the app runs on, and handing an address to the system to open.
#include <memory>
#include <string>

namespace rt {

class Device {
 public:
  virtual ~Device() = default;

  // The platform's manufacturer text; a phone's contains "Android" or "iOS".
  virtual std::string manufacturer() const = 0;
  // Dots per inch of the screen.
  virtual double dpi() const = 0;
  // Whether the runtime runs under a debugger.
  virtual bool isDebugger() const = 0;
  // The app's version number, as its descriptor gives it.
  virtual std::string appVersion() const = 0;
  // The user's language: "en", "zh-CN", "zh-TW", "zh-hk", ...
  virtual std::string language() const = 0;
  // Asks the system to open the address (a store page, a web page). Reports nothing back.
  virtual void openAddress(const std::string& url) = 0;

  // Whether this is a phone: the manufacturer text names Android or iOS.
  bool isOnDevice() const;

  // The device in use: the one installed, else the desktop.
  static Device& current();
  // Replaces the device in use (tests install a DeviceDouble); none restores the desktop.
  static void install(std::shared_ptr<Device> device);
};

}  // namespace rt
