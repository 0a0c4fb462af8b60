/*
 * Holds the section names with their default neighbours and a separate map of makers, and builds
 * the current section from the two. A name can be selected when it has both a row and a maker, so
 * makers must be registered before the host is constructed, or the opening section is not shown.
 * Selecting runs the maker, takes the neighbours from the row and passes the result to the base
 * class for showing.
 */
#include "base/SectionAll.h"

#include <array>
#include <map>
#include <utility>

#include "Enum/EnumSection.h"
#include "runtime/trace/Trace.h"

namespace {
// A section name with its default neighbours.
struct Row {
  const char* name;
  const char* next;
  const char* previous;
};

// Both battle rows name themselves as next, so their default next section is the same one.
constexpr std::array<Row, 6> kTable{{
    {EnumSection::SECTION_OPENING, EnumSection::SECTION_MENU, ""},
    {EnumSection::SECTION_MENU, EnumSection::SECTION_LOBBY, EnumSection::SECTION_OPENING},
    {EnumSection::SECTION_LOBBY, EnumSection::SECTION_BATTLE, EnumSection::SECTION_MENU},
    {EnumSection::SECTION_BATTLE, EnumSection::SECTION_BATTLE, EnumSection::SECTION_LOBBY},
    {EnumSection::SECTION_TOURNAMENT, EnumSection::SECTION_TOURNAMENT_BATTLE, EnumSection::SECTION_MENU},
    {EnumSection::SECTION_TOURNAMENT_BATTLE, EnumSection::SECTION_TOURNAMENT_BATTLE, EnumSection::SECTION_TOURNAMENT},
}};

const Row* fnFindRow(const std::string& strName) {
  for (const Row& row : kTable)
    if (strName == row.name) return &row;
  return nullptr;
}

// A map local to the function is created on first use, so registration works even during static
// initialisation.
std::map<std::string, SectionAll::Maker>& fnMakers() {
  static std::map<std::string, SectionAll::Maker> makers;
  return makers;
}
}  // namespace

SectionAll::SectionAll() : m_coExitPanel(std::make_shared<ExitPanel>()) {
  addChild(m_coExitPanel);
  m_strCurrentSection = EnumSection::SECTION_OPENING;
  // Inside this constructor the virtual calls reach this class's own versions, not those of a
  // class derived from it.
  if (fnCanSelect(m_strCurrentSection)) {
    fnSelectSection();
  } else {
    rt::tracef("section host: no section \"", m_strCurrentSection, "\" to start with");
  }
}

void SectionAll::fnRegisterSection(const std::string& strName, Maker maker) {
  if (!fnFindRow(strName)) {
    rt::tracef("section host: \"", strName, "\" is not a section name; not registered");
    return;
  }
  if (maker) {
    fnMakers()[strName] = std::move(maker);
  } else {
    fnMakers().erase(strName);
  }
}

bool SectionAll::fnCanSelect(const std::string& strName) const {
  return fnFindRow(strName) && fnMakers().count(strName) != 0;
}

void SectionAll::fnSelectSection() {
  // The old section is released before the lookup, so a failed build leaves none held here.
  m_section.reset();
  const Row* row = fnFindRow(m_strCurrentSection);
  const auto maker = fnMakers().find(m_strCurrentSection);
  if (!row || maker == fnMakers().end()) return;
  auto section = maker->second();
  if (!section) {
    rt::tracef("section host: building \"", m_strCurrentSection, "\" gave no section");
    return;
  }
  // Written once the build has succeeded; a maker that gives nothing leaves the former neighbours
  // in place.
  m_strNextSection = row->next;
  m_strPreviousSection = row->previous;
  fnShowSection(section);
}

void SectionAll::fnResize() {
  m_coExitPanel->fnResize();
  KVRSectionAllBase::fnResize();
}

void SectionAll::fnShowExitPanel() { m_coExitPanel->fnShowPanel(); }

void SectionAll::fnExitApplication() { m_coExitPanel->fnExit(); }
