#pragma once
// Opens an app's page in the phone's store: the Android market, or the iOS store's review page.
#include <string>
#include <string_view>

class Rating {
 public:
  Rating() = delete;

  static constexpr const char* PLAY_STORE_BASE_URI = "market://details?id=";
  static constexpr const char* PLAY_REVIEW = "&reviewId=0";
  // The host of the iOS store's web pages (a setting).
  static constexpr const char* APP_STORE_HOST = "itunes.apple.com";
  // The iOS store's user-review page of an app, up to and including its "id=" query key.
  static const std::string APP_STORE_BASE_URI;

  // Opens the store page of the app. The id (it may come from a network reply) must be letters,
  // digits, dots and underscores; any other is traced and nothing is opened.
  static void openRatePage(std::string_view app_id);
  static bool isAndroid();
};
