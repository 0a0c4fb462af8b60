/*
 * Starts its picture load while being constructed, puts the finished bitmap on display and then
 * reports through ready or fail. During a reload the old picture stays up until the new one
 * arrives.
 */
#include "orvenda/util/Icon.h"

#include <utility>

#include "runtime/trace/Trace.h"

// The loader is declared last, so url, ready and fail are set before its load begins; this->url is
// the member, not the parameter already moved from.
Icon::Icon(int no, std::string id, std::string url, Callback ready, Callback fail)
    : no(no),
      id(std::move(id)),
      url(std::move(url)),
      ready(std::move(ready)),
      fail(std::move(fail)),
      m_loader(this->url, ImageLoader::DoneCallback(this, &Icon::onDone), ImageLoader::FailCallback(this, &Icon::onFail)) {}

void Icon::reload(std::string address, Callback onReady, Callback onFail) {
  url = std::move(address);
  ready = std::move(onReady);
  fail = std::move(onFail);
  m_loader.load(url, ImageLoader::DoneCallback(this, &Icon::onDone), ImageLoader::FailCallback(this, &Icon::onFail));
}

void Icon::onDone(std::shared_ptr<rt::Bitmap> bitmap) {
  if (bmp) removeChild(*bmp);
  bmp = std::move(bitmap);
  bmp->setSmoothing(true);
  addChild(bmp);
  // Called last, so the owner finds the new picture already in place.
  ready(*this);
}

void Icon::onFail(const std::string& error) {
  rt::tracef("Icon: the picture of ", id, " did not load: ", error);
  fail(*this);
}
