/*
 * Looks up the stored tournament id of the current type, asks for its reward, pays it and shows
 * it. fnCheckReward starts the request, which ends in fnReply or in fnTimeOut; the latter leads
 * through fnReconectServer back to fnCheckReward. m_callFn is kept across that loop, so the caller
 * hears back only once a check has finished. The mask is switched apart from the reward clip and
 * its badge, because it also covers the wait for the reply.
 */
#include "ui/TournamentRewardPanel.h"

#include <string>
#include <utility>

#include "Enum/EnumTournamentType.h"
#include "GameConfig.h"
#include "base/KyPanelButton.h"
#include "handler/KVRSoundHandler.h"
#include "handler/TournamentReconnect.h"
#include "handler/TournamentRequests.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/store/StoreValue.h"

namespace {

// The value fields of the reward clip: right of their labels, one row each.
constexpr double kValueX = 20;
constexpr double kValueWidth = 220;
constexpr double kRankY = 166;
constexpr double kCoinY = 246;
constexpr double kPointY = 326;
constexpr double kBadgeY = 92;
constexpr double kValueSize = 44;
constexpr std::uint32_t kInk = 0x1F2D3D;

// The stored id of the tournament last joined in the type, or "" when there is none (a value
// stored in another form than text counts as none).
std::string fnStoredTournamentId(int nMode) {
  const std::string key = EnumTournamentType::fnRewardKey(nMode);
  // A mode without a reward key has nothing to look up and counts as never joined.
  if (key.empty()) return "";
  const auto value = LocalSaver::instance().getValue(key);
  if (!value) return "";
  if (const auto* text = std::get_if<std::string>(&*value)) return *text;
  return "";
}

}  // namespace

TournamentRewardPanel::TournamentRewardPanel()
    : m_mcMask(rt::ClipLibrary::instance().make("QX_Mask_Base")),
      m_mc(rt::ClipLibrary::instance().make("QX_Reward_Panel")),
      m_coModeStage(std::make_shared<TournamentModeStage>()),
      m_txtRank(kValueSize, kInk, kValueX, kRankY, kValueWidth),
      m_txtCoin(kValueSize, kInk, kValueX, kCoinY, kValueWidth),
      m_txtPoint(kValueSize, kInk, kValueX, kPointY, kValueWidth) {
  addChild(m_mcMask);
  m_mc->setY(kPanelY);
  addChild(m_mc);
  m_txtRank.field()->setName("txt_rank");
  m_txtCoin.field()->setName("txt_coin");
  m_txtPoint.field()->setName("txt_point");
  for (const auto* field : {&m_txtRank, &m_txtCoin, &m_txtPoint}) m_mc->addChild(field->field());
  LanguageLayer::fnShowDeep(*m_mc);
  KyPanelButton::fnWire(*m_mc, "btn_ok", "TournamentRewardPanel",
                        rt::Handler<rt::Event&>(this, &TournamentRewardPanel::fnOkClick));
  // The badge is a child of the panel, not of m_mc, so it has to add the clip's offset itself: 330
  // + 92 = 422.
  m_coModeStage->setY(kPanelY + kBadgeY);
  addChild(m_coModeStage);
  m_mcMask->setVisible(false);
  fnShowReward(false);
}

void TournamentRewardPanel::fnCheckReward(rt::Handler<> callFn) {
  m_mcMask->setVisible(true);
  m_callFn = std::move(callFn);
  const std::string id = fnStoredTournamentId(GameConfig::stage_mode);
  if (id.empty()) {
    m_mcMask->setVisible(false);
    // Here the callback runs before fnCheckReward returns, so the caller must be ready for it when
    // it makes the call.
    m_callFn();
    return;
  }
  TournamentRequests::fnSendReward(id, {this, &TournamentRewardPanel::fnReply}, {this, &TournamentRewardPanel::fnTimeOut});
}

void TournamentRewardPanel::fnReply(std::optional<TournamentReward> reward) {
  if (!reward) {
    m_mcMask->setVisible(false);
    fnShowReward(false);
    m_callFn();
    return;
  }
  // The mask is still up from fnCheckReward and stays until OK.
  fnShowReward(true);
  m_coModeStage->fnSetMode();
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundCheer();
  // Coins and points are saved as one step, so one is not stored without the other.
  LocalSaver::instance().inOneStep([&] {
    GameConfig::coinRecord.m_nCoinAmount(reward->bonus);
    GameConfig::tournamentScoreRecord.m_nScoreAmount(reward->score);
  });
  m_txtRank.setText(std::to_string(reward->rank));
  m_txtCoin.setText(std::to_string(reward->bonus));
  m_txtPoint.setText(std::to_string(reward->score));
  // Runs as soon as the reward is on show, without waiting for OK.
  m_callFn();
}

void TournamentRewardPanel::fnTimeOut() {
  // m_callFn is not run here: the check is still open until a retry gets a reply or finds no id.
  m_mcMask->setVisible(false);
  TournamentReconnect::fnWaitForRetry({this, &TournamentRewardPanel::fnReconectServer});
}

void TournamentRewardPanel::fnReconectServer(rt::Event&) {
  TournamentReconnect::fnRetryStarts({this, &TournamentRewardPanel::fnReconectServer});
  // callFn is taken by value, so m_callFn is copied before the copy is moved back into it. The id
  // is read again for the stage_mode of this moment.
  fnCheckReward(m_callFn);
}

void TournamentRewardPanel::fnOkClick(rt::Event&) {
  m_mcMask->setVisible(false);
  fnShowReward(false);
  KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
}

void TournamentRewardPanel::fnShowReward(bool bShow) {
  m_mc->setVisible(bShow);
  m_coModeStage->setVisible(bShow);
}
