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
#include "runtime/display/Utf8.h"
#include "runtime/trace/Trace.h"

NicknamePanel::NicknamePanel() : m_mc(rt::ClipLibrary::instance().make("QX_Nickname_Panel")) {
  m_mc->setY(kPanelY);
  addChild(m_mc);
  m_mcUsed = m_mc->childAs<rt::Container>("arleady_use");
  if (!m_mcUsed) {
    rt::trace("NicknamePanel: the clip has no arleady_use: a taken name shows nothing");
    m_mcUsed = std::make_shared<rt::Container>();
  }
  m_txtName = m_mc->childAs<rt::TextField>("txt_name");
  if (!m_txtName) {
    rt::trace("NicknamePanel: the clip has no txt_name: an input of its own is used");
    m_txtName = std::make_shared<rt::TextField>();
    m_mc->addChild(m_txtName);
  }
  setVisible(false);
}

void NicknamePanel::fnDisplayPanel(rt::Handler<> callFn) {
  m_callFn = std::move(callFn);
  setVisible(true);
  KyPanelButton::fnWire(*m_mc, "btn_ok", "NicknamePanel", rt::Handler<rt::Event&>(this, &NicknamePanel::fnOkClick));
  fnShowUsed(false);
  LanguageLayer::fnShowDeep(*m_mc);
  m_txtName->setType(rt::TextField::Type::Input);
  m_txtName->setSelectable(true);
  m_txtName->setMaxChars(m_nMaxCHars);
}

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
    return false;
  }
  return RegExpHelper::matchChinese(one) || RegExpHelper::matchEnglish(one) || RegExpHelper::matchNumber(one);
}

void NicknamePanel::fnOkClick(rt::Event&) {
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
  fnShowUsed(false);
  const std::string name = m_txtName->text();
  if (name.empty()) return;
  const bool bChinese = LanguageLayer::fnIsChinese();
  const bool bSimplified = GameConfig::device_Language == EnumLang::CH;
  if (rt::Utf8::utf16Length(name) > static_cast<std::size_t>(m_nMaxCHars)) {
    m_txtName->setText(bSimplified ? LENGTH_MESSAGE_CH : bChinese ? LENGTH_MESSAGE_TW : LENGTH_MESSAGE_EN);
    return;
  }
  for (std::size_t pos = 0; pos < name.size();) {
    if (!fnIsNameCharacter(rt::Utf8::next(name, pos))) {
      m_txtName->setText(bSimplified ? CHARACTER_MESSAGE_CH : bChinese ? CHARACTER_MESSAGE_TW : CHARACTER_MESSAGE_EN);
      return;
    }
  }
  m_strNickname = name;
  fnSendDuplicateCheck();
}

void NicknamePanel::fnSendDuplicateCheck() {
  TournamentRequests::fnSendDuplicateCheck(m_strNickname, {this, &NicknamePanel::fnDuplicateReply},
                                           {this, &NicknamePanel::fnIOError});
}

void NicknamePanel::fnDuplicateReply(TournamentRequests::NameCheck check) {
  switch (check) {
    case TournamentRequests::NameCheck::Free:
      TournamentRequests::fnSendSignUp(m_strNickname, {this, &NicknamePanel::fnSignUpReply},
                                       {this, &NicknamePanel::fnIOError});
      break;
    case TournamentRequests::NameCheck::Taken:
      fnShowUsed(true);
      break;
    case TournamentRequests::NameCheck::Other:
      rt::trace("NicknamePanel: the duplicate check did not answer free or taken");
      break;
  }
}

void NicknamePanel::fnSignUpReply(bool bSignedUp) {
  if (!bSignedUp) {
    rt::trace("NicknamePanel: the sign-up was not accepted");
    return;
  }
  LocalSaver::instance().save(EnumLocalSave::NICKNAME, m_strNickname);
  GameConfig::NICKNAME = m_strNickname;
  setVisible(false);
  m_callFn();
}

void NicknamePanel::fnIOError() { fnRespTimeOut(); }

void NicknamePanel::fnRespTimeOut() {
  TournamentReconnect::fnWaitForRetry({this, &NicknamePanel::fnReconectServer});
}

void NicknamePanel::fnReconectServer(rt::Event&) {
  TournamentReconnect::fnRetryStarts({this, &NicknamePanel::fnReconectServer});
  fnSendDuplicateCheck();
}

void NicknamePanel::fnShowUsed(bool bShow) { m_mcUsed->setVisible(bShow); }
