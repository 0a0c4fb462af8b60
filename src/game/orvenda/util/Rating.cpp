/*
 * Checks an app id, builds a store address around it for the current platform and has the device
 * open it.
 */
#include "orvenda/util/Rating.h"

#include <algorithm>

#include "orvenda/util/DeviceUtil.h"
#include "runtime/device/Device.h"
#include "runtime/trace/Trace.h"

// Built during static initialization, so static initializers in other files cannot count on it
// being ready.
const std::string Rating::APP_STORE_BASE_URI =
    std::string("http://") + APP_STORE_HOST +
    "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?onlyLatestVersion=false&type=Purple+Software&id=";

namespace {
// Admits 1 to 255 ASCII characters of the listed kinds, so an id cannot bring a query parameter
// into the address: "com.app_1" passes, "a&b" does not.
bool isPackageIdentifier(std::string_view id) {
  return !id.empty() && id.size() <= 255 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
  });
}
}  // namespace

void Rating::openRatePage(std::string_view app_id) {
  if (!isPackageIdentifier(app_id)) {
    rt::trace("Rating: not a well-formed app id; no store page is opened");
    return;
  }
  // On Android the id stands between the base and the review suffix; everywhere else, desktops
  // included, it ends the iOS address.
  const std::string address = isAndroid() ? std::string(PLAY_STORE_BASE_URI) + std::string(app_id) + PLAY_REVIEW
                                          : APP_STORE_BASE_URI + std::string(app_id);
  rt::Device::current().openAddress(address);
}

bool Rating::isAndroid() { return DeviceUtil::getInstance().isOnAndroid(); }
