/*
 * Pairs six section identifiers with makers for the classes behind them, in the registry that
 * SectionAll keeps. It has to run before SectionAll is asked for one of these sections.
 */
#include "section/GameSections.h"

#include "Enum/EnumSection.h"
#include "base/SectionAll.h"
#include "section/SectionBattle.h"
#include "section/SectionLobby.h"
#include "section/SectionMenu.h"
#include "section/SectionOpening.h"
#include "section/SectionTournament.h"
#include "section/SectionTournamentBattle.h"

// fnMaker takes the class as a template argument, so a new section needs its header included above
// as well as a line here with its own identifier.
void GameSections::fnRegisterAll() {
  SectionAll::fnRegisterSection(EnumSection::SECTION_OPENING, SectionAll::fnMaker<SectionOpening>());
  SectionAll::fnRegisterSection(EnumSection::SECTION_MENU, SectionAll::fnMaker<SectionMenu>());
  SectionAll::fnRegisterSection(EnumSection::SECTION_LOBBY, SectionAll::fnMaker<SectionLobby>());
  SectionAll::fnRegisterSection(EnumSection::SECTION_BATTLE, SectionAll::fnMaker<SectionBattle>());
  SectionAll::fnRegisterSection(EnumSection::SECTION_TOURNAMENT, SectionAll::fnMaker<SectionTournament>());
  SectionAll::fnRegisterSection(EnumSection::SECTION_TOURNAMENT_BATTLE, SectionAll::fnMaker<SectionTournamentBattle>());
}
