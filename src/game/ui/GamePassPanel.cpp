/*
 * Pays a stage's first-pass coins and shows them with its stored time. fnGamePass reads the time
 * and then runs the award: the current record gives mode and stage, a saved key tells whether that
 * pair was already paid, and fnPassCoin works out the amount from a fixed table. Each way through
 * the award ends in fnGamePassCoin, which hides the coin row on 0.
 */
#include "ui/GamePassPanel.h"

#include <cstdint>
#include <string>

#include "GameConfig.h"
#include "lib/LanguageLayer.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/trace/Trace.h"

namespace {

struct PassCoin {
  unsigned nMode;
  unsigned nFrequency;
  const GameConfig::PassCoinTable* arCoin;
};

// A mode without a row here, such as 6, pays nothing: fnPassCoin finds no match and falls through
// to its final 0.
constexpr PassCoin kPassCoins[] = {
    {2, GameConfig::PASS_COIN_NORMAL_FREQUENCY, &GameConfig::PASS_COIN_NORMAL},
    {3, GameConfig::PASS_COIN_HARD_FREQUENCY, &GameConfig::PASS_COIN_HARD},
    {4, GameConfig::PASS_COIN_EXPERT_FREQUENCY, &GameConfig::PASS_COIN_EXPERT},
    {5, GameConfig::PASS_COIN_MASTER_FREQUENCY, &GameConfig::PASS_COIN_MASTER},
    {7, GameConfig::PASS_COIN_HELL_FREQUENCY, &GameConfig::PASS_COIN_HELL},
    {8, GameConfig::PASS_COIN_INFERNO_FREQUENCY, &GameConfig::PASS_COIN_INFERNO},
    {9, GameConfig::PASS_COIN_SPECIAL1_FREQUENCY, &GameConfig::PASS_COIN_SPECIAL1},
    {10, GameConfig::PASS_COIN_SPECIAL2_FREQUENCY, &GameConfig::PASS_COIN_SPECIAL2},
    {11, GameConfig::PASS_COIN_SPECIAL3_FREQUENCY, &GameConfig::PASS_COIN_SPECIAL3},
};

constexpr unsigned kStagesPerBand = 101;

}  // namespace

GamePassPanel::GamePassPanel()
    : m_mc(rt::ClipLibrary::instance().make("QX_Game_Pass")),
      m_coTime(std::make_shared<GameTime>()),
      m_coCoin(std::make_shared<GamePassCoin>()) {
  addChild(m_mc);
  LanguageLayer::fnShow(*m_mc);
  addChild(m_coTime);
  m_coTime->setX(150);
  m_coTime->setY(85);
  addChild(m_coCoin);
  m_coCoin->setX(150);
  m_coCoin->setY(165);
}

void GamePassPanel::fnGamePass() {
  m_coTime->fnGetSaveTime();
  fnGamePassEarnCoin();
}

void GamePassPanel::fnGamePassCoin(int nCoin) {
  if (nCoin == 0) {
    m_coCoin->setVisible(false);
    return;
  }
  m_coCoin->fnSetCoin(nCoin);
}

int GamePassPanel::fnPassCoin(unsigned nMode, unsigned nIndex) {
  for (const PassCoin& mode : kPassCoins) {
    if (mode.nMode != nMode) continue;
    if (nIndex % mode.nFrequency != 0) return 0;
    // Integer division puts stages 1 to 100 in band 0 and 101 to 201 in band 1. Normal stage 110
    // passes the every-tenth test and, as 110 / 101 is 1, pays the table's second entry.
    const unsigned nBand = nIndex / kStagesPerBand;
    return nBand < mode.arCoin->size() ? (*mode.arCoin)[nBand] : 0;
  }
  return 0;
}

void GamePassPanel::fnGamePassEarnCoin() {
  const auto& quiz = GameConfig::stage_quiz;
  if (!quiz) {
    rt::trace("GamePassPanel: no current record, so no pass coins");
    fnGamePassCoin(0);
    return;
  }
  // Both numbers are in the key, so stage 110 of mode 2 (earned_coin_2_110) and stage 110 of mode
  // 3 are paid separately.
  const std::string key = "earned_coin_" + std::to_string(quiz->nMode()) + "_" + std::to_string(quiz->nIndex());
  if (LocalSaver::instance().getValue(key)) {
    fnGamePassCoin(0);
    return;
  }
  const int amount = fnPassCoin(quiz->nMode(), quiz->nIndex());
  // The "paid" key and the coins are one saved step: never one without the other.
  LocalSaver::instance().inOneStep([&] {
    LocalSaver::instance().save(key, std::int64_t{amount});
    GameConfig::coinRecord.m_nCoinAmount(amount);
  });
  fnGamePassCoin(amount);
}
