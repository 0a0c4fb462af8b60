// The first visit: the nickname panel stands in for the reward check, checks names on the device,
// asks the server, signs up and hands over to the data load; a failed request waits for the
// check-network panel's OK and starts again from the duplicate check.
#include <string>
#include <vector>

#include "TournamentScreenFixture.h"
#include "runtime/input/KeyEvent.h"
#include "ui/CheckNetworkPanel.h"
#include "ui/ExitPanel.h"
#include "ui/NicknamePanel.h"

namespace {

using SignUpTest = TournamentScreenFixture;

TEST_F(SignUpTest, FirstVisitSignsUpThenLoadsTheType) {
  fnOpen();
  EXPECT_TRUE(fnShown<NicknamePanel>());
  fnSettle();
  EXPECT_EQ(server.count(Exchange::Config), 0) << "nothing from the tournament paths before the sign-up";
  EXPECT_EQ(server.count(Exchange::Leaderboard), 0);

  fnTypeName("小明Ann42");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_FALSE(fnShown<NicknamePanel>());
  EXPECT_EQ(GameConfig::NICKNAME, "小明Ann42");
  EXPECT_EQ(std::get<std::string>(*LocalSaver::instance().getValue(EnumLocalSave::NICKNAME)), "小明Ann42");
  ASSERT_EQ(server.bodies(Exchange::SignUp).size(), 1U);
  EXPECT_EQ(server.bodies(Exchange::SignUp)[0], (nlohmann::json{{"id", kMember}, {"name", "小明Ann42"}, {"social_type", 0}}));
  EXPECT_EQ(server.count(Exchange::Reward), 0) << "no reward check on the visit of the sign-up";
  EXPECT_EQ(fnFeeShown(), "100");

  // The name is kept: the next visit goes straight to the reward check and the load.
  fnLeave();
  fnOpen();
  EXPECT_FALSE(fnShown<NicknamePanel>());
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_EQ(server.count(Exchange::DuplicateCheck), 1);
}

// A name refused on the device gets its message on the line below the input, never in it: the
// typed name stays to be mended, and OK again refuses it again. A text equal to one of the panel's
// messages is refused too, though one of them is made of name characters only.
TEST_F(SignUpTest, NamesRejectedOnTheDeviceGetTheirMessageBesideTheInput) {
  struct Case {
    const char* language;
    std::string typed;
    std::string message;
  };
  const std::vector<Case> cases = {
      {EnumLang::EN, "Ann Lee", "invalid character!"},
      {EnumLang::EN, "ann-1", "invalid character!"},
      {EnumLang::EN, "\xEF\xBC\x91" "23", "invalid character!"},  // a full-width digit
      {EnumLang::TW, "a b", "有非法字元請重新輸入"},
      {EnumLang::CH, "x!", "有非法字符请重新输入"},
      {EnumLang::HK, "x!", "有非法字元請重新輸入"},
      {EnumLang::TW, "ab-c", "有非法字元請重新輸入"},
      {EnumLang::TW, "有非法字元請重新輸入", "有非法字元請重新輸入"},
      {EnumLang::EN, "有非法字元請重新輸入", "invalid character!"},
      {EnumLang::HK, "有非法字符请重新输入", "有非法字元請重新輸入"},
      {EnumLang::TW, "超過限制長度!", "有非法字元請重新輸入"},
      {EnumLang::CH, "超過限制長度!", "有非法字符请重新输入"},
      {EnumLang::EN, "exceeds limit!", "invalid character!"},
      {EnumLang::EN, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed + " in " + c.language);
    GameConfig::device_Language = c.language;
    LocalSaver::instance().clear();
    fnOpen();
    fnTypeName(c.typed);
    const int sentBefore = server.count(Exchange::DuplicateCheck);
    for (int ok = 0; ok < 2; ++ok) {
      ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
      EXPECT_EQ(fnNameText(), c.typed) << "the input keeps what was typed";
      EXPECT_EQ(fnFind<NicknamePanel>()->fnMessageField()->text(), c.message);
    }
    fnSettle();
    EXPECT_EQ(server.count(Exchange::DuplicateCheck), sentBefore) << "nothing was sent";
    EXPECT_TRUE(fnShown<NicknamePanel>());
    fnLeave();
  }
}

// The message goes with the next OK; a good name then goes out.
TEST_F(SignUpTest, TheNextOkClearsTheMessageAndSendsAGoodName) {
  GameConfig::device_Language = EnumLang::TW;
  fnOpen();
  fnTypeName("ab-c");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  auto message = fnFind<NicknamePanel>()->fnMessageField();
  EXPECT_EQ(message->text(), "有非法字元請重新輸入");
  EXPECT_TRUE(StageDriver::isShown(*message));
  fnTypeName("abc");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  EXPECT_EQ(message->text(), "");
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_EQ(GameConfig::NICKNAME, "abc");
  ASSERT_EQ(server.bodies(Exchange::DuplicateCheck).size(), 1U);
}

// The input has the keyboard focus from the moment the panel is on show, and keeps it through every
// press while the panel is open, so Backspace erases (and never reaches the app as the back key).
TEST_F(SignUpTest, TheInputKeepsTheKeyboardFocusWhileThePanelIsOpen) {
  fnOpen();
  auto field = fnFind<NicknamePanel>()->fnNameField();
  EXPECT_EQ(host.stage().focus(), field);
  host.typeText("ab-c");
  EXPECT_EQ(fnNameText(), "ab-c");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  EXPECT_EQ(host.stage().focus(), field) << "after OK";
  host.tap(20, 1200);  // the panel's backdrop
  host.tap(700, 700);
  EXPECT_EQ(host.stage().focus(), field) << "after presses beside the panel";
  host.pressKey(rt::KeyEvent::kBackspace);
  host.pressKey(rt::KeyEvent::kBackspace);
  EXPECT_EQ(fnNameText(), "ab");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_EQ(GameConfig::NICKNAME, "ab");
  EXPECT_EQ(host.stage().focus(), nullptr) << "the panel lets the focus go when it closes";
}

// The quit dialog opened over the panel holds the keyboard: neither typing nor presses on the
// dialog edit the input hidden under it, and no gives the input its focus back.
TEST_F(SignUpTest, TheQuitDialogOverThePanelKeepsTheKeysFromTheInput) {
  fnOpen();
  auto field = fnFind<NicknamePanel>()->fnNameField();
  host.typeText("ab");
  auto dialog = std::make_shared<ExitPanel>();  // above the screen, where the section host keeps it
  host.stage().addChild(dialog);
  dialog->fnShowPanel();
  host.typeText("zz");
  host.pressKey(rt::KeyEvent::kBackspace);
  host.tap(20, 1200);  // the dialog's backdrop
  host.typeText("yy");
  EXPECT_EQ(fnNameText(), "ab");
  dialog->fnShowPanel();  // the back key again leaves it open
  auto no = StageDriver::find(*dialog, "btn_no");
  ASSERT_TRUE(no && driver.tap(*no));
  EXPECT_EQ(host.stage().focus(), field);
  host.typeText("c");
  EXPECT_EQ(fnNameText(), "abc");
  host.stage().removeChild(*dialog);
}

// A sign-up answered while the quit dialog is open closes the panel under it; no then leaves the
// keyboard to the app, so Backspace is the back key again and erases nothing hidden.
TEST_F(SignUpTest, NoAfterTheSignUpEndedUnderTheQuitDialogGivesNoFocusBack) {
  fnOpen();
  fnTypeName("ab");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  auto dialog = std::make_shared<ExitPanel>();
  host.stage().addChild(dialog);
  dialog->fnShowPanel();
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_FALSE(fnShown<NicknamePanel>());
  auto no = StageDriver::find(*dialog, "btn_no");
  ASSERT_TRUE(no && driver.tap(*no));
  EXPECT_EQ(host.stage().focus(), nullptr);
  host.stage().removeChild(*dialog);
}

TEST_F(SignUpTest, FourteenCharactersPassAndTypingStopsThere) {
  fnOpen();
  fnTypeName("abcdefghijklmnOPQ");
  EXPECT_EQ(fnNameText(), "abcdefghijklmn");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_EQ(GameConfig::NICKNAME, "abcdefghijklmn");
}

TEST_F(SignUpTest, TakenNameShowsTheArtUntilTheNextOk) {
  server.takeNickname("Taken", "FEDCBA9876543210");
  fnOpen();
  EXPECT_FALSE(fnPartShown<NicknamePanel>("arleady_use"));
  fnTypeName("Taken");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  ASSERT_TRUE(fnPump([&] { return fnPartShown<NicknamePanel>("arleady_use"); }));
  EXPECT_EQ(server.count(Exchange::SignUp), 0);

  fnTypeName("Taken2");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  EXPECT_FALSE(fnPartShown<NicknamePanel>("arleady_use")) << "hidden at once, before the new check";
  ASSERT_TRUE(fnWaitLoaded());
  EXPECT_EQ(GameConfig::NICKNAME, "Taken2");
}

TEST_F(SignUpTest, OtherAnswersChangeNothing) {
  server.setFault(Exchange::DuplicateCheck, StandInFault{.code = 201, .times = 1});
  fnOpen();
  fnTypeName("Ann");
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  ASSERT_TRUE(fnReceived(Exchange::DuplicateCheck, 1));
  fnSettle();
  EXPECT_TRUE(fnShown<NicknamePanel>());
  EXPECT_EQ(server.count(Exchange::SignUp), 0);
  EXPECT_FALSE(fnShown<CheckNetworkPanel>());
  ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
  ASSERT_TRUE(fnWaitLoaded());
}

// A sign-up the server refuses says so under the input: the already-used art when another member
// took the name between the check and the sign-up, the sign-up-failed art for any other answer of
// either request. The typed name stays, and OK asks again (what the server then says of the name is
// its own affair: the stand-in keeps a name it answered with another code); a new name goes through.
TEST_F(SignUpTest, ARefusalSaysWhyKeepsTheNameAndOkTriesAgain) {
  struct Case {
    const char* what;
    Exchange spoilt;
    StandInFault fault;
    const char* art;   // the art that shows
    bool bAgainPasses;  // the server takes the same name at the second OK
  };
  const std::vector<Case> cases = {
      {"taken since the check", Exchange::DuplicateCheck, StandInFault{.set = {{"status", 0}}, .times = 1}, "arleady_use",
       false},
      {"sign-up code 500", Exchange::SignUp, StandInFault{.code = 500, .times = 1}, "sign_up_failed", false},
      {"sign-up status 2", Exchange::SignUp, StandInFault{.set = {{"status", 2}}, .times = 1}, "sign_up_failed", false},
      {"sign-up not JSON", Exchange::SignUp, StandInFault{.notJson = true, .times = 1}, "sign_up_failed", false},
      {"check code 201", Exchange::DuplicateCheck, StandInFault{.code = 201, .times = 1}, "sign_up_failed", true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LocalSaver::instance().clear();
    GameConfig::NICKNAME.clear();
    const std::string name = "Ann" + std::to_string(n++);
    const bool bTaken = std::string(c.art) == "arleady_use";
    if (bTaken) server.takeNickname(name, "FEDCBA9876543210");
    server.setFault(c.spoilt, c.fault);
    fnOpen();
    fnTypeName(name);
    const int checks = server.count(Exchange::DuplicateCheck);
    ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
    ASSERT_TRUE(fnPump([&] { return fnPartShown<NicknamePanel>(c.art); }));
    EXPECT_FALSE(fnPartShown<NicknamePanel>(bTaken ? "sign_up_failed" : "arleady_use"));
    EXPECT_EQ(fnFind<NicknamePanel>()->fnMessageField()->text(), "");
    EXPECT_EQ(fnNameText(), name) << "the typed name stays";
    EXPECT_TRUE(fnShown<NicknamePanel>());
    EXPECT_FALSE(fnShown<CheckNetworkPanel>());
    EXPECT_TRUE(GameConfig::NICKNAME.empty());
    EXPECT_FALSE(LocalSaver::instance().getValue(EnumLocalSave::NICKNAME).has_value());

    ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
    EXPECT_FALSE(fnPartShown<NicknamePanel>(c.art)) << "hidden at once, before the new check";
    ASSERT_TRUE(fnReceived(Exchange::DuplicateCheck, checks + 2)) << "OK asks again";
    ASSERT_TRUE(fnSettle());
    if (!c.bAgainPasses) {
      ASSERT_TRUE(fnPump([&] { return fnPartShown<NicknamePanel>("arleady_use"); }));
      fnTypeName(name + "b");
      ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
    }
    ASSERT_TRUE(fnWaitLoaded());
    EXPECT_EQ(GameConfig::NICKNAME, c.bAgainPasses ? name : name + "b");
    fnLeave();
    fnSettle();
  }
}

// Whatever stands under the input (the device's message, the already-used art, the sign-up-failed
// art) is about the name as it was: the first key that changes the text takes it away, before OK.
TEST_F(SignUpTest, AnyMessageGoesAsSoonAsTheTypedTextChanges) {
  struct Case {
    const char* what;
    std::string typed;
    StandInFault signUpFault;
    const char* art;  // nullptr: the message line
  };
  const std::vector<Case> cases = {
      {"device message", "ab-c", {}, nullptr},
      {"already used", "Taken", {}, "arleady_use"},
      {"sign-up failed", "Fails", StandInFault{.code = 500}, "sign_up_failed"},
  };
  for (const auto& c : cases) {
    for (const bool bErase : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (bErase ? ", a character erased" : ", a character typed"));
      const std::string typed = c.typed + (bErase ? "A" : "B");  // the server keeps what it was sent
      if (c.art && std::string(c.art) == "arleady_use") server.takeNickname(typed, "FEDCBA9876543210");
      server.setFault(Exchange::SignUp, c.signUpFault);
      fnOpen();
      fnTypeName(typed);
      ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
      const auto message = fnFind<NicknamePanel>()->fnMessageField();
      const auto showing = [&] { return c.art ? fnPartShown<NicknamePanel>(c.art) : !message->text().empty(); };
      ASSERT_TRUE(fnPump(showing));
      if (bErase) {
        host.pressKey(rt::KeyEvent::kBackspace);
      } else {
        host.typeText("z");
      }
      EXPECT_FALSE(showing());
      EXPECT_EQ(message->text(), "");
      fnLeave();
      fnSettle();
    }
  }
  server.clearFaults();
}

// A failed request waits for OK; the retry always asks from the duplicate check. A sign-up whose
// reply was lost after the server took the name finds the name taken on the retry (the server's
// duplicate check knows names, not members).
TEST_F(SignUpTest, FailedRequestRetriesFromTheDuplicateCheck) {
  struct Case {
    const char* what;
    Exchange failing;
    StandInFault fault;
    double handWait;  // hand-clock time before the failure shows (the time-out)
    int checks, signUps;  // requests of each kind in all, after the retry
    bool signedUp;
  };
  const std::vector<Case> cases = {
      {"check dropped", Exchange::DuplicateCheck, StandInFault{.drop = true, .times = 1}, 0, 2, 1, true},
      {"check not answered in time", Exchange::DuplicateCheck, StandInFault{.delayMs = 3600, .times = 1}, 3001, 2, 1,
       true},
      {"sign-up dropped", Exchange::SignUp, StandInFault{.drop = true, .times = 1}, 0, 2, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LocalSaver::instance().clear();
    GameConfig::NICKNAME.clear();
    const int checks = server.count(Exchange::DuplicateCheck);
    const int signUps = server.count(Exchange::SignUp);
    server.setFault(c.failing, c.fault);
    fnOpen();
    fnTypeName("Retry" + std::to_string(checks));
    ASSERT_TRUE(fnTap<NicknamePanel>("btn_ok"));
    ASSERT_TRUE(fnReceived(c.failing, (c.failing == Exchange::SignUp ? signUps : checks) + 1));
    if (c.handWait > 0) host.advance(c.handWait);
    ASSERT_TRUE(fnPump([&] { return fnShown<CheckNetworkPanel>(); }));
    EXPECT_TRUE(fnShown<NicknamePanel>());
    ASSERT_TRUE(fnTap<CheckNetworkPanel>("btn_ok"));
    if (c.signedUp) {
      ASSERT_TRUE(fnWaitLoaded());
      EXPECT_FALSE(GameConfig::NICKNAME.empty());
    } else {
      ASSERT_TRUE(fnPump([&] { return fnPartShown<NicknamePanel>("arleady_use"); }));
      EXPECT_TRUE(GameConfig::NICKNAME.empty());
    }
    EXPECT_EQ(server.count(Exchange::DuplicateCheck), checks + c.checks);
    EXPECT_EQ(server.count(Exchange::SignUp), signUps + c.signUps);
    fnLeave();
    fnSettle();
  }
}

}  // namespace
