/*
 * Keeps one running bonus sum in the store, which grows with each grant and is zeroed when it is
 * taken.
 */
#include "handler/TournamentAdvanceBonus.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Enum/EnumLocalSave.h"
#include "orvenda/util/LocalSaver.h"

int TournamentAdvanceBonus::fnHeld() {
  const auto stored = rt::storedNumber(LocalSaver::instance().getValue(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN));
  return static_cast<int>(std::clamp<std::int64_t>(stored.value_or(0), std::numeric_limits<int>::min(),
                                                    std::numeric_limits<int>::max()));
}

void TournamentAdvanceBonus::fnAdd(int nBonus) {
  // Added in 64 bits: 2147483647 held plus 10 gives 2147483657, which is clamped to 2147483647
  // instead of overflowing. A negative sum is stored as 0.
  const std::int64_t sum = static_cast<std::int64_t>(fnHeld()) + nBonus;
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN,
                              std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

int TournamentAdvanceBonus::fnTake() {
  const int nHeld = fnHeld();
  if (nHeld != 0) LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, std::int64_t{0});
  return nHeld;
}
