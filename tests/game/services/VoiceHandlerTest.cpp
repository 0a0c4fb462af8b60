#include "handler/KVRVoiceHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/KVRSectionBase.h"
#include "event/KVRVoiceEvent.h"
#include "NoticeEar.h"
#include "runtime/audio/SilentAudio.h"
#include "support/ManualTime.h"
#include "support/StandInPump.h"
#include "support/StandInRefusedPort.h"
#include "support/StandInServer.h"
#include "support/TraceCapture.h"

namespace {

// Hears the voice notices that reach a node.
struct VoiceEar : NoticeEar {
  explicit VoiceEar(rt::EventDispatcher& on) : NoticeEar(on, {KVRVoiceEvent::VOICE_EVENT}) {}
  bool heardComplete() const { return heardOf(KVRVoiceEvent::VOICE_DOWNLOAD_COMPLETE); }
};

struct VoiceHandlerTest : ::testing::Test {
  ManualTime time;
  TraceCapture traces;
  StandInServer server;

  // Replaces the instance on both sides of a test, so no clip map, poll or listener passes from
  // one test to the next.
  VoiceHandlerTest() { KVRVoiceHandler::fnReCreateInstance(); }
  ~VoiceHandlerTest() override { KVRVoiceHandler::fnReCreateInstance(); }

  static KVRVoiceHandler& voice() { return KVRVoiceHandler::fnGetInstance(); }
  // Scripts the reply before giving its address, so the configuration is ready when the handler
  // asks for it.
  std::string config(const std::string& xml) {
    server.script("GET", "/voice.xml", StandInReply{200, xml, "text/xml"});
    return server.url("/voice.xml");
  }
  std::string clip(const std::string& path, const std::string& bytes) {
    server.script("GET", path, StandInReply{200, bytes, "audio/ogg"});
    return server.url(path);
  }
  // Counts whole lines that match exactly, which lets tests tell how many times the poll ran.
  int traced(const std::string& line) const {
    return static_cast<int>(std::count(traces.lines.begin(), traces.lines.end(), line));
  }
  std::vector<std::string> paths() const {
    std::vector<std::string> out;
    for (const auto& r : server.requests()) out.push_back(r.path);
    return out;
  }
};

TEST_F(VoiceHandlerTest, DownloadsTheScreensClipsOneByOneSkippingOneThatFails) {
  const std::string a = clip("/a.ogg", "AAA");
  const std::string b = clip("/b.ogg", "BBB");
  // Names the screen twice and puts another screen first. Only the clips of the first SECTION_MENU
  // may be fetched, so "other" and "later" must not add requests. The address of "missing" has no
  // script and is answered with 404.
  const std::string url = config("<voices><SECTION_OPENING><voice name=\"other\" url=\"" + a +
                                 "\"/></SECTION_OPENING><SECTION_MENU><voice name=\"hello\" url=\"" + a +
                                 "\"/><voice name=\"missing\" url=\"" + server.url("/none.ogg") +
                                 "\"/><voice name=\"bye\" url=\"" + b +
                                 "\"/></SECTION_MENU><SECTION_MENU><voice name=\"later\" url=\"" + b +
                                 "\"/></SECTION_MENU></voices>");
  // Listens before the load starts, so the configuration notice is heard as well.
  VoiceEar ear(voice());
  voice().fnLoadXMLFile(url, "SECTION_MENU");
  ASSERT_TRUE(StandInPump::until([&] { return ear.heardComplete(); }));

  EXPECT_EQ(ear.heard, (std::vector<std::string>{"VOICE_CONFIT_COMPLETE", "VOICE_DOWNLOAD_COMPLETE"}));
  // The order shows one clip after another in the order of the XML, with the failed one passed
  // over and the next still fetched.
  EXPECT_EQ(paths(), (std::vector<std::string>{"/voice.xml", "/a.ogg", "/none.ogg", "/b.ogg"}));
  const auto& voices = voice().fnGetVoices();
  ASSERT_NE(voices, nullptr);
  EXPECT_EQ(voices->size(), 2u);
  EXPECT_EQ(*voices->getValue("hello"), "AAA");
  EXPECT_EQ(*voices->getValue("bye"), "BBB");
  EXPECT_EQ(voices->getValue("missing"), nullptr);
  EXPECT_TRUE(traces.has("voice IO error:HTTP status 404"));
  EXPECT_EQ(traced("key:hello"), 1);

  // Done is done: a new start fetches nothing and raises nothing.
  voice().fnDownloadStart();
  // Gives an unwanted request time to arrive before the count is taken.
  StandInPump::forMs(50);
  EXPECT_EQ(server.requests().size(), 4u);
  EXPECT_EQ(ear.heard.size(), 2u);
}

TEST_F(VoiceHandlerTest, AClipThatIsNotThereRaisesTheNullNoticeWithItsName) {
  VoiceEar ear(voice());
  voice().fnPlayVoice("hello");  // no map yet: nothing at all
  EXPECT_TRUE(ear.heard.empty());
  // The screen is listed but has no clips, so the download ends at once and leaves an empty map,
  // which differs from having no map.
  voice().fnLoadXMLFile(config("<voices><SECTION_MENU/></voices>"), "SECTION_MENU");
  ASSERT_TRUE(StandInPump::until([&] { return ear.heardComplete(); }));
  voice().fnPlayVoice("hello");
  // The entry is the notice's detail followed by its argument, here the clip's name.
  EXPECT_EQ(ear.heard.back(), "VOICE_NULL hello");
  EXPECT_TRUE(traces.has("fnPlayVoice resource null :hello"));
}

TEST_F(VoiceHandlerTest, AConfigurationThatCannotBeHadFinishesAtOnceWithNoClips) {
  struct Case {
    const char* what;
    StandInReply reply;
  };
  const std::vector<Case> cases{
      {"error status", StandInReply{500, "<voices/>", "text/xml"}},
      {"not XML", StandInReply{200, "{\"voices\": []}", "application/json"}},
      {"dropped", StandInReply{200, "", "text/xml", 0, true}},
  };
  for (const auto& c : cases) {
    KVRVoiceHandler::fnReCreateInstance();
    // Scripts the same path again, so each case replaces the reply of the one before.
    server.script("GET", "/voice.xml", c.reply);
    VoiceEar ear(voice());
    voice().fnLoadXMLFile(server.url("/voice.xml"), "SECTION_MENU");
    ASSERT_TRUE(StandInPump::until([&] { return ear.heardComplete(); })) << c.what;
    // The configuration notice is missing: the download is declared finished without a usable
    // list, so that whoever waits for the end is not left waiting.
    EXPECT_EQ(ear.heard, std::vector<std::string>{"VOICE_DOWNLOAD_COMPLETE"}) << c.what;
    // The map exists even after a failure, so callers can ask for its size.
    EXPECT_EQ(voice().fnGetVoices()->size(), 0u) << c.what;
  }
  // Here there is no server to answer at all, unlike the cases above, and the end has to be
  // announced just the same.
  StandInRefusedPort refused;
  KVRVoiceHandler::fnReCreateInstance();
  VoiceEar ear(voice());
  voice().fnLoadXMLFile(refused.url("/voice.xml"), "SECTION_MENU");
  EXPECT_TRUE(StandInPump::until([&] { return ear.heardComplete(); }));
}

TEST_F(VoiceHandlerTest, WithoutAListThePollRunsEvery500msUntilTeardown) {
  voice().fnDownloadStart();
  // The first check runs at the call itself, without waiting for a tick.
  EXPECT_EQ(traced("voice download"), 1);
  time.advance(499);
  EXPECT_EQ(traced("voice download"), 1);
  time.advance(1);
  EXPECT_EQ(traced("voice download"), 2);
  time.advance(1500);
  // Ticks at 1000, 1500 and 2000 ms add three to the two lines so far.
  EXPECT_EQ(traced("voice download"), 5);

  voice().fnDestory();
  time.advance(10000);
  EXPECT_EQ(traced("voice download"), 5);
  // Nothing is left on the clock, so the poll was taken off and not merely silenced.
  EXPECT_FALSE(time.scheduler().msUntilNext().has_value());
}

TEST_F(VoiceHandlerTest, AScreenMissingFromTheConfigurationLeavesTheListEmptyAndPolls) {
  VoiceEar ear(voice());
  voice().fnLoadXMLFile(config("<voices><SECTION_MENU/></voices>"), "SECTION_LOBBY");
  // No notice will come in this case, so the wait is for the request to be made and nothing to be
  // in flight.
  ASSERT_TRUE(StandInPump::until([&] { return !server.requests().empty() && rt::HttpClient::instance().inFlight() == 0; }));
  voice().fnDownloadStart();
  time.advance(1000);
  // One check at the call and one at each of 500 and 1000 ms. A screen that is missing counts as
  // no list yet, while an empty one ends the download.
  EXPECT_EQ(traced("voice download"), 3);
  EXPECT_TRUE(ear.heard.empty());
  // Replacing the handler tears the old one down, poll included.
  KVRVoiceHandler::fnReCreateInstance();
  // Two more periods pass, and a poll left over from the old handler would add two lines.
  time.advance(1000);
  EXPECT_EQ(traced("voice download"), 3);
}

TEST_F(VoiceHandlerTest, TeardownDropsTheClipLoadInFlight) {
  server.script("GET", "/slow.ogg", StandInReply{200, "SLOW", "audio/ogg", 200});
  VoiceEar ear(voice());
  voice().fnLoadXMLFile(
      config("<voices><SECTION_MENU><voice name=\"slow\" url=\"" + server.url("/slow.ogg") + "\"/></SECTION_MENU></voices>"),
      "SECTION_MENU");
  // The configuration and the clip have both been asked for, so the teardown falls while the
  // clip's delayed reply is on its way.
  ASSERT_TRUE(StandInPump::until([&] { return server.requests().size() == 2; }));
  voice().fnDestory();
  // Waits past the reply's 200 ms delay, so a late clip would have had time to land in the map.
  StandInPump::forMs(400);
  EXPECT_EQ(ear.heard, std::vector<std::string>{"VOICE_CONFIT_COMPLETE"});
  EXPECT_EQ(voice().fnGetVoices()->size(), 0u);
}

TEST_F(VoiceHandlerTest, AScreenBuiltBeforeTheDownloadHearsItsEnd) {
  auto section = std::make_shared<KVRSectionBase>();
  VoiceEar ear(*section);
  voice().fnLoadXMLFile(config("<voices><SECTION_MENU/></voices>"), "SECTION_MENU");
  ASSERT_TRUE(StandInPump::until([&] { return ear.heardComplete(); }));
  // The section passes on the end of the download but not the configuration notice.
  EXPECT_EQ(ear.heard, std::vector<std::string>{"VOICE_DOWNLOAD_COMPLETE"});
}

// Plays on a recording sound output, with the clips "hello" and "bye" downloaded and "silence" (an
// empty reply) listed but holding no sound.
struct VoicePlayTest : VoiceHandlerTest {
  std::shared_ptr<rt::SilentAudio> audio = std::make_shared<rt::SilentAudio>();
  std::unique_ptr<VoiceEar> ear;

  // Done here and not in a constructor because a failed ASSERT returns from its function, which a
  // constructor does not allow.
  void SetUp() override {
    rt::Audio::install(audio);
    const std::string url = config("<voices><SECTION_MENU><voice name=\"hello\" url=\"" + clip("/hello.ogg", "HELLO") +
                                   "\"/><voice name=\"bye\" url=\"" + clip("/bye.ogg", "BYE") +
                                   "\"/><voice name=\"silence\" url=\"" + clip("/silence.ogg", "") +
                                   "\"/></SECTION_MENU></voices>");
    ear = std::make_unique<VoiceEar>(voice());
    voice().fnLoadXMLFile(url, "SECTION_MENU");
    ASSERT_TRUE(StandInPump::until([&] { return ear->heardComplete(); }));
    // The empty reply counts as a downloaded clip. It shows itself as unplayable only when it is
    // played.
    ASSERT_EQ(voice().fnGetVoices()->size(), 3u);
    // Drops the download notices, so tests compare against play notices alone.
    ear->heard.clear();
  }
  // The channel of the newest play, which the test expects to exist.
  const rt::SilentAudio::Play& lastPlay() const {
    EXPECT_FALSE(audio->plays().empty());
    return audio->plays().back();
  }
  int finished() const {
    return static_cast<int>(std::count(ear->heard.begin(), ear->heard.end(), KVRVoiceEvent::VOICE_PLAY_FINISHED));
  }
};

TEST_F(VoicePlayTest, APlayedClipSoundsFromItsStartAndAnnouncesItsEndOnce) {
  // Set while nothing plays, to show that the next play starts at this volume.
  voice().m_nVolume(0.6);
  voice().fnPlayVoice("hello");
  ASSERT_EQ(audio->plays().size(), 1u);
  // Taken as a copy, since lastPlay() gives another entry once the next clip starts.
  const rt::SilentAudio::Play first = lastPlay();
  EXPECT_EQ(first.sound, "hello");
  EXPECT_EQ(first.fromMs, 0);
  EXPECT_DOUBLE_EQ(first.volume, 0.6);
  EXPECT_EQ(first.loops, 1);
  EXPECT_FALSE(first.music);

  // Another clip stops the first, which then never announces an end.
  voice().fnPlayVoice("bye");
  EXPECT_FALSE(audio->isPlaying(first.id));
  const rt::ChannelId second = lastPlay().id;
  EXPECT_EQ(lastPlay().sound, "bye");
  // An end reported for the channel already stopped must not pass for the end of the second clip.
  audio->end(first.id);
  EXPECT_EQ(finished(), 0);
  audio->end(second);
  EXPECT_EQ(ear->heard, std::vector<std::string>{"VOICE_PLAY_FINISHED"});

  // A clip that has played out leaves nothing to pause or resume.
  voice().fnPauseVoice();
  voice().fnResume();
  EXPECT_EQ(audio->plays().size(), 2u);
}

TEST_F(VoicePlayTest, APausedClipResumesWhereItWasAtTheCurrentVolumeWithoutAnEndNotice) {
  voice().fnPlayVoice("hello");
  const rt::ChannelId played = lastPlay().id;
  audio->advance(1200);
  voice().fnResume();  // not paused: nothing
  EXPECT_EQ(audio->plays().size(), 1u);

  voice().fnPauseVoice();
  EXPECT_FALSE(audio->isPlaying(played));
  // Time spent paused must not count towards the clip's position.
  audio->advance(5000);
  voice().fnPauseVoice();  // a second pause keeps the first one's position
  voice().m_nVolume(0.25);  // no channel sounds: only remembered
  voice().fnResume();
  ASSERT_EQ(audio->plays().size(), 2u);
  const rt::SilentAudio::Play resumed = lastPlay();
  EXPECT_EQ(resumed.sound, "hello");
  // The position is the 1200 ms played before the pause, without the 5000 ms that went by during
  // it.
  EXPECT_EQ(resumed.fromMs, 1200);
  EXPECT_DOUBLE_EQ(resumed.volume, 0.25);
  voice().fnResume();  // playing again: nothing more
  EXPECT_EQ(audio->plays().size(), 2u);

  voice().m_nVolume(0.5);
  // A channel is sounding now, so the change reaches it at once.
  EXPECT_DOUBLE_EQ(audio->volume(resumed.id), 0.5);
  // The resumed play may be paused and resumed in turn.
  audio->advance(300);
  voice().fnPauseVoice();
  voice().fnResume();
  ASSERT_EQ(audio->plays().size(), 3u);
  // Positions add up over resumes: 1200 ms before the first pause and 300 ms after it give 1500,
  // not 300.
  EXPECT_EQ(lastPlay().fromMs, 1500);
  audio->end(lastPlay().id);
  // A clip that was resumed plays to its end without a notice, unlike one played straight through.
  EXPECT_EQ(finished(), 0);
  EXPECT_TRUE(ear->heard.empty());
}

TEST_F(VoicePlayTest, StopAndTeardownSilenceTheVoiceForGood) {
  struct Case {
    const char* what;
    void (KVRVoiceHandler::*silence)();
  };
  // Teardown comes last, and the play in its case shows that a stop leaves the handler able to
  // play again.
  for (const Case& c : {Case{"stop", &KVRVoiceHandler::fnStopVoice}, Case{"teardown", &KVRVoiceHandler::fnDestory}}) {
    // Empties the record, so that a count of 1 below means this case's own play and no resumed
    // one.
    audio->clearPlays();
    voice().fnPlayVoice("hello");
    const rt::ChannelId played = lastPlay().id;
    (voice().*c.silence)();
    EXPECT_FALSE(audio->isPlaying(played)) << c.what;
    // The late end of a silenced channel must raise no finish notice.
    audio->end(played);
    voice().fnPauseVoice();
    voice().fnResume();
    EXPECT_EQ(audio->plays().size(), 1u) << c.what;
    EXPECT_EQ(finished(), 0) << c.what;
  }
}

TEST_F(VoicePlayTest, AClipWithoutSoundIsTracedAndPlaysNothing) {
  voice().fnPlayVoice("hello");
  const rt::ChannelId played = lastPlay().id;
  voice().fnPlayVoice("silence");
  // The clip before is stopped even though the new one cannot start, so a failed play ends in
  // silence.
  EXPECT_FALSE(audio->isPlaying(played));
  EXPECT_EQ(audio->plays().size(), 1u);
  EXPECT_TRUE(traces.has("voice clip cannot be played: silence"));
  voice().fnPauseVoice();
  voice().fnResume();
  // Neither clip can be brought back: the first was stopped, not paused, and the second never had
  // a channel.
  EXPECT_EQ(audio->plays().size(), 1u);
  EXPECT_TRUE(ear->heard.empty());
}

}  // namespace
