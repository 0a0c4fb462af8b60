#pragma once
// The title screen's cross-promotion view: it asks the promotion service which of the maker's apps
// to promote, shows that app's large picture in a drawn frame and a horizontally scrolling strip of
// further apps' icons under it, and opens an app's store page when its picture is tapped. The reply
// is kept under "AdData" and the pictures as files in the data folder, read from there again while
// the service's version stays the same. The view takes itself away when the exchange fails, when
// the service promotes this very app or when the player closes it; its owner only places it.
//
// Outside data is held to this: only a package id (letters, digits, dots, underscores) names a
// picture file, a picture address or a store page; other ids are traced and left out.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvenda/lib/net/Transmitter.h"
#include "orvenda/util/AD.h"
#include "orvenda/util/Icon.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"
#include "runtime/input/TouchScroller.h"

class AdView : public rt::Container, public rt::Owner {
 public:
  // `app_id`: this app's store id; `url`: the promotion service's host (and port), to which
  // "http://" and the paths are added; `isAndroid`: the request names device 1, else 2.
  AdView(std::string app_id, std::string url, bool isAndroid);

  // Adds the view on top of `parent` and listens to its close button. The first call starts the
  // exchange; a later one listens again to the pictures there are. The view must be held by a
  // std::shared_ptr.
  void show(rt::Container& parent);
  // Takes the view from its parent and stops listening to its close button and pictures.
  void hide();
  // Shows the frame's text layer of the device language (GameConfig::device_Language): chosen when
  // the view is built and again whenever its owner asks, once the language is known.
  void fnShowLanguage();

  static constexpr std::int32_t PROTOCOL = 9999;
  static constexpr int TIME_OUT = 5000;
  static constexpr const char* AD_DATA = "AdData";
  static constexpr double ICON_GAP = 20;
  static constexpr double ENTRY_WIDTH = 164;
  static constexpr double STRIP_Y = 980;
  static constexpr double STRIP_WIDTH = 720;
  static constexpr double STRIP_HEIGHT = 200;
  static constexpr double ICON_Y = 28;

 private:
  enum class Source { Service, Storage };

  void onComplete(rt::Event& e);
  void onFailure(rt::Event& e);
  void fnRequestPictures(Source source);
  void fnBuildStrip(int entries);
  std::shared_ptr<Icon> fnMakeIcon(int no, const std::string& id, Source source, bool full);
  void fnListenToPictures(bool on);
  void fnOnPictureTap(rt::Event& e);
  void fnOnClose(rt::Event& e);

  void fnPlaceSaveFull(Icon& icon);
  void fnPlaceSaveIcon(Icon& icon);
  void fnPlaceFull(Icon& icon);
  void fnPlaceIcon(Icon& icon);
  void fnLeaveEmpty(Icon& icon);
  void fnFetchFull(Icon& icon);
  void fnFetchIcon(Icon& icon);

  std::string fnServiceAddress(const std::string& id, bool full) const;
  static std::filesystem::path fnStorageFile(const std::string& id, bool full);
  static void fnSave(const Icon& icon, bool full);

  std::string _id;
  std::string _url;
  int _device_id;
  bool _init = false;
  std::optional<AD> _data;
  std::shared_ptr<rt::Clip> _v;
  std::shared_ptr<rt::Clip> m_mcBtnX;
  std::shared_ptr<rt::Container> m_mcFull;
  std::shared_ptr<Icon> _full;
  std::vector<std::shared_ptr<Icon>> _icons;
  std::shared_ptr<rt::Container> m_coStrip;
  std::shared_ptr<rt::Container> m_coStripContent;
  std::unique_ptr<rt::TouchScroller> m_coScroller;
  Transmitter m_coTransmitter{TIME_OUT};
  bool m_bWaiting = false;  // the request is out and its outcome not yet taken
};
