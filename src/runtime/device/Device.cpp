/*
 * Keeps one process-wide device in a function-local static, filled with a desktop device when
 * current() first finds it empty.
 */
#include "runtime/device/Device.h"

#include "runtime/device/DesktopDevice.h"

namespace rt {
namespace {
std::shared_ptr<Device>& installed() {
  static std::shared_ptr<Device> device;
  return device;
}
}  // namespace

bool Device::isOnDevice() const {
  const std::string m = manufacturer();
  return m.find("Android") != std::string::npos || m.find("iOS") != std::string::npos;
}

Device& Device::current() {
  auto& device = installed();
  if (!device) device = std::make_shared<DesktopDevice>();
  return *device;
}

// Drops the old device, so a reference taken from current() before this may dangle.
void Device::install(std::shared_ptr<Device> device) { installed() = std::move(device); }

}  // namespace rt
