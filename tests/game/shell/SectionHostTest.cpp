// The section host: the switch order, the table's neighbours, unknown names, the inert status
// controller, and activation reaching the audio handlers before the section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Enum/EnumSection.h"
#include "ShellFixture.h"
#include "conf/musicConfig.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "handler/KVRVoiceHandler.h"
#include "orvenda/util/EventManager.h"
#include "runtime/input/KeyEvent.h"
#include "support/StandInPump.h"
#include "support/StandInServer.h"

using Lines = std::vector<std::string>;

namespace {

// Runs the whole app on a test host and moves between sections by taps, by events a section raises
// and by keys on the event bus. Sections are registered by name before fnStart, which shows
// SECTION_OPENING if it is there. The test sections write what happens to them into one shared
// journal, so a test clears it just before the step it measures and then compares whole lists,
// order included. TestSection::s_newest is read again after a switch, because the pointer held
// before belongs to a section that the host lets go.
class SectionHostTest : public ShellFixture {};

// The request comes from inside the old section's own tap handler, so the host has to keep that
// section alive until the handler has returned. That is why "raise returned" stands before
// "freed", while the new section is already built by then.
TEST_F(SectionHostTest, ATapThatAsksForTheNextSectionExitsTheOldOneBeforeBuildingTheNewAndFreesItAfterTheTap) {
  fnRegister(EnumSection::SECTION_OPENING, "title");
  fnRegister(EnumSection::SECTION_MENU, "menu");
  fnStart();
  TestSection* title = TestSection::s_newest;
  ASSERT_NE(title, nullptr);
  journal().clear();

  ASSERT_TRUE(driver_.tap("face"));
  EXPECT_EQ(journal(), (Lines{"title#1 exit", "menu#1 built", "menu#1 resize",
                              "title#1 raise returned", "title#1 freed"}));
  EXPECT_EQ(screenViews(), (Lines{"SECTION_OPENING", "SECTION_MENU"}));
  // Only the new section is on show.
  auto face = driver_.find("face");
  ASSERT_NE(face, nullptr);
  // Both sections have a child called "face"; that the one found belongs to the new section shows
  // that the old one has left the display tree.
  EXPECT_EQ(face->parent(), TestSection::s_newest);
}

// The battle section is its own next neighbour, so asking for the name already on show must still
// build a new object: battle#1, then battle#2, then battle#3.
TEST_F(SectionHostTest, EveryNextRequestOfTheStageScreenBuildsAFreshOne) {
  fnRegisterAll();
  fnStart();
  TestSection::s_newest->fnRaise(KVRGameEvent::GAME_NEXT_SECTION_EVENT, EnumSection::SECTION_BATTLE);
  // Lets the switch away from the opening section finish before the journal is cleared, so that
  // its lines don't mix with those of the taps.
  host_.advance(0);
  journal().clear();
  ASSERT_TRUE(driver_.tap("face"));
  ASSERT_TRUE(driver_.tap("face"));
  EXPECT_EQ(journal(), (Lines{"battle#1 exit", "battle#2 built", "battle#2 resize", "battle#1 raise returned",
                              "battle#1 freed", "battle#2 exit", "battle#3 built", "battle#3 resize",
                              "battle#2 raise returned", "battle#2 freed"}));
}

// Each row is visited twice, once for the next request and once for the previous one, because the
// first request may already have replaced the section.
TEST_F(SectionHostTest, EachSectionHasItsDefaultNeighbours) {
  struct Row {
    const char* name;
    const char* next;      // the kind the next request shows
    const char* previous;  // the kind the previous request shows; none: the section stays
  };
  const Row rows[] = {
      {EnumSection::SECTION_OPENING, "menu", nullptr},
      {EnumSection::SECTION_MENU, "lobby", "opening"},
      {EnumSection::SECTION_LOBBY, "battle", "menu"},
      {EnumSection::SECTION_BATTLE, "battle", "lobby"},
      {EnumSection::SECTION_TOURNAMENT, "tournament_battle", "menu"},
      {EnumSection::SECTION_TOURNAMENT_BATTLE, "tournament_battle", "tournament"},
  };
  fnRegisterAll();
  fnStart();
  // Cuts the running number off the id, so "menu#2" gives "menu"; the numbers grow as the loop
  // revisits sections and would not compare equal.
  auto kindOf = [](const TestSection* s) { return s->m_strId.substr(0, s->m_strId.find('#')); };
  for (const Row& row : rows) {
    for (const bool next : {true, false}) {
      // Reach the row's section by name from wherever the last step left off (the title screen's
      // argument reaches any section; a section's own next request with an argument does too).
      TestSection::s_newest->fnRaise(KVRGameEvent::GAME_NEXT_SECTION_EVENT, row.name);
      TestSection* at = TestSection::s_newest;
      ASSERT_NE(at, nullptr) << row.name;
      // Raised without an argument, so the host has to take the target from its own table.
      at->fnRaise(next ? KVRGameEvent::GAME_NEXT_SECTION_EVENT : KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT);
      host_.advance(0);
      const char* expected = next ? row.next : row.previous;
      if (expected) {
        // Only the address is compared, as the old section may be freed by now. The new one is
        // built before the old one goes, so the two cannot share an address.
        ASSERT_NE(TestSection::s_newest, at) << row.name;
        EXPECT_EQ(kindOf(TestSection::s_newest), expected) << row.name << (next ? " next" : " previous");
      } else {
        // Only the opening row has no previous neighbour. The request must leave the very same
        // object in place, not a rebuilt one of the same kind.
        EXPECT_EQ(TestSection::s_newest, at) << row.name << " previous";
        EXPECT_TRUE(traces_.has("no section \"\"")) << row.name;
      }
    }
  }
}

// One name is outside the table and the other is in it but has nothing registered; both must end
// the same way.
TEST_F(SectionHostTest, AnUnknownOrNotYetBuiltNameIsTracedAndTheCurrentSectionStays) {
  fnRegister(EnumSection::SECTION_OPENING, "title");
  fnRegister(EnumSection::SECTION_MENU, "menu");  // the tournament screens are not registered
  fnStart();
  TestSection* title = TestSection::s_newest;
  for (const char* name : {"SECTION_NOWHERE", EnumSection::SECTION_TOURNAMENT}) {
    journal().clear();
    title->m_strTapArgument = name;
    ASSERT_TRUE(driver_.tap("face")) << name;
    // No "exit" line appears, so the host must find the new section before it tears down the
    // current one. In the other order a bad name would leave an empty stage.
    EXPECT_EQ(journal(), Lines{"title#1 raise returned"}) << name;
    EXPECT_EQ(TestSection::s_newest, title) << name;
  }
  EXPECT_TRUE(traces_.has("no section \"SECTION_NOWHERE\""));
  EXPECT_TRUE(traces_.has("no section \"SECTION_TOURNAMENT\""));
  // An argument that is not a name is refused the same way.
  KVRGameEvent odd(KVRGameEvent::GAME_EVENT, KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  // The event is put together by hand to carry a number where the host expects a section name.
  odd.m_eventArgs = std::int64_t{3};
  title->dispatchEvent(odd);
  EXPECT_EQ(TestSection::s_newest, title);
  // The refused names did not replace the next name: a plain next still goes to the mode board.
  title->m_strTapArgument.clear();
  ASSERT_TRUE(driver_.tap("face"));
  // The number 1 also shows that the refused requests built no menu section along the way.
  EXPECT_EQ(TestSection::s_newest->m_strId, "menu#1");
  EXPECT_EQ(screenViews(), (Lines{"SECTION_OPENING", "SECTION_MENU"}));
}

// The refusal happens at registration, so a later request for the name is treated like any unknown
// one and title#1 stays.
TEST_F(SectionHostTest, OnlyTheSixNamesCanBeRegistered) {
  SectionAll::fnRegisterSection("SECTION_SHOP", [] { return std::make_shared<TestSection>("shop"); });
  EXPECT_TRUE(traces_.has("\"SECTION_SHOP\" is not a section name"));
  fnRegister(EnumSection::SECTION_OPENING, "title");
  fnStart();
  TestSection::s_newest->fnRaise(KVRGameEvent::GAME_NEXT_SECTION_EVENT, "SECTION_SHOP");
  EXPECT_EQ(TestSection::s_newest->m_strId, "title#1");
}

// Nothing is registered here, so the host runs with no current section, and the back key must work
// without one.
TEST_F(SectionHostTest, WithoutATitleScreenTheHostShowsTheBackdropAndStillOpensTheQuitDialog) {
  fnStart();
  EXPECT_TRUE(traces_.has("no section \"SECTION_OPENING\" to start with"));
  EXPECT_EQ(TestSection::s_newest, nullptr);
  EXPECT_TRUE(screenViews().empty());
  host_.pressKey(rt::KeyEvent::kBack);
  EXPECT_TRUE(dialogShown());
}

TEST_F(SectionHostTest, TheStatusControllerAnswersTheBusOnlyUntilTheFirstSwitch) {
  fnRegisterAll();
  fnStart();
  TestSection* title = TestSection::s_newest;
  for (const char* key : {"Pause", "Resume", "Replay", "Skip"}) EventManager::instance().trigger(rt::Event(key));
  EXPECT_EQ(TestSection::s_newest, title);  // their details do nothing
  journal().clear();
  EventManager::instance().trigger(rt::Event("ExitGame"));
  // The section is freed only once the host has had a turn, so the step is needed before the
  // journal is compared.
  host_.advance(0);
  EXPECT_EQ(journal(), (Lines{"opening#1 exit", "opening#1 freed"}));  // torn down, none follows

  // A fresh host: after its first switch the keys reach nothing.
  host_.stage().removeChild(*app_);
  // The registrations made at the top still serve this second host, so they are not repeated.
  fnStart();
  TestSection::s_newest->fnRaise(KVRGameEvent::GAME_NEXT_SECTION_EVENT);
  TestSection* menu = TestSection::s_newest;
  journal().clear();
  EventManager::instance().trigger(rt::Event("ExitGame"));
  // An empty journal means that the menu section did not even get an exit call, unlike the opening
  // section above.
  EXPECT_TRUE(journal().empty());
  EXPECT_EQ(TestSection::s_newest, menu);
}

TEST_F(SectionHostTest, DeactivationPausesEffectsMusicAndVoiceBeforeTheSectionHearsAndActivationResumesThemFirst) {
  // A spoken clip from a stand-in server, playing.
  StandInServer server;
  server.script("GET", "/hello.ogg", StandInReply{200, "HELLO", "audio/ogg"});
  // The voices are grouped under an element named after the section, and the load below asks for
  // that same name.
  server.script("GET", "/voice.xml",
                StandInReply{200, "<voices><SECTION_OPENING><voice name=\"hello\" url=\"" + server.url("/hello.ogg") +
                                      "\"/></SECTION_OPENING></voices>",
                             "text/xml"});
  // Starts from a new voice handler, so that the count of one awaited below can only be this clip.
  KVRVoiceHandler::fnReCreateInstance();
  KVRVoiceHandler& voice = KVRVoiceHandler::fnGetInstance();
  voice.fnLoadXMLFile(server.url("/voice.xml"), EnumSection::SECTION_OPENING);
  // The list arrives from the server some time after the call, and the handler may have no list
  // until then, hence the null check before the size.
  ASSERT_TRUE(StandInPump::until([&] { return voice.fnGetVoices() && voice.fnGetVoices()->size() == 1; }));

  fnRegister(EnumSection::SECTION_OPENING, "title");
  fnStart();
  KVRMusicHandler::fnGetInstance().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
  host_.advance(10);  // the track loads and plays
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  // The newest entry is this effect only until something else plays, so the id is taken at once;
  // the voice's id below is read the same way.
  const rt::ChannelId effect = audio_->plays().back().id;
  voice.fnPlayVoice("hello");
  const rt::ChannelId spoken = audio_->plays().back().id;
  const rt::ChannelId music = audio_->musicChannel();
  // Channel 0 stands for no music playing.
  ASSERT_NE(music, 0u);
  ASSERT_TRUE(audio_->isPlaying(effect));
  ASSERT_TRUE(audio_->isPlaying(spoken));

  journal().clear();
  host_.deactivate();
  EXPECT_FALSE(audio_->isPlaying(music));
  EXPECT_FALSE(audio_->isPlaying(effect));
  EXPECT_FALSE(audio_->isPlaying(spoken));
  EXPECT_EQ(journal(), Lines{"title#1 deactive"});

  // Resuming is recorded as new plays, so the list is emptied first and the three entries can be
  // checked by index from 0. They are told apart by sound, not by the earlier channel ids.
  audio_->clearPlays();
  journal().clear();
  host_.activate();
  // The effect resumes, then the music, then the voice; then the section hears of it.
  ASSERT_EQ(audio_->plays().size(), 3u);
  EXPECT_EQ(audio_->plays()[0].sound, "button");
  EXPECT_TRUE(audio_->plays()[1].music);
  EXPECT_EQ(audio_->plays()[2].sound, "hello");
  EXPECT_EQ(journal(), Lines{"title#1 active"});
  // The handler is shared by the whole process, so the clip must not stay behind for later tests.
  KVRVoiceHandler::fnReCreateInstance();
}

// With no section registered, the host must skip the section's part and still stop and restart the
// music.
TEST_F(SectionHostTest, WithoutASectionActivationReachesOnlyTheAudio) {
  fnStart();
  KVRMusicHandler::fnGetInstance().fnSelectMusic(musicConfig::GAME_MUSIC, 0.5);
  host_.advance(10);
  host_.deactivate();
  EXPECT_EQ(audio_->musicChannel(), 0u);
  host_.activate();
  EXPECT_NE(audio_->musicChannel(), 0u);
  EXPECT_TRUE(journal().empty());
}

}  // namespace

namespace {

class SectionHostDetailsTest : public ShellFixture {};

TEST_F(SectionHostDetailsTest, OtherDetailsDoNothingExitTearsDownAndShakeMovesTheSectionAndPutsItBack) {
  fnRegisterAll();
  fnStart();
  TestSection* title = TestSection::s_newest;
  for (const char* detail : {KVRGameEvent::GAME_RETRY_EVENT, KVRGameEvent::GAME_REPLAY_EVENT,
                             KVRGameEvent::GAME_PAUSE_EVENT, KVRGameEvent::GAME_RESUME_EVENT,
                             KVRGameEvent::GAME_SKIP_EVENT, "SOMETHING_ELSE"}) {
    journal().clear();
    title->fnRaise(detail);
    // The lone line means that the raise came back with no exit, build or resize caused by it.
    EXPECT_EQ(journal(), Lines{"opening#1 raise returned"}) << detail;
  }

  title->fnRaise(KVRGameEvent::GAME_SHAKE_STAGE_EVENT);
  // The shake goes in short steps: 15 in, the section is at x -20; 30 in, at y -20; by 230 it must
  // be back at 0, 0, or it would stay displaced.
  host_.advance(15);
  EXPECT_EQ(title->x(), -20);  // left first
  host_.advance(15);
  EXPECT_EQ(title->y(), -20);  // then up
  host_.advance(200);
  EXPECT_EQ(title->x(), 0);
  EXPECT_EQ(title->y(), 0);

  journal().clear();
  title->fnRaise(KVRGameEvent::GAME_EXIT_EVENT);
  host_.advance(0);
  // Exit runs inside the raise, but the section is freed only after the raise has returned, as in
  // a switch.
  EXPECT_EQ(journal(), (Lines{"opening#1 exit", "opening#1 raise returned", "opening#1 freed"}));
  EXPECT_EQ(driver_.find("face"), nullptr);  // no other section follows
}

}  // namespace
