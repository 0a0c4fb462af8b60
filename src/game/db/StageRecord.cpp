/*
 * Maps a mode number to its store key and reads or writes that mode's record through RecordValue.
 * fnRead and fnWrite pass the key on unchecked and so need a mode from 1 to 11; the current-mode
 * pair asks fnKey first.
 */
#include "db/StageRecord.h"

#include <array>
#include <cstdint>

#include "Enum/EnumLocalSave.h"
#include "GameConfig.h"
#include "db/RecordValue.h"
#include "runtime/trace/Trace.h"

const char* StageRecord::fnKey(int mode) {
  static constexpr std::array<const char*, 11> kKeys{
      EnumLocalSave::STAGE_RECORD_EASY,      EnumLocalSave::STAGE_RECORD_NORMAL,   EnumLocalSave::STAGE_RECORD_HARD,
      EnumLocalSave::STAGE_RECORD_EXPERT,    EnumLocalSave::STAGE_RECORD_MASTER,   EnumLocalSave::STAGE_RECORD_VERY_EASY,
      EnumLocalSave::STAGE_RECORD_HELL,      EnumLocalSave::STAGE_RECORD_INFERNO,  EnumLocalSave::STAGE_RECORD_SPECIAL1,
      EnumLocalSave::STAGE_RECORD_SPECIAL2,  EnumLocalSave::STAGE_RECORD_SPECIAL3};
  // Modes count from 1 and the table from 0: mode 6 takes entry 5, STAGE_RECORD_VERY_EASY. The
  // table's order is therefore the mode numbering, not the order of difficulty.
  if (mode < 1 || mode > static_cast<int>(kKeys.size())) return nullptr;
  return kKeys[static_cast<std::size_t>(mode) - 1];
}

// Stage 1 is always open: a stored record below 1 (which no pass writes) reads as 1.
int StageRecord::fnRead(int mode) const {
  const int value = RecordValue::fnReadOrCreate(fnKey(mode), std::int64_t{1});
  if (value >= 1) return value;
  // Only the result is raised; the store keeps its low value.
  rt::tracef("StageRecord: ", fnKey(mode), " holds ", value, "; read as 1");
  return 1;
}

void StageRecord::fnWrite(int mode, int v) { RecordValue::fnStore(fnKey(mode), v); }

int StageRecord::m_nPassedStage() const { return fnKey(GameConfig::stage_mode) ? fnRead(GameConfig::stage_mode) : 1; }

void StageRecord::m_nPassedStage(int v) {
  if (fnKey(GameConfig::stage_mode)) fnWrite(GameConfig::stage_mode, v);
}
