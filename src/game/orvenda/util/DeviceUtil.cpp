/*
 * Answers each question afresh from the runtime's device object or from the run-mode check; the
 * one shared object holds no state.
 */
#include "orvenda/util/DeviceUtil.h"

#include <string>

#include "base/KVRModeCheck.h"
#include "runtime/device/Device.h"

DeviceUtil& DeviceUtil::getInstance() {
  static DeviceUtil util;
  return util;
}

// A case-sensitive substring test, so "iOS" may stand anywhere in the manufacturer text.
bool DeviceUtil::isOnIOS() const { return rt::Device::current().manufacturer().find("iOS") != std::string::npos; }

bool DeviceUtil::isOnAndroid() const {
  return rt::Device::current().manufacturer().find("Android") != std::string::npos;
}

bool DeviceUtil::isOnDevice() const { return rt::Device::current().isOnDevice(); }

bool DeviceUtil::isDebugPlayer() const { return KVRModeCheck::isDebugPlayer(); }

bool DeviceUtil::isDebugBuild() const { return KVRModeCheck::isDebugBuild(); }
