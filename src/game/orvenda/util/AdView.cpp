/*
 * Asks a service for a promotion and shows it as one large picture and a strip of icons. show()
 * posts the stored version once; onComplete() then hides the view, reuses the stored reply and
 * picture files when the version matches, or saves the new reply and fetches its pictures.
 * fnRequestPictures() makes the icons, whose callbacks place them once loaded, and a stored
 * picture that fails is fetched from the service instead. m_bWaiting ensures that only one outcome
 * of the request is acted on.
 */
#include "orvenda/util/AdView.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/KyDisableTextField.h"
#include "lib/LanguageLayer.h"
#include "orvenda/lib/net/NetEvent.h"
#include "orvenda/util/EventManager.h"
#include "orvenda/util/LocalSaver.h"
#include "orvenda/util/Rating.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/DrawCommand.h"
#include "runtime/display/Shape.h"
#include "runtime/image/ImageCodec.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/store/DataDirectory.h"
#include "runtime/store/StorageFile.h"
#include "runtime/trace/Trace.h"

namespace {

// A store id as the stores write them. Only such an id is put into a file name or an address, so
// no reply can reach outside the data folder or the service's picture paths.
bool isPackageId(const std::string& id) {
  return !id.empty() && id.size() <= 255 && std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
  });
}

// "a;b" gives two pieces, "" one empty piece, "a;;b" three.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(';', from);
    pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return pieces;
    from = at + 1;
  }
}

}  // namespace

AdView::AdView(std::string app_id, std::string url, bool isAndroid)
    : _id(std::move(app_id)), _url(std::move(url)), _device_id(isAndroid ? 1 : 2) {
  _v = rt::ClipLibrary::instance().make("OrvendaAD");
  _v->setY(100);
  addChild(_v);
  m_mcBtnX = _v->childAs<rt::Clip>("btnX");
  m_mcFull = _v->childAs<rt::Container>("mcFull");
  KyDisableTextField::fnSetButtonAndDisableAllTextField(m_mcBtnX);
  fnShowLanguage();
}

void AdView::fnShowLanguage() { LanguageLayer::fnShow(*_v); }

void AdView::show(rt::Container& parent) {
  // Without an owning shared pointer there is nothing to hand to addChild(), so the view is not
  // shown and no request goes out.
  auto self = shared();
  if (!self) {
    rt::trace("AdView: a view must be held by a shared pointer to be shown");
    return;
  }
  parent.addChild(self);
  if (m_mcBtnX) m_mcBtnX->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &AdView::fnOnClose));
  // Set after the first request and not cleared again, so a later show() sends nothing, even if
  // that request failed.
  if (_init) {
    fnListenToPictures(true);
    return;
  }
  EventManager& bus = EventManager::instance();
  bus.register_(NetEvent::STATE_COMPLETE, EventManager::Handler(this, &AdView::onComplete));
  for (const char* key : {NetEvent::STATE_IO_ERROR, NetEvent::STATE_TIMEOUT, NetEvent::STATE_FAIL})
    bus.register_(key, EventManager::Handler(this, &AdView::onFailure));

  std::int32_t version = 0;
  const rt::StoredValue stored = LocalSaver::instance().getValue(AD_DATA);
  if (stored) {
    // A stored value that is not text still counts as a stored reply, one with default fields and
    // version 0.
    const auto* text = std::get_if<std::string>(&*stored);
    _data.emplace(text ? *text : std::string());
    version = _data->version;
  }
  const nlohmann::json body = {{"device_id", _device_id}, {"app_id", _id}, {"version", version}};
  // Set, like the listeners above, before post(), so an outcome arriving during that call would
  // still be taken.
  m_bWaiting = true;
  // With "replace", invalid UTF-8 in the app id becomes a replacement character; the default
  // handler would throw out of show().
  m_coTransmitter.post(PROTOCOL, "http://" + _url + "/ad/", body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  _init = true;
}

void AdView::hide() {
  if (auto* parent = this->parent()) parent->removeChild(*this);
  if (m_mcBtnX) m_mcBtnX->removeEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &AdView::fnOnClose));
  fnListenToPictures(false);
}

// The transport's outcomes carry the tag of whoever sent; only this view's own request counts, once.
void AdView::onFailure(rt::Event& e) {
  // The cast relies on these event names being triggered with a NetEvent, as Transmitter::finish()
  // does.
  const auto& event = static_cast<NetEvent&>(e);
  if (event.protocol != PROTOCOL || !m_bWaiting) return;
  m_bWaiting = false;
  rt::tracef("AdView: the promotion request ended with ", event.type());
  hide();
}

void AdView::onComplete(rt::Event& e) {
  const auto& event = static_cast<NetEvent&>(e);
  if (event.protocol != PROTOCOL || !m_bWaiting) return;
  m_bWaiting = false;
  const std::string text = event.data().value_or("");
  AD reply(text);
  // A missing body or one that is not JSON leaves the result at 0 and so ends here too.
  if (reply.result != 1) {
    hide();
    return;
  }
  const bool bOwnApp = reply.promote_id == _id;
  // When a reply is already stored, a promotion of this very app leaves it untouched; when none
  // is, the new reply is saved below before the view hides.
  if (_data) {
    if (bOwnApp) {
      hide();
      return;
    }
    // _data stays the stored reply here, because the picture files are named after its ids.
    if (reply.version == _data->version) {
      fnRequestPictures(Source::Storage);
      return;
    }
  }
  // Saved as the raw text, which show() parses again when a new view starts.
  LocalSaver::instance().save(AD_DATA, text);
  if (bOwnApp) {
    hide();
    return;
  }
  _data = std::move(reply);
  fnRequestPictures(Source::Service);
}

void AdView::fnRequestPictures(Source source) {
  // Null when the id is refused; fnListenToPictures() checks for that.
  _full = fnMakeIcon(0, _data->promote_id, source, true);
  const std::vector<std::string> pieces = split(_data->icons);
  int slot = 0;
  for (const std::string& piece : pieces) {
    // An empty piece ends the list: "a;b;;c" gives a and b, and "" gives no icon.
    if (piece.empty()) break;
    if (piece == _id) continue;
    // The slot advances only for icons that were made, so skipped ids leave no gap: if b is this
    // app, "a;b;c" puts a in slot 0 and c in slot 1.
    if (auto icon = fnMakeIcon(slot, piece, source, false)) {
      _icons.push_back(std::move(icon));
      ++slot;
    }
  }
  fnBuildStrip(static_cast<int>(pieces.size()));
  fnListenToPictures(true);
}

std::shared_ptr<Icon> AdView::fnMakeIcon(int no, const std::string& id, Source source, bool full) {
  if (!isPackageId(id)) {
    rt::trace("AdView: a promoted id that is not a package id is left out");
    return nullptr;
  }
  // A picture from the service is saved once placed and has no further source. One from storage is
  // only placed, and turns to the service when it cannot be read.
  if (source == Source::Service) {
    return std::make_shared<Icon>(no, id, fnServiceAddress(id, full),
                                  Icon::Callback(this, full ? &AdView::fnPlaceSaveFull : &AdView::fnPlaceSaveIcon),
                                  Icon::Callback(this, &AdView::fnLeaveEmpty));
  }
  return std::make_shared<Icon>(no, id, fnStorageFile(id, full).string(),
                                Icon::Callback(this, full ? &AdView::fnPlaceFull : &AdView::fnPlaceIcon),
                                Icon::Callback(this, full ? &AdView::fnFetchFull : &AdView::fnFetchIcon));
}

void AdView::fnBuildStrip(int entries) {
  m_coStrip = std::make_shared<rt::Container>();
  m_coStrip->setY(STRIP_Y);
  m_coStrip->addChild(std::make_shared<rt::Shape>(
      std::vector{rt::DrawCommand::rect({0, 0, STRIP_WIDTH, STRIP_HEIGHT}).filled({0xFFFFFF})}));
  m_coStripContent = std::make_shared<rt::Container>();
  // Five entries give 5 * 164 = 820, wider than the 720 the strip shows, so there is something to
  // scroll.
  m_coStripContent->addChild(std::make_shared<rt::Shape>(
      std::vector{rt::DrawCommand::rect({0, 0, entries * ENTRY_WIDTH, STRIP_HEIGHT}).filled({0xFFFFFF})}));
  m_coStrip->addChild(m_coStripContent);
  addChild(m_coStrip);
  m_coScroller = std::make_unique<rt::TouchScroller>(m_coStrip, m_coStripContent, STRIP_WIDTH, STRIP_HEIGHT);
  m_coScroller->setVertical(false);
}

void AdView::fnListenToPictures(bool on) {
  const rt::Handler<rt::Event&> tap(this, &AdView::fnOnPictureTap);
  // Gathers the large picture and the icons in one list, so both get the same tap handler added or
  // removed.
  std::vector<std::shared_ptr<Icon>> all(_icons);
  if (_full) all.push_back(_full);
  for (const auto& icon : all) {
    if (on) {
      icon->addEventListener(rt::PointerEvent::kClick, tap);
    } else {
      icon->removeEventListener(rt::PointerEvent::kClick, tap);
    }
  }
}

void AdView::fnOnPictureTap(rt::Event& e) {
  // The id passed isPackageId() when fnMakeIcon() built the icon; a target of another type gives
  // null and opens nothing.
  if (const auto* icon = dynamic_cast<const Icon*>(e.currentTarget())) Rating::openRatePage(icon->id);
}

void AdView::fnOnClose(rt::Event&) { hide(); }

void AdView::fnPlaceFull(Icon& icon) {
  if (m_mcFull) m_mcFull->addChild(icon.shared());
}

void AdView::fnPlaceIcon(Icon& icon) {
  // An icon 144 wide sits at 20 in slot 0 and at 184 in slot 1, one ENTRY_WIDTH of 164 apart.
  icon.setX(icon.no * icon.width() + (icon.no + 1) * ICON_GAP);
  icon.setY(ICON_Y);
  if (m_coStripContent) m_coStripContent->addChild(icon.shared());
}

void AdView::fnPlaceSaveFull(Icon& icon) {
  fnPlaceFull(icon);
  fnSave(icon, true);
}

void AdView::fnPlaceSaveIcon(Icon& icon) {
  fnPlaceIcon(icon);
  fnSave(icon, false);
}

void AdView::fnLeaveEmpty(Icon&) {}

// A stored picture that cannot be read is fetched from the service, then placed and saved.
void AdView::fnFetchFull(Icon& icon) {
  // The reload brings its own callbacks, so a second failure ends in fnLeaveEmpty() rather than in
  // another fetch.
  icon.reload(fnServiceAddress(icon.id, true), Icon::Callback(this, &AdView::fnPlaceSaveFull),
              Icon::Callback(this, &AdView::fnLeaveEmpty));
}

void AdView::fnFetchIcon(Icon& icon) {
  icon.reload(fnServiceAddress(icon.id, false), Icon::Callback(this, &AdView::fnPlaceSaveIcon),
              Icon::Callback(this, &AdView::fnLeaveEmpty));
}

std::string AdView::fnServiceAddress(const std::string& id, bool full) const {
  // The id goes in unencoded, which relies on the check in fnMakeIcon(): "a.b" gives
  // /images/full/a.b.jpg or /images/icon/a.b.png.
  return "http://" + _url + (full ? "/images/full/" + id + ".jpg" : "/images/icon/" + id + ".png");
}

std::filesystem::path AdView::fnStorageFile(const std::string& id, bool full) {
  // The extension alone keeps an app's large picture and its icon apart, as both lie in the same
  // folder.
  return rt::dataDirectory() / (id + (full ? ".jpg" : ".png"));
}

// A picture that cannot be written stays shown; the next visit fetches it again.
void AdView::fnSave(const Icon& icon, bool full) {
  if (!icon.bmp) return;
  const rt::Picture picture{icon.bmp->pixelWidth(), icon.bmp->pixelHeight(), icon.bmp->pixels()};
  const auto bytes = full ? rt::ImageCodec::encodeJpeg(picture, 100) : rt::ImageCodec::encodePng(picture);
  // When encoding gives nothing, a file saved earlier is left as it was.
  if (bytes) rt::StorageFile::replace(fnStorageFile(icon.id, full), *bytes);
}
