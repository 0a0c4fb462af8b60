/*
 * Asks the player for a nickname, tests it locally, then has the server check that it is free and
 * sign it up. Only a completed sign-up stores the name, hides the panel and runs the owner's
 * callback; a refusal leaves the panel open with a notice, and a failed request waits for the
 * reconnect event and starts again from the check. Meanwhile the panel keeps the keyboard focus on
 * its input through a press listener on the stage, which lives only while the panel is both
 * visible and on the stage.
 */
#include "ui/NicknamePanel.h"

#include <utility>

#include "Enum/EnumLang.h"
#include "Enum/EnumLocalSave.h"
#include "GameConfig.h"
#include "base/KyPanelButton.h"
#include "handler/KVRSoundHandler.h"
#include "handler/TournamentReconnect.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/LocalSaver.h"
#include "orvenda/util/RegExpHelper.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Utf8.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"

NicknamePanel::NicknamePanel() : m_mc(rt::ClipLibrary::instance().make("QX_Nickname_Panel")) {
  m_mc->setY(kPanelY);
  addChild(m_mc);
  m_mcUsed = m_mc->childAs<rt::Container>("arleady_use");
  if (!m_mcUsed) {
    rt::trace("NicknamePanel: the clip has no arleady_use: a taken name shows nothing");
    m_mcUsed = std::make_shared<rt::Container>();
  }
  m_mcFailed = m_mc->childAs<rt::Container>("sign_up_failed");
  if (!m_mcFailed) {
    rt::trace("NicknamePanel: the clip has no sign_up_failed: a refused sign-up shows nothing");
    m_mcFailed = std::make_shared<rt::Container>();
  }
  m_txtName = m_mc->childAs<rt::TextField>("txt_name");
  if (!m_txtName) {
    rt::trace("NicknamePanel: the clip has no txt_name: an input of its own is used");
    m_txtName = std::make_shared<rt::TextField>();
    m_mc->addChild(m_txtName);
  }
  m_txtMessage = m_mc->childAs<rt::TextField>("txt_message");
  if (!m_txtMessage) {
    rt::trace("NicknamePanel: the clip has no txt_message: a line of its own shows the messages");
    m_txtMessage = std::make_shared<rt::TextField>();
    // Directly under the input: with the input at y 100 and 40 high, the line stands at y 140.
    m_txtMessage->setY(m_txtName->y() + m_txtName->height());
    m_mc->addChild(m_txtMessage);
  }
  m_txtName->addEventListener(rt::TextField::kChange, rt::Handler<rt::Event&>(this, &NicknamePanel::fnNameChange));
  m_txtMessage->setType(rt::TextField::Type::Dynamic);
  m_txtMessage->setSelectable(false);
  m_txtMessage->setMouseEnabled(false);
  addEventListener(rt::Node::kAddedToStage, rt::Handler<rt::Event&>(this, &NicknamePanel::fnOnAddedToStage));
  addEventListener(rt::Node::kRemovedFromStage, rt::Handler<rt::Event&>(this, &NicknamePanel::fnOnRemovedFromStage));
  setVisible(false);
}

// May be called before or after the panel joins the stage. The messages are cleared on every
// opening, so a notice from an earlier one does not reappear.
void NicknamePanel::fnDisplayPanel(rt::Handler<> callFn) {
  m_callFn = std::move(callFn);
  setVisible(true);
  KyPanelButton::fnWire(*m_mc, "btn_ok", "NicknamePanel", rt::Handler<rt::Event&>(this, &NicknamePanel::fnOkClick));
  LanguageLayer::fnShowDeep(*m_mc);
  m_txtName->setType(rt::TextField::Type::Input);
  m_txtName->setSelectable(true);
  m_txtName->setMaxChars(m_nMaxCHars);
  fnClearMessages();
  fnHoldFocus();
}

// Takes effect only when the panel is both visible and on the stage. Opening and joining the stage
// both call it, so whichever comes second does the work.
void NicknamePanel::fnHoldFocus() {
  rt::Stage* s = stage();
  if (!s || !visible()) return;
  s->setFocus(m_txtName);
  s->addEventListener(rt::PointerEvent::kMouseDown, rt::Handler<rt::Event&>(this, &NicknamePanel::fnOnStagePress));
}

void NicknamePanel::fnReleaseFocus() {
  rt::Stage* s = stage();
  if (!s) return;
  s->removeEventListener(rt::PointerEvent::kMouseDown, rt::Handler<rt::Event&>(this, &NicknamePanel::fnOnStagePress));
  // The focus is dropped only if the input still has it; another field that took it meanwhile
  // keeps it.
  if (s->focus() == m_txtName) s->setFocus(nullptr);
}

// The panel is built and opened before its screen is on the stage.
void NicknamePanel::fnOnAddedToStage(rt::Event&) { fnHoldFocus(); }

void NicknamePanel::fnOnRemovedFromStage(rt::Event&) { fnReleaseFocus(); }

// A press on the panel's screen (OK, the panel, the check-network panel) moves the focus to what
// was pressed; after it, the input has it again. A press on what stands above the screen (the quit
// dialog) leaves the focus with that, so typing never reaches the covered input.
void NicknamePanel::fnOnStagePress(rt::Event& event) {
  rt::Stage* s = stage();
  if (!s || !visible()) return;
  const auto* pressed = dynamic_cast<const rt::Node*>(event.target());
  const rt::Container* screen = parent();
  // Only a node known to lie outside the parent's tree keeps the focus. If the target is no node,
  // or the panel has no parent, the input takes it back.
  if (pressed && screen && !screen->contains(*pressed)) return;
  s->setFocus(m_txtName);
}

// Encodes the character by its range and accepts it if it matches the Chinese, English or number
// pattern. U+4E2D, for example, takes the three-byte branch and becomes E4 B8 AD.
bool NicknamePanel::fnIsNameCharacter(char32_t c) {
  std::string one;
  // One character as UTF-8, for the pattern tests.
  if (c < 0x80) {
    one.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    one = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    one = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
           static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    // Characters above U+FFFF, such as most emoji, would need four bytes and are refused without a
    // pattern test.
    return false;
  }
  return RegExpHelper::matchChinese(one) || RegExpHelper::matchEnglish(one) || RegExpHelper::matchNumber(one);
}

// Returns the message to show, or an empty string when the name may be sent. The order decides
// which message wins: a name that is both too long and has a forbidden character gets the length
// message.
std::string NicknamePanel::fnRefusal(const std::string& name) {
  // Each message in the device language's script: Simplified, Traditional or English.
  const bool bSimplified = GameConfig::device_Language == EnumLang::CH;
  const bool bChinese = LanguageLayer::fnIsChinese();
  const auto inScript = [&](const char* ch, const char* tw, const char* en) -> std::string {
    // Simplified is tested first; bChinese then separates Traditional from English.
    return bSimplified ? ch : bChinese ? tw : en;
  };
  const std::string strLength = inScript(LENGTH_MESSAGE_CH, LENGTH_MESSAGE_TW, LENGTH_MESSAGE_EN);
  const std::string strCharacter = inScript(CHARACTER_MESSAGE_CH, CHARACTER_MESSAGE_TW, CHARACTER_MESSAGE_EN);
  // A message of the panel, in any language, is never taken for a name (some of them are made of
  // name characters only).
  for (const char* message : {LENGTH_MESSAGE_TW, LENGTH_MESSAGE_EN, LENGTH_MESSAGE_CH, CHARACTER_MESSAGE_TW,
                              CHARACTER_MESSAGE_EN, CHARACTER_MESSAGE_CH})
    if (name == message) return strCharacter;
  // Length is counted in UTF-16 units, not bytes: U+4E2D is three bytes but counts as one, and a
  // character above U+FFFF counts as two.
  if (rt::Utf8::utf16Length(name) > static_cast<std::size_t>(m_nMaxCHars)) return strLength;
  // The loop has no step of its own, as Utf8::next moves pos past the character it returns. One
  // forbidden character anywhere refuses the whole name.
  for (std::size_t pos = 0; pos < name.size();)
    if (!fnIsNameCharacter(rt::Utf8::next(name, pos))) return strCharacter;
  return "";
}

void NicknamePanel::fnOkClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  fnClearMessages();
  const std::string name = m_txtName->text();
  // An empty input sends nothing and shows no message; only the old notices go.
  if (name.empty()) return;
  const std::string refusal = fnRefusal(name);
  if (!refusal.empty()) {
    fnShowMessage(refusal);
    return;
  }
  // The check, the sign-up and a retry all read this copy, so editing the input while a request is
  // under way does not change what is sent.
  m_strNickname = name;
  fnSendDuplicateCheck();
}

void NicknamePanel::fnSendDuplicateCheck() {
  TournamentRequests::fnSendDuplicateCheck(m_strNickname, {this, &NicknamePanel::fnDuplicateReply},
                                           {this, &NicknamePanel::fnIOError});
}

// A free name goes straight on to the sign-up without another tap. The other answers end the
// attempt with a notice, and the next one starts with OK.
void NicknamePanel::fnDuplicateReply(TournamentRequests::NameCheck check) {
  switch (check) {
    case TournamentRequests::NameCheck::Free:
      TournamentRequests::fnSendSignUp(m_strNickname, {this, &NicknamePanel::fnSignUpReply},
                                       {this, &NicknamePanel::fnIOError});
      break;
    case TournamentRequests::NameCheck::Taken:
      fnShowRefused(true);
      break;
    case TournamentRequests::NameCheck::Other:
      rt::trace("NicknamePanel: the duplicate check did not answer free or taken; OK can ask again");
      fnShowRefused(false);
      break;
  }
}

void NicknamePanel::fnSignUpReply(TournamentRequests::SignUp answer) {
  // Any answer but Done stores nothing and keeps the panel open. Taken is possible even after a
  // free check, since another player can sign the name up between the two requests.
  if (answer != TournamentRequests::SignUp::Done) {
    const bool bTaken = answer == TournamentRequests::SignUp::Taken;
    rt::trace(bTaken ? "NicknamePanel: the sign-up found the name taken since the check"
                     : "NicknamePanel: the sign-up was not accepted; OK can try again");
    fnShowRefused(bTaken);
    return;
  }
  LocalSaver::instance().save(EnumLocalSave::NICKNAME, m_strNickname);
  GameConfig::NICKNAME = m_strNickname;
  // The stage listener and the focus go before the panel hides, so a hidden input does not keep
  // receiving keys.
  fnReleaseFocus();
  setVisible(false);
  // Runs last, so the owner finds the name already saved and in GameConfig::NICKNAME, and the
  // panel hidden.
  m_callFn();
}

void NicknamePanel::fnIOError() { fnRespTimeOut(); }

void NicknamePanel::fnRespTimeOut() {
  TournamentReconnect::fnWaitForRetry({this, &NicknamePanel::fnReconectServer});
}

void NicknamePanel::fnReconectServer(rt::Event&) {
  // The handler is the same one fnRespTimeOut passed when the wait began. The retry then begins
  // with the duplicate check even if it was the sign-up that failed, so the name is tested afresh
  // before it is signed up.
  TournamentReconnect::fnRetryStarts({this, &NicknamePanel::fnReconectServer});
  fnSendDuplicateCheck();
}

void NicknamePanel::fnShowRefused(bool bTaken) {
  // Clearing first means the taken notice, the failed notice and a text message do not show
  // together.
  fnClearMessages();
  (bTaken ? m_mcUsed : m_mcFailed)->setVisible(true);
}

void NicknamePanel::fnClearMessages() {
  m_mcUsed->setVisible(false);
  m_mcFailed->setVisible(false);
  fnShowMessage("");
}

// What is shown is about the name as it stood; an edit makes it stale.
void NicknamePanel::fnNameChange(rt::Event&) { fnClearMessages(); }

void NicknamePanel::fnShowMessage(const std::string& strMessage) { m_txtMessage->setText(strMessage); }
