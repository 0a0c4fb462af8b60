#pragma once
// A tappable picture of the cross-promotion view: the app's store id, where its picture comes
// from, and the picture itself (smoothed) once loaded. The owner hears of the load by `ready` or
// `fail`, each called with the icon.
#include <memory>
#include <string>

#include "orvenda/util/ImageLoader.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/event/Handler.h"
#include "runtime/event/Owner.h"

class Icon : public rt::Container, public rt::Owner {
 public:
  using Callback = rt::Handler<Icon&>;

  // Starts loading the picture at once.
  Icon(int no, std::string id, std::string url, Callback ready, Callback fail);
  // Loads again from a new address with new callbacks, through the same loader.
  void reload(std::string url, Callback ready, Callback fail);

  int no;          // the slot in the strip; 0 for the large picture
  std::string id;  // the app's store id
  std::string url;
  Callback ready;
  Callback fail;
  std::shared_ptr<rt::Bitmap> bmp;

 private:
  void onDone(std::shared_ptr<rt::Bitmap> bitmap);
  void onFail(const std::string& error);

  ImageLoader m_loader;
};
