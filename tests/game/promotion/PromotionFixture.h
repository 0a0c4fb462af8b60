#pragma once
// The cross-promotion view on a headless stage against the stand-in promotion service, with
// pictures made here, a device double that records the store pages opened, an empty bus, store
// and data folder, and a container standing in for the title screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameConfig.h"
#include "orvenda/util/AdView.h"
#include "orvenda/util/EventManager.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/device/DeviceDouble.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"
#include "runtime/headless/HeadlessHost.h"
#include "runtime/image/ImageCodec.h"
#include "runtime/store/DataDirectory.h"
#include "support/StandInPromotion.h"
#include "support/StandInPump.h"
#include "support/StageDriver.h"

class PromotionFixture : public ::testing::Test {
 protected:
  static constexpr const char* kAlpha = "com.maker.alpha";
  static constexpr const char* kBeta = "com.maker.beta";
  static constexpr const char* kGamma = "com.maker.gamma";

  PromotionFixture() {
    EventManager::instance().destroy();
    EXPECT_EQ(rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0);
    LocalSaver::instance().clear();
    clearPictureFiles();
    device->m_manufacturer = "Android";
    rt::Device::install(device);
    title = std::make_shared<rt::Container>();
    host.stage().addChild(title);
  }
  ~PromotionFixture() override {
    rt::Device::install(nullptr);
    EventManager::instance().destroy();
    clearPictureFiles();
  }

  // A picture of one colour with a darker band and a white disc in its middle, so its place, its
  // colour and its proportions can be told.
  static rt::Picture picture(int w, int h, std::uint32_t rgb) {
    rt::Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
    const double r = std::min(w, h) / 5.0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double k = y > h * 3 / 4 ? 0.6 : 1.0;
        const bool disc = (x - w / 2.0) * (x - w / 2.0) + (y - h * 3 / 8.0) * (y - h * 3 / 8.0) < r * r;
        std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
        px[0] = disc ? 255 : static_cast<std::uint8_t>(((rgb >> 16) & 0xFF) * k);
        px[1] = disc ? 255 : static_cast<std::uint8_t>(((rgb >> 8) & 0xFF) * k);
        px[2] = disc ? 255 : static_cast<std::uint8_t>((rgb & 0xFF) * k);
        px[3] = 255;
      }
    return p;
  }
  static std::string png(std::uint32_t rgb) { return *rt::ImageCodec::encodePng(picture(144, 144, rgb)); }
  static std::string jpeg(std::uint32_t rgb) { return *rt::ImageCodec::encodeJpeg(picture(560, 700, rgb), 90); }

  // The service promotes alpha with a strip of the given ids, and serves each one's picture.
  // Gives the reply's text.
  std::string serveGoodPromotion(const std::string& icons, int version, const std::vector<std::string>& served) {
    const std::string reply = promotion.promote(kAlpha, icons, version);
    promotion.serveFull(kAlpha, jpeg(0x3A7FCB));
    std::uint32_t colour = 0xD2711A;
    for (const auto& id : served) {
      promotion.serveIcon(id, png(colour));
      colour = (colour * 7 + 0x204060) & 0xFFFFFF;
    }
    return reply;
  }

  std::shared_ptr<AdView> showView() {
    auto view = std::make_shared<AdView>(GameConfig::APP_ID, promotion.host(), true);
    view->show(*title);
    return view;
  }

  // The pictures on show under the node, with where they are on the stage.
  struct Shown {
    double x, y;
    int width;
  };
  static void collect(const rt::Node& node, std::vector<Shown>& out) {
    if (!StageDriver::isShown(node)) return;
    if (const auto* bmp = dynamic_cast<const rt::Bitmap*>(&node)) {
      const rt::Point at = bmp->localToGlobal({0, 0});
      out.push_back({at.x, at.y, bmp->pixelWidth()});
    }
    if (const auto* c = dynamic_cast<const rt::Container*>(&node))
      for (const auto& child : c->children()) collect(*child, out);
  }
  std::vector<Shown> picturesShown() const {
    std::vector<Shown> out;
    collect(*host.stagePtr(), out);
    return out;
  }
  bool waitPictures(std::size_t n) {
    return StandInPump::until([&] { return picturesShown().size() >= n; });
  }
  // Lets the view go as leaving the title screen does.
  void discard(std::shared_ptr<AdView>& view) {
    title->removeChildren();
    view.reset();
  }
  // Where the first picture of that width is shown, or none.
  std::optional<Shown> shownOfWidth(int width) const {
    for (const auto& s : picturesShown())
      if (s.width == width) return s;
    return std::nullopt;
  }
  bool waitGone(const AdView& view) {
    return StandInPump::until([&] { return view.parent() == nullptr; });
  }

  static std::filesystem::path file(const std::string& name) { return rt::dataDirectory() / name; }
  static std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static std::vector<std::string> pictureFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(rt::dataDirectory(), ec)) {
      const auto ext = e.path().extension();
      if (ext == ".png" || ext == ".jpg" || ext == ".part") names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  static void clearPictureFiles() {
    for (const auto& name : pictureFiles()) std::filesystem::remove(file(name));
  }
  static rt::StoredValue adData() { return LocalSaver::instance().getValue(AdView::AD_DATA); }

  rt::HeadlessHost host;
  StageDriver driver{host};
  StandInPromotion promotion;
  std::shared_ptr<rt::DeviceDouble> device = std::make_shared<rt::DeviceDouble>();
  std::shared_ptr<rt::Container> title;
};
