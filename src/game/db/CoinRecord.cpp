/*
 * Binds the shared total handling to the coin key, its change event and a starting total picked by
 * flavour.
 */
#include "db/CoinRecord.h"

#include "Enum/EnumLocalSave.h"
#include "GameConfig.h"
#include "event/QXEvent.h"
#include "runtime/trace/Trace.h"

CoinRecord::CoinRecord()
    : TotalRecord(EnumLocalSave::COIN_RECORD, QXEvent::QX_COIN_CHANGE_EVENT,
                  rt::kDebugFlavour ? GameConfig::INIT_COIN_DEBUG : GameConfig::INIT_COIN) {}
