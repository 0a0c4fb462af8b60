/*
 * Asks the current device at each call, independently of the build's flavour.
 */
#include "base/KVRModeCheck.h"

#include "runtime/device/Device.h"

bool KVRModeCheck::isDebugPlayer() { return rt::Device::current().isDebugger(); }
