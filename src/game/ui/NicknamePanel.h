#pragma once
// The nickname sign-up (QX_Nickname_Panel: layers EN and TW, the already-used art arleady_use, the
// sign-up-failed art sign_up_failed, the message line txt_message, the button btn_ok, the one-line
// input txt_name). While the panel is open the input keeps the keyboard focus, whatever is pressed.
// OK checks the name on the device (at most 14 UTF-16 units; only the ideographs U+4E00 to U+9FA5,
// ASCII letters and digits; none of the panel's own messages), showing a message on the message line
// below the input when it fails, so a message is never sent as a name and the typed name stays to be
// mended; a name that passes is asked after on the server and, when free, signed up, stored under
// "NICKNAME", held in GameConfig::NICKNAME, and the panel hides and calls back. A name the server
// finds taken, at the check or at the sign-up, shows the already-used art; any other refusal of
// either request shows the sign-up-failed art. The typed name stays, and OK tries again. A message or
// art goes as soon as the typed text changes, and at the next OK. A failed request (an I/O error or
// no answer in time) waits for the check-network panel's OK, and the retry asks again from the
// duplicate check. Nothing of a request reaches the panel once it is gone.
#include <memory>
#include <string>

#include "handler/TournamentRequests.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/display/TextField.h"
#include "runtime/event/Event.h"
#include "runtime/event/Handler.h"
#include "runtime/event/Owner.h"

class NicknamePanel : public rt::Container, public rt::Owner {
 public:
  NicknamePanel();

  // Opens the panel; callFn runs after a successful sign-up, once the name is stored.
  void fnDisplayPanel(rt::Handler<> callFn);

  const std::shared_ptr<rt::TextField>& fnNameField() const { return m_txtName; }
  const std::shared_ptr<rt::TextField>& fnMessageField() const { return m_txtMessage; }

  static constexpr int m_nMaxCHars = 14;
  static constexpr double kPanelY = 300;

  // The messages shown on the message line.
  static constexpr const char* LENGTH_MESSAGE_TW = "超過限制長度!";
  static constexpr const char* LENGTH_MESSAGE_EN = "exceeds limit!";
  static constexpr const char* CHARACTER_MESSAGE_TW = "有非法字元請重新輸入";
  static constexpr const char* CHARACTER_MESSAGE_EN = "invalid character!";
  // The same two in Simplified, for zh-CN (zh-TW and zh-hk read the Traditional ones).
  static constexpr const char* LENGTH_MESSAGE_CH = "超过限制长度!";
  static constexpr const char* CHARACTER_MESSAGE_CH = "有非法字符请重新输入";

 private:
  void fnOkClick(rt::Event& e);
  void fnSendDuplicateCheck();
  void fnDuplicateReply(TournamentRequests::NameCheck check);
  void fnSignUpReply(TournamentRequests::SignUp answer);
  void fnIOError();
  void fnRespTimeOut();
  void fnReconectServer(rt::Event& e);
  // The server's refusal: the already-used art for a taken name, else the sign-up-failed art.
  void fnShowRefused(bool bTaken);
  // Hides both arts and clears the message line.
  void fnClearMessages();
  void fnNameChange(rt::Event& e);
  // Puts the message on the message line ("" clears it).
  void fnShowMessage(const std::string& strMessage);
  // The first check on the device that the name fails, as the message to show in the device
  // language's script; "" when it passes.
  static std::string fnRefusal(const std::string& name);
  // While the panel is open on the stage the input has the focus, and every press on its screen
  // gives it back.
  void fnHoldFocus();
  void fnReleaseFocus();
  void fnOnAddedToStage(rt::Event& e);
  void fnOnRemovedFromStage(rt::Event& e);
  void fnOnStagePress(rt::Event& e);

  static bool fnIsNameCharacter(char32_t c);

  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<rt::Container> m_mcUsed;
  std::shared_ptr<rt::Container> m_mcFailed;
  std::shared_ptr<rt::TextField> m_txtName;
  std::shared_ptr<rt::TextField> m_txtMessage;
  std::string m_strNickname;
  rt::Handler<> m_callFn;
};
