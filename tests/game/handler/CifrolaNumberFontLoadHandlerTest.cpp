#include "handler/CifrolaNumberFontLoadHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "event/QXEvent.h"
#include "runtime/text/FontRegistry.h"
#include "support/ManualTime.h"
#include "support/TraceCapture.h"

// The loader is one per process and keeps the font once it has it: the cases that fail to load come
// first, the successful load last.
namespace {

CifrolaNumberFontLoadHandler& loader() { return CifrolaNumberFontLoadHandler::fnGetInstance(); }

const std::string kGoodFont = std::string(KV_SOURCE_DIR) + "/resource/fonts/CifrolaNumberFont.ttf";

// A widget that waits for the number font as every number widget does.
class Widget : public rt::Owner {
 public:
  explicit Widget(int* applied = nullptr) : applied_(applied) {
    loader().addEventListener(QXEvent::QX_EVENT, handler());
    loader().fnLoadFont();
  }
  int applied() const { return count_; }
  std::string fontName;

 private:
  rt::Handler<rt::Event&> handler() { return rt::Handler<rt::Event&>(this, &Widget::onEvent); }
  void onEvent(rt::Event& event) {
    if (static_cast<QXEvent&>(event).detail() != QXEvent::QX_NUMBER_FONT_LOAD_COMPLETE_EVENT) return;
    loader().removeEventListener(QXEvent::QX_EVENT, handler());
    fontName = loader().embeddedFont->fontName();
    ++count_;
    if (applied_) ++*applied_;
  }
  int* applied_;
  int count_ = 0;
};

// Hears every notice and stays registered.
class Listener : public rt::Owner {
 public:
  Listener() { loader().addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &Listener::onEvent)); }
  ~Listener() override {
    loader().removeEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &Listener::onEvent));
  }
  int notices = 0;

 private:
  void onEvent(rt::Event&) { ++notices; }
};

class CifrolaNumberFontLoadHandlerTest : public ::testing::Test {
 protected:
  void TearDown() override { loader().m_strFontPath = kGoodFont; }
  void runLoads() { time.advance(1); }
  long count(const std::string& line) const {
    return std::count_if(traces.lines.begin(), traces.lines.end(),
                         [&](const std::string& t) { return t.find(line) != std::string::npos; });
  }
  static std::string cutFont() {
    const auto path = std::filesystem::path(std::getenv("QUIZCUBE_DATA_DIR")) / "cut.ttf";
    std::ifstream in(kGoodFont, std::ios::binary);
    std::vector<char> head(2000);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(path, std::ios::binary).write(head.data(), in.gcount());
    return path.string();
  }

  ManualTime time;
  TraceCapture traces;
};

TEST_F(CifrolaNumberFontLoadHandlerTest, AFailedLoadNotifiesNobodyAndTheNextRequestLoadsAgain) {
  Listener spy;
  loader().m_strFontPath = kGoodFont + ".missing";
  Widget first;
  runLoads();
  EXPECT_EQ(count("CifrolaNumberFont: cannot read"), 1);
  EXPECT_EQ(count("get CifrolaNumberFont"), 0);
  EXPECT_EQ(loader().embeddedFont, nullptr);

  loader().m_strFontPath = cutFont();
  Widget second;
  runLoads();
  EXPECT_EQ(count("get CifrolaNumberFont"), 1);
  EXPECT_EQ(count("error : getDefinitionByName null"), 1);
  EXPECT_EQ(loader().embeddedFont, nullptr);
  EXPECT_FALSE(rt::FontRegistry::instance().has(CifrolaNumberFontLoadHandler::FONT_NAME));

  runLoads();  // the loader does not retry by itself
  EXPECT_EQ(count("get CifrolaNumberFont"), 1);
  EXPECT_EQ(spy.notices, 0);
  EXPECT_EQ(first.applied() + second.applied(), 0);
}

TEST_F(CifrolaNumberFontLoadHandlerTest, OneLoadServesEveryWaitingWidgetButNoneTornDown) {
  Listener spy;
  loader().m_strFontPath = kGoodFont + ".missing";
  Widget beforeFailure;
  runLoads();
  loader().m_strFontPath = kGoodFont;

  int discardedApplied = 0;
  Widget first;
  auto discarded = std::make_unique<Widget>(&discardedApplied);
  Widget revoked;
  Widget second;
  // Nothing arrives inside the calls: the outcome comes through the scheduler.
  EXPECT_EQ(spy.notices, 0);
  discarded.reset();
  revoked.revokeRegistrations();

  runLoads();
  EXPECT_EQ(count("get CifrolaNumberFont"), 1);  // four requests, one load
  EXPECT_EQ(spy.notices, 1);
  EXPECT_EQ(beforeFailure.applied(), 1);  // still registered from before the failed load
  EXPECT_EQ(first.applied(), 1);
  EXPECT_EQ(second.applied(), 1);
  EXPECT_EQ(revoked.applied(), 0);
  EXPECT_EQ(discardedApplied, 0);
  ASSERT_NE(loader().embeddedFont, nullptr);
  EXPECT_EQ(first.fontName, "Arial_Hebrew_Scholar");
  EXPECT_EQ(rt::FontRegistry::instance().faceFor("Arial_Hebrew_Scholar", false, U"0123")->familyName(), "Comfortaa");

  // With the font registered a new widget is served inside its own request, and no load starts.
  const auto font = loader().embeddedFont;
  Widget late;
  EXPECT_EQ(late.applied(), 1);
  EXPECT_EQ(count("embeddedFont !=null"), 1);
  EXPECT_EQ(spy.notices, 2);
  runLoads();
  EXPECT_EQ(count("get CifrolaNumberFont"), 1);
  EXPECT_EQ(loader().embeddedFont, font);
  EXPECT_EQ(first.applied(), 1);  // removed its listener at the first notice
}

}  // namespace
