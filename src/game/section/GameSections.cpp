#include "section/GameSections.h"

#include "Enum/EnumSection.h"
#include "base/SectionAll.h"
#include "section/SectionBattle.h"
#include "section/SectionMenu.h"

void GameSections::fnRegisterAll() {
  SectionAll::fnRegisterSection(EnumSection::SECTION_MENU, SectionAll::fnMaker<SectionMenu>());
  SectionAll::fnRegisterSection(EnumSection::SECTION_BATTLE, SectionAll::fnMaker<SectionBattle>());
}
