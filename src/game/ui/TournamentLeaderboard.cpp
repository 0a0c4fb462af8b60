/*
 * Draws one tournament type's leaderboard from two caches, both looked up by
 * GameConfig::stage_mode, and counts the period down. fnInitData makes blank rows and
 * fnSetLeaderboardData writes over them, so a change of type needs fnInitData first. A tap in the
 * selector comes in through fnTypeSelect and goes out again as this view's own event. Each tick
 * lowers m_nTime, copies it to TournamentLeaderboardTime::left and redraws the text.
 */
#include "ui/TournamentLeaderboard.h"

#include <string>

#include "GameConfig.h"
#include "event/QXEvent.h"
#include "handler/TournamentLeaderboardHandler.h"
#include "handler/TournamentSettingHandler.h"
#include "lib/LanguageLayer.h"
#include "lib/TimeText.h"
#include "module/TournamentLeaderboardTime.h"
#include "runtime/clip/ClipLibrary.h"

namespace {

// The countdown's place under the rows.
constexpr double kTimeX = 300;
constexpr double kTimeY = 982;
constexpr double kTimeWidth = 260;
constexpr double kTimeSize = 40;
constexpr std::uint32_t kTimeColour = 0xB05C0E;

}  // namespace

TournamentLeaderboard::TournamentLeaderboard()
    : m_mc(rt::ClipLibrary::instance().make("QX_LeaderBoard_Data_List")),
      m_coTypeGroup(std::make_shared<TournamentTypeGroup>()),
      m_spRows(std::make_shared<rt::Container>()),
      m_txtTime(kTimeSize, kTimeColour, kTimeX, kTimeY, kTimeWidth) {
  addChild(m_mc);
  addChild(m_coTypeGroup);
  m_spRows->setX(kRowsX);
  m_spRows->setY(kRowsY);
  addChild(m_spRows);
  LanguageLayer::fnShow(*m_mc);
  m_coTypeGroup->addEventListener(QXEvent::QX_EVENT, rt::Handler<rt::Event&>(this, &TournamentLeaderboard::fnTypeSelect));
  m_timer.addTickHandler(rt::Handler<>(this, &TournamentLeaderboard::fnTimerHandler));
  m_txtTime.field()->setName("left_time");
  // Stays on screen until the first fnSetLeaderboardTime.
  m_txtTime.setText("--:--:--");
  m_mc->addChild(m_txtTime.field());
  fnInitData();
}

void TournamentLeaderboard::fnInitData() {
  m_spRows->removeChildren();
  m_arRows.clear();
  for (int i = 0; i < kTopRows; ++i) {
    auto row = std::make_shared<LeaderboardItemRenderer>();
    row->setY(i * kRowStep);
    m_spRows->addChild(row);
    m_arRows.push_back(std::move(row));
  }
  m_coBest = std::make_shared<LeaderboardBestItemrenderer>();
  // The ten rows take 10 * 52.5 = 525 units; the gap of 26 puts the player's own row at y 551
  // inside m_spRows.
  m_coBest->setY(kTopRows * kRowStep + kOwnRowGap);
  m_spRows->addChild(m_coBest);
  const auto board = TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(GameConfig::stage_mode);
  if (board && !board->rows.empty()) fnSetLeaderboardData();
}

void TournamentLeaderboard::fnSetLeaderboardData() {
  const auto board = TournamentLeaderboardHandler::m_hashLeaderBoardData.getValue(GameConfig::stage_mode);
  const auto setting = TournamentSettingHandler::m_haspTournamentData.getValue(GameConfig::stage_mode);
  if (!board || !setting) return;
  const auto& rewards = setting->m_objRewards;
  auto setReward = [](LeaderboardItemRenderer& row, const TournamentRewardEntry& entry) {
    row.m_strScore(entry.score ? std::to_string(*entry.score) : "-");
    row.m_strCoin(entry.bonus ? std::to_string(*entry.bonus) : "-");
  };
  auto setStanding = [](LeaderboardItemRenderer& row, const TournamentLeaderboardRow& standing) {
    row.m_strName(standing.nickname.value_or("-"));
    row.m_strTime(standing.time.value_or(0));
  };
  // The shorter list ends the loop, and rows past the board's end keep their old text. Rewards are
  // matched by position here, not by rank.
  for (std::size_t i = 0; i < m_arRows.size() && i < board->rows.size(); ++i) {
    setStanding(*m_arRows[i], board->rows[i]);
    if (i < rewards.size() && !rewards[i].empty()) setReward(*m_arRows[i], rewards[i]);
  }
  if (!board->self) return;
  const auto& self = *board->self;
  m_coBest->m_strPlace(self.rank ? std::to_string(*self.rank) : "-");
  setStanding(*m_coBest, self);
  // Without a rank no reward can be chosen, so the reward columns keep what they showed.
  if (!self.rank) return;
  // Takes the first entry whose rank is not below the player's, which needs the table in ascending
  // order. With entry ranks 1, 5 and 10, a player at 7 passes 1 and 5 and gets 10; one at 11 gets
  // none.
  for (const auto& entry : rewards) {
    if (entry.empty() || !entry.rank || *entry.rank < *self.rank) continue;
    setReward(*m_coBest, entry);
    break;
  }
}

void TournamentLeaderboard::fnSetLeaderboardTime() {
  m_nTime = TournamentLeaderboardTime::left;
  if (!m_timer.running()) m_timer.start();
  fnShowTime();
}

void TournamentLeaderboard::fnAfeterGetServerData() { m_coTypeGroup->fnAfeterGetServerData(); }

void TournamentLeaderboard::fnDestory() {
  m_spRows->removeChildren();
  m_arRows.clear();
  m_coBest.reset();
  m_timer.stop();
  m_timer.removeTickHandler(rt::Handler<>(this, &TournamentLeaderboard::fnTimerHandler));
}

void TournamentLeaderboard::fnTypeSelect(rt::Event& e) {
  auto* qx = dynamic_cast<QXEvent*>(&e);
  if (!qx || qx->detail() != QXEvent::QX_TOURNAMENT_TYPE_SELECT) return;
  // The selector stores the new type in stage_mode before it raises its event, so listeners to
  // this one already read the new type.
  QXEvent relay(QXEvent::QX_EVENT, QXEvent::QX_TOURNAMENT_TYPE_SELECT);
  dispatchEvent(relay);
}

void TournamentLeaderboard::fnTimerHandler() {
  TournamentLeaderboardTime::left = --m_nTime;
  fnShowTime();
  // The period is over at 0; until the next one comes, it says so again every kPeriodAskSeconds.
  if (m_nTime <= 0 && m_nTime % kPeriodAskSeconds == 0) {
    // The remainder keeps its sign in C++: -7 % 10 is -7 and -10 % 10 is 0, so this runs at 0,
    // -10, -20 and so on.
    QXEvent over(QXEvent::QX_EVENT, QXEvent::QX_TOURNAMENT_TIME_OUT);
    dispatchEvent(over);
  }
}

void TournamentLeaderboard::fnShowTime() { m_txtTime.setText(TimeText::fnHoursMinutesSeconds(m_nTime)); }
