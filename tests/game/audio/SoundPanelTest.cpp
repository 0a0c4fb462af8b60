// The mute toggles: what each tap shows, mutes, plays and stores, and a new panel's stored state.
#include "ui/SoundPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AudioFixture.h"
#include "Enum/EnumLocalSave.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/headless/HeadlessHost.h"

namespace {

// Taps the two mute toggles at stage coordinates and compares four places after each tap: the
// pictures shown, the handler's mute state, the stored value and the recorded click. SetUp loads
// the clips and empties the store before a panel is made, because building a panel reads the
// store, sets the handlers from it and saves false for a missing key. The handlers outlive each
// test, so what a new panel is meant to find has to be saved before it is built.
class SoundPanelTest : public AudioFixture {
 protected:
  void SetUp() override {
    AudioFixture::SetUp();
    ASSERT_EQ(rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips"), 0);
    LocalSaver::instance().clear();
  }
  std::shared_ptr<SoundPanel> placePanel() {
    auto panel = std::make_shared<SoundPanel>();
    panel->setX(30);
    panel->setY(105);
    host_.stage().addChild(panel);
    return panel;
  }
  // An absent key and a stored false both give false here, so the tap test also checks has_value
  // to tell them apart.
  static bool storedTrue(const char* key) { return LocalSaver::instance().getValue(key) == rt::StoredValue(true); }

  rt::HeadlessHost host_;
};

TEST_F(SoundPanelTest, EachTapFlipsItsToggleMutesItsHandlerPlaysTheClickAndStoresTheState) {
  auto panel = placePanel();
  auto& children = panel->children();
  ASSERT_EQ(children.size(), 4u);
  const auto musicOn = children[0], musicOff = children[1], soundOn = children[2], soundOff = children[3];
  EXPECT_TRUE(musicOn->visible());
  EXPECT_FALSE(musicOff->visible());
  EXPECT_EQ(soundOn->x(), 80);

  struct Case {
    double x;
    const char* key;
    bool mutedAfter;
    double clickVolume;
  };
  // The rows run in order on one panel, each starting from what the one before left. The effects
  // pair stands at x 80 inside a panel at 30, hence 110, and 36 more lands on the picture.
  const Case cases[] = {
      {30 + 36, EnumLocalSave::MUSIC_MUTE, true, 1},    // music on -> off: the click is heard
      {30 + 36, EnumLocalSave::MUSIC_MUTE, false, 1},   // music off -> on
      {110 + 36, EnumLocalSave::SOUND_MUTE, true, 0},   // effects on -> off: the click is silent
      {110 + 36, EnumLocalSave::SOUND_MUTE, false, 1},  // effects off -> on: the click is heard
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.mutedAfter ? " muted" : " audible"));
    const std::size_t played = audio().plays().size();
    host_.tap(c.x, 105 + 36);
    const bool music = std::string(c.key) == EnumLocalSave::MUSIC_MUTE;
    const auto& on = music ? musicOn : soundOn;
    const auto& off = music ? musicOff : soundOff;
    EXPECT_EQ(on->visible(), !c.mutedAfter);
    EXPECT_EQ(off->visible(), c.mutedAfter);
    EXPECT_EQ(music ? this->music().m_bMute() : sound().m_bMute(), c.mutedAfter);
    EXPECT_EQ(storedTrue(c.key), c.mutedAfter);
    EXPECT_TRUE(LocalSaver::instance().getValue(c.key).has_value());
    ASSERT_EQ(audio().plays().size(), played + 1);
    EXPECT_EQ(lastPlay().sound, "button");
    // The click's volume shows that the effects mute is applied before the click is played; the
    // other order would give 1 and 0 for the last two rows.
    EXPECT_EQ(lastPlay().volume, c.clickVolume);
  }
}

TEST_F(SoundPanelTest, ANewPanelShowsAndAppliesTheStoredStatesWhateverCameBefore) {
  auto first = placePanel();
  host_.tap(30 + 36, 105 + 36);  // music muted and stored
  music().m_bMute(false);
  sound().m_bMute(false);
  // The handlers now differ from the store (the music handler stores its own mute, so put it back).
  LocalSaver::instance().save(EnumLocalSave::MUSIC_MUTE, true);
  LocalSaver::instance().save(EnumLocalSave::SOUND_MUTE, true);
  // Not placed on the stage: building alone must apply the stored states.
  auto second = std::make_shared<SoundPanel>();
  EXPECT_FALSE(second->children()[0]->visible());
  EXPECT_TRUE(second->children()[1]->visible());
  EXPECT_FALSE(second->children()[2]->visible());
  EXPECT_TRUE(second->children()[3]->visible());
  EXPECT_TRUE(music().m_bMute());
  EXPECT_TRUE(sound().m_bMute());
}

TEST_F(SoundPanelTest, ABuiltPanelSavesFalseForKeysNeverSaved) {
  placePanel();
  EXPECT_EQ(LocalSaver::instance().getValue(EnumLocalSave::MUSIC_MUTE), rt::StoredValue(false));
  EXPECT_EQ(LocalSaver::instance().getValue(EnumLocalSave::SOUND_MUTE), rt::StoredValue(false));
}

}  // namespace
