/*
 * Holds the unpaid advance bonus as one stored number, brought into 0 to MAX_GRANT on every read
 * and every write, so neither an odd stored value nor a large sum reaches a caller.
 */
#include "handler/TournamentAdvanceBonus.h"

#include <algorithm>
#include <cstdint>

#include "Enum/EnumLocalSave.h"
#include "module/TournamentReward.h"
#include "orvenda/util/LocalSaver.h"
#include "runtime/trace/Trace.h"

namespace {

std::int64_t fnStored() {
  return rt::storedNumber(LocalSaver::instance().getValue(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN)).value_or(0);
}

int fnBounded(std::int64_t stored) {
  const std::int64_t held = std::clamp<std::int64_t>(stored, 0, TournamentReward::MAX_GRANT);
  if (held != stored)
    rt::tracef("advance bonus kept in the store is ", stored, ", outside 0 to ", TournamentReward::MAX_GRANT,
               ": held as ", held);
  return static_cast<int>(held);
}

}  // namespace

int TournamentAdvanceBonus::fnHeld() { return fnBounded(fnStored()); }

void TournamentAdvanceBonus::fnAdd(int nBonus) {
  // Summed in 64 bits, so that the addition cannot overflow an int before the clamp.
  const std::int64_t sum = static_cast<std::int64_t>(fnHeld()) + nBonus;
  LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN,
                              std::clamp<std::int64_t>(sum, 0, TournamentReward::MAX_GRANT));
}

int TournamentAdvanceBonus::fnTake() {
  const std::int64_t stored = fnStored();
  // The raw value decides, not the bounded one: a stored -5 is returned as 0 and still overwritten
  // with 0.
  if (stored != 0) LocalSaver::instance().save(EnumLocalSave::TOURNAMENT_PROGRESSIVE_COIN, std::int64_t{0});
  return fnBounded(stored);
}
