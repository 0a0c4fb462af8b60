/*
 * Ties the badge's frame to the selected tournament type and its text layer to the language, both
 * read only when fnSetMode runs.
 */
#include "item/TournamentModeStage.h"

#include "Enum/EnumTournamentType.h"
#include "GameConfig.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"

TournamentModeStage::TournamentModeStage() : m_mc(rt::ClipLibrary::instance().make("QX_Tournament_Mode")) {
  addChild(m_mc);
}

void TournamentModeStage::fnSetMode() {
  // Mode 102 gives 102 - 101 + 1, frame 2.
  if (EnumTournamentType::fnIsType(GameConfig::stage_mode))
    m_mc->gotoAndStop(GameConfig::stage_mode - EnumTournamentType::BRONZE + 1);
  LanguageLayer::fnShow(*m_mc);
}
