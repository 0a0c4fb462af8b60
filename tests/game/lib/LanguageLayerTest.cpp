// The text layer and the script a device language shows: the layer as each screen names it, the
// script by the language alone (Simplified for zh-CN, Traditional for zh-TW and zh-hk), and over the
// game's own clips one script on every frame of every symbol.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Enum/EnumLang.h"
#include "GameConfig.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "runtime/display/Utf8.h"

namespace {

std::shared_ptr<rt::TextField> field(const std::string& name, const std::string& text) {
  auto f = std::make_shared<rt::TextField>();
  f->setName(name);
  f->setText(text);
  return f;
}

// A layer written in both scripts, as the clip library builds it.
std::shared_ptr<rt::Container> forms(const std::string& name, const std::string& hant, const std::string& hans) {
  auto c = std::make_shared<rt::Container>();
  c->setName(name);
  c->addChild(field("Hant", hant));
  c->addChild(field("Hans", hans))->setVisible(false);
  return c;
}

// The texts a player sees: visible fields under visible parents.
void visibleTexts(const rt::Container& mc, std::vector<std::string>& out) {
  for (const auto& child : mc.children()) {
    if (!child->visible()) continue;
    if (auto f = std::dynamic_pointer_cast<rt::TextField>(child)) out.push_back(f->text());
    if (auto c = std::dynamic_pointer_cast<rt::Container>(child)) visibleTexts(*c, out);
  }
}

std::vector<std::string> visibleTexts(const rt::Container& mc) {
  std::vector<std::string> out;
  visibleTexts(mc, out);
  return out;
}

class LanguageLayerTest : public ::testing::Test {
 protected:
  void TearDown() override { GameConfig::device_Language = EnumLang::EN; }
};

TEST_F(LanguageLayerTest, EachLanguageShowsItsLayerInItsScript) {
  struct Case {
    const char* lang;
    const char* oneChineseLayer;   // a clip with EN and TW
    const char* twoChineseLayers;  // a clip with EN, TW and CH (the free-coin prompts)
  };
  const Case cases[] = {
      {EnumLang::EN, "Easy", "Watch"},  {EnumLang::TW, "簡單", "觀看(TW)"}, {EnumLang::CH, "简单", "观看(CH)"},
      {EnumLang::HK, "簡單", "觀看(CH)"}, {"zh-HK", "Easy", "Watch"},      {"fr", "Easy", "Watch"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    GameConfig::device_Language = c.lang;
    rt::Container one;
    one.addChild(field("EN", "Easy"));
    one.addChild(forms("TW", "簡單", "简单"));
    LanguageLayer::fnShow(one);
    EXPECT_EQ(visibleTexts(one), std::vector<std::string>{c.oneChineseLayer});

    rt::Container two;
    two.addChild(field("EN", "Watch"));
    two.addChild(forms("TW", "觀看(TW)", "观看(TW)"));
    two.addChild(forms("CH", "觀看(CH)", "观看(CH)"));
    LanguageLayer::fnShow(two);
    EXPECT_EQ(visibleTexts(two), std::vector<std::string>{c.twoChineseLayers});
  }
}

TEST_F(LanguageLayerTest, TheScriptIsPickedInNestedCaptionsAndClipsWithoutLayers) {
  rt::Container dialog;  // both languages at once, as the quit dialog
  dialog.addChild(field("EN", "Leave?"));
  auto button = dialog.addChild(std::make_shared<rt::Container>());
  button->addChild(forms("", "離開", "离开"));
  GameConfig::device_Language = EnumLang::CH;
  LanguageLayer::fnShowScript(dialog);
  EXPECT_EQ(visibleTexts(dialog), (std::vector<std::string>{"Leave?", "离开"}));
  EXPECT_TRUE(dialog.getChildByName("EN")->visible());
  GameConfig::device_Language = EnumLang::HK;
  LanguageLayer::fnShowScript(dialog);
  EXPECT_EQ(visibleTexts(dialog), (std::vector<std::string>{"Leave?", "離開"}));
}

// The characters that tell the scripts apart, taken from the forms the game's clips are written in:
// those found in some Traditional form and in no Simplified one, and the other way round.
struct ScriptMarks {
  std::set<char32_t> traditional, simplified;
};

void addCodePoints(const std::string& text, std::set<char32_t>& out) {
  for (std::size_t pos = 0; pos < text.size();) out.insert(rt::Utf8::next(text, pos));
}

void collectForms(const rt::Container& mc, ScriptMarks& all) {
  if (auto hant = mc.childAs<rt::TextField>("Hant")) addCodePoints(hant->text(), all.traditional);
  if (auto hans = mc.childAs<rt::TextField>("Hans")) addCodePoints(hans->text(), all.simplified);
  for (const auto& child : mc.children())
    if (auto c = std::dynamic_pointer_cast<rt::Container>(child)) collectForms(*c, all);
}

std::set<char32_t> without(const std::set<char32_t>& a, const std::set<char32_t>& b) {
  std::set<char32_t> out;
  for (char32_t c : a)
    if (!b.count(c)) out.insert(c);
  return out;
}

TEST_F(LanguageLayerTest, EveryFrameOfEveryGameClipReadsInOneScript) {
  rt::ClipLibrary& library = rt::ClipLibrary::instance();
  ScriptMarks all;
  for (const auto& name : library.names()) {
    auto mc = library.make(name);
    for (int frame = 1; frame <= mc->totalFrames(); ++frame) {
      mc->gotoAndStop(frame);
      collectForms(*mc, all);
    }
  }
  const ScriptMarks marks{without(all.traditional, all.simplified), without(all.simplified, all.traditional)};
  ASSERT_FALSE(marks.traditional.empty());
  ASSERT_FALSE(marks.simplified.empty());

  for (const char* lang : {EnumLang::TW, EnumLang::CH, EnumLang::HK}) {
    GameConfig::device_Language = lang;
    const std::set<char32_t>& wrong = lang == std::string(EnumLang::CH) ? marks.traditional : marks.simplified;
    for (const auto& name : library.names()) {
      auto mc = library.make(name);
      for (int frame = 1; frame <= mc->totalFrames(); ++frame) {
        mc->gotoAndStop(frame);
        LanguageLayer::fnShowDeep(*mc);
        for (const auto& text : visibleTexts(*mc))
          for (std::size_t pos = 0; pos < text.size();)
            EXPECT_FALSE(wrong.count(rt::Utf8::next(text, pos))) << lang << ": " << name << " frame " << frame << ": " << text;
      }
    }
  }
}

}  // namespace
