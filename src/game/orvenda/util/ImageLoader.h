#pragma once
// Loads one picture at a time from an address (a service URL or a file in the app's storage) and
// calls back once: with the decoded picture as a bitmap, or with the error message.
#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/event/Handler.h"
#include "runtime/image/PictureLoad.h"

class ImageLoader {
 public:
  using DoneCallback = rt::Handler<std::shared_ptr<rt::Bitmap>>;
  using FailCallback = rt::Handler<const std::string&>;

  // Starts loading at once; without both callbacks it loads nothing.
  ImageLoader(const std::string& url, DoneCallback onDone, FailCallback onFail);
  // Starts another load with new callbacks (also from inside a failure callback); a load still
  // under way is dropped without a call.
  void load(const std::string& url, DoneCallback onDone, FailCallback onFail);

 private:
  rt::PictureLoad m_load;
};
