/*
 * Wraps a picture load so that its pixels arrive as a bitmap; the constructor goes through load(),
 * so both apply the same callback check.
 */
#include "orvenda/util/ImageLoader.h"

#include <utility>

#include "runtime/trace/Trace.h"

ImageLoader::ImageLoader(const std::string& url, DoneCallback onDone, FailCallback onFail) {
  load(url, std::move(onDone), std::move(onFail));
}

void ImageLoader::load(const std::string& url, DoneCallback onDone, FailCallback onFail) {
  // Checked before start(), so a refused call leaves a load already under way untouched.
  if (!onDone || !onFail) {
    rt::trace("ImageLoader: a load needs both callbacks; nothing is loaded");
    return;
  }
  m_load.start(
      url,
      [onDone](rt::Picture picture) {
        onDone(std::make_shared<rt::Bitmap>(picture.width, picture.height, std::move(picture.rgba)));
      },
      [onFail](const std::string& error) { onFail(error); });
}
