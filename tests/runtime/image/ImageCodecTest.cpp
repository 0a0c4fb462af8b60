// PNG and JPEG in and out, damaged and oversized input, and loading pictures from a file or an
// address with its one outcome.
#include "runtime/image/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "runtime/image/PictureLoad.h"
#include "runtime/store/DataDirectory.h"
#include "runtime/store/StorageFile.h"
#include "support/ManualTime.h"
#include "support/StandInPump.h"
#include "support/StandInServer.h"

namespace {

// A picture whose every pixel differs, with a half-transparent column.
rt::Picture gradient(int w, int h) {
  rt::Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Rows follow one another, four bytes to a pixel: at width 37, x 3 and y 2 give (2 * 37 + 3)
      // * 4 = 308.
      std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      // Width and height must be at least 2, or this divides by zero. At width 37 neighbouring
      // columns differ by about 7.
      px[0] = static_cast<std::uint8_t>(x * 255 / (w - 1));
      px[1] = static_cast<std::uint8_t>(y * 255 / (h - 1));
      px[2] = 90;
      px[3] = x == 0 ? 128 : 255;
    }
  return p;
}

TEST(ImageCodec, PngKeepsEveryPixelAndJpegAtQuality100StaysClose) {
  const rt::Picture p = gradient(37, 21);
  const auto png = rt::ImageCodec::encodePng(p);
  ASSERT_TRUE(png);
  const auto back = rt::ImageCodec::decode(*png);
  ASSERT_TRUE(back.picture) << back.error;
  EXPECT_EQ(back.picture->width, 37);
  EXPECT_EQ(back.picture->height, 21);
  EXPECT_EQ(back.picture->rgba, p.rgba);

  const auto jpeg = rt::ImageCodec::encodeJpeg(p, 100);
  ASSERT_TRUE(jpeg);
  const auto j = rt::ImageCodec::decode(*jpeg);
  ASSERT_TRUE(j.picture) << j.error;
  ASSERT_EQ(j.picture->rgba.size(), p.rgba.size());
  int worst = 0;
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    EXPECT_EQ(j.picture->rgba[i + 3], 255);  // JPEG is opaque
    // The remainder is the column, 37 being the width. Byte 148 is pixel 37, column 0, and is
    // skipped; byte 164 is pixel 41, column 4, and is the first of its row to be compared.
    if ((i / 4) % 37 < 4) continue;  // beside the blended column, chroma is shared with it
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(j.picture->rgba[i + c]) - int(p.rgba[i + c])));
  }
  EXPECT_LE(worst, 12);
  // The half-transparent column is laid over white.
  EXPECT_GT(j.picture->rgba[2], 150);
}

TEST(ImageCodec, DamagedUnknownOrOversizedInputGivesAnErrorAndBadPicturesAreNotEncoded) {
  const std::string png = *rt::ImageCodec::encodePng(gradient(8, 8));
  const std::string jpeg = *rt::ImageCodec::encodeJpeg(gradient(8, 8), 80);
  // A PNG that claims a side over the cap: the width field of its header, patched (its CRC too
  // would be wrong, so the cap or the checksum refuses it; neither decodes).
  std::string wide = png;
  // The signature takes 8 bytes and the first chunk's length and type 4 each, so the width starts
  // at byte 16. Read big-endian, the new bytes give 65536.
  wide[16] = 0x00, wide[17] = 0x01, wide[18] = 0x00, wide[19] = 0x00;
  // In order: no bytes, another format's start, a PNG cut in half, a JPEG cut after 40 bytes, the
  // patched header, and a true PNG signature followed by filler, which a look at the signature
  // alone would let pass.
  const std::string cases[] = {"", "GIF89a....", png.substr(0, png.size() / 2), jpeg.substr(0, 40), wide,
                               std::string(png.begin(), png.begin() + 8) + std::string(100, 'x')};
  for (const auto& bytes : cases) {
    const auto d = rt::ImageCodec::decode(bytes);
    EXPECT_FALSE(d.picture);
    EXPECT_FALSE(d.error.empty());
  }
  EXPECT_FALSE(rt::ImageCodec::encodePng(rt::Picture{}));
  EXPECT_FALSE(rt::ImageCodec::encodePng(rt::Picture{4, 4, std::vector<std::uint8_t>(10)}));
  EXPECT_FALSE(rt::ImageCodec::encodeJpeg(gradient(4, 4), 0));
  // The buffer fits the stated size, which leaves the side limit as the reason for the refusal.
  EXPECT_FALSE(rt::ImageCodec::encodeJpeg(rt::Picture{rt::ImageCodec::kMaxSide + 1, 1,
                                                      std::vector<std::uint8_t>((rt::ImageCodec::kMaxSide + 1) * 4)},
                                          90));
}

struct PictureLoadTest : ::testing::Test {
  ManualTime time;
  StandInServer server;
  rt::PictureLoad load;
  std::vector<std::string> outcomes;  // "done WxH" or "fail: error"

  // Both callbacks write to one list, so a missing, wrong or repeated outcome shows in the same
  // place.
  void start(const std::string& address) {
    load.start(
        address, [this](rt::Picture p) { outcomes.push_back("done " + std::to_string(p.width) + "x" + std::to_string(p.height)); },
        [this](const std::string& e) { outcomes.push_back("fail: " + e); });
  }
  bool waitOutcome() { return StandInPump::until([&] { return !outcomes.empty(); }); }
};

TEST_F(PictureLoadTest, EachLoadEndsOnceLaterWithThePictureOrTheReason) {
  const auto path = rt::dataDirectory() / "picture-load-test.png";
  ASSERT_TRUE(rt::StorageFile::replace(path, *rt::ImageCodec::encodePng(gradient(5, 3))));
  server.script("GET", "/p.jpg", StandInReply{200, *rt::ImageCodec::encodeJpeg(gradient(6, 4), 90), "image/jpeg"});
  server.script("GET", "/missing.png", StandInReply{404, "no"});
  server.script("GET", "/text.png", StandInReply{200, "hello", "text/plain"});
  // One byte over the limit, sent once by the server and once read from a file, so both ways of
  // loading are held to it.
  std::string big(rt::PictureLoad::kMaxBytes + 1, 'x');
  ASSERT_TRUE(rt::StorageFile::replace(rt::dataDirectory() / "picture-load-big.png", big));
  server.script("GET", "/big.png", StandInReply{200, big, "image/png"});
  struct Case {
    std::string address;
    std::string outcome;  // its start
  };
  const Case cases[] = {
      {path.string(), "done 5x3"},
      {server.url("/p.jpg"), "done 6x4"},
      {server.url("/missing.png"), "fail: HTTP status 404"},
      {server.url("/text.png"), "fail: neither PNG nor JPEG"},
      {server.url("/big.png"), "fail: "},
      {(rt::dataDirectory() / "picture-load-big.png").string(), "fail: the file is larger"},
      {(rt::dataDirectory() / "none.png").string(), "fail: no file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    outcomes.clear();
    start(c.address);
    EXPECT_TRUE(outcomes.empty());  // never inside start()
    ASSERT_TRUE(waitOutcome());
    // Pumping on gives a second, unwanted outcome time to appear before the count is checked.
    StandInPump::forMs(20);
    ASSERT_EQ(outcomes.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the rest of the message is free.
    EXPECT_EQ(outcomes[0].rfind(c.outcome, 0), 0u) << outcomes[0];
    EXPECT_FALSE(load.busy());
  }
}

TEST_F(PictureLoadTest, ANewLoadOrCancelDropsTheOneUnderWayAndAFailureMayStartTheNext) {
  const auto path = rt::dataDirectory() / "picture-load-next.png";
  ASSERT_TRUE(rt::StorageFile::replace(path, *rt::ImageCodec::encodePng(gradient(2, 2))));
  server.script("GET", "/slow.png", StandInReply{200, *rt::ImageCodec::encodePng(gradient(9, 9)), "image/png", 100});
  start(server.url("/slow.png"));
  // Started before the slow load has answered, which drops that load without a callback: "done
  // 9x9" must not turn up during the wait below.
  start(path.string());
  ASSERT_TRUE(waitOutcome());
  StandInPump::forMs(250);
  EXPECT_EQ(outcomes, std::vector<std::string>{"done 2x2"});

  outcomes.clear();
  start(server.url("/slow.png"));
  // A cancelled load reports neither a picture nor a failure.
  load.cancel();
  StandInPump::forMs(250);
  EXPECT_TRUE(outcomes.empty());

  load.start(
      (rt::dataDirectory() / "nothing-here.png").string(), [](rt::Picture) {},
      [this, path](const std::string&) {
        outcomes.push_back("failed");
        // The loader must already accept a new start while it reports a failure, and must not undo
        // that start once this callback returns.
        start(path.string());
      });
  ASSERT_TRUE(StandInPump::until([&] { return outcomes.size() == 2; }));
  EXPECT_EQ(outcomes, (std::vector<std::string>{"failed", "done 2x2"}));
}

}  // namespace
