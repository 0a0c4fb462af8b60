/*
 * Passes on the version text that the device object reports for the app.
 */
#include "orvenda/util/VersionNumber.h"

#include "runtime/device/Device.h"

std::string VersionNumber::fnGetVersionNumber() { return rt::Device::current().appVersion(); }
