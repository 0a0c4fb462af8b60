/*
 * Turns taps on three buttons into a change of GameConfig::stage_mode. Each click handler passes
 * its type to fnSelect, which redraws the buttons, blocks further taps, stores the mode and then
 * raises the event. The row stays blocked until the owner calls fnAfeterGetServerData, so one
 * selection is dealt with before the next.
 */
#include "ui/TournamentTypeGroup.h"

#include "Enum/EnumTournamentType.h"
#include "GameConfig.h"
#include "event/QXEvent.h"
#include "lib/LanguageLayer.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"
#include "runtime/trace/Trace.h"

namespace {

// Does not return null: a missing or differently typed child is traced and replaced by an empty
// clip, so the callers can use the result unchecked.
std::shared_ptr<rt::Clip> child(const rt::Clip& mc, const char* name) {
  auto found = std::dynamic_pointer_cast<rt::Clip>(mc.getChildByName(name));
  if (!found) {
    rt::tracef("TournamentTypeGroup: the clip has no ", name, ": a stand-in button is used");
    found = std::make_shared<rt::Clip>();
  }
  return found;
}

}  // namespace

TournamentTypeGroup::TournamentTypeGroup() : m_mc(rt::ClipLibrary::instance().make("QX_Btn_Tournament_Type")) {
  addChild(m_mc);
  LanguageLayer::fnShowDeep(*m_mc);
  m_mcBronze = child(*m_mc, "btn_bronze");
  m_mcSilver = child(*m_mc, "btn_silver");
  m_mcGold = child(*m_mc, "btn_gold");
  m_mcBronze->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &TournamentTypeGroup::fnClickBronze));
  m_mcSilver->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &TournamentTypeGroup::fnClickSilver));
  m_mcGold->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &TournamentTypeGroup::fnClickGold));
  fnSelectTypeByCache();
}

void TournamentTypeGroup::fnSelectTypeByCache() {
  const int nMode = GameConfig::stage_mode;
  // Bronze is also lit for a mode that is none of the three types. A tap on it then still selects,
  // because fnSelect compares with stage_mode and not with the lit button.
  m_mcBronze->gotoAndStop(nMode != EnumTournamentType::SILVER && nMode != EnumTournamentType::GOLD ? 3 : 1);
  m_mcSilver->gotoAndStop(nMode == EnumTournamentType::SILVER ? 3 : 1);
  m_mcGold->gotoAndStop(nMode == EnumTournamentType::GOLD ? 3 : 1);
}

void TournamentTypeGroup::fnAfeterGetServerData() { fnSetLive(true); }

void TournamentTypeGroup::fnClickBronze(rt::Event&) { fnSelect(EnumTournamentType::BRONZE); }
void TournamentTypeGroup::fnClickSilver(rt::Event&) { fnSelect(EnumTournamentType::SILVER); }
void TournamentTypeGroup::fnClickGold(rt::Event&) { fnSelect(EnumTournamentType::GOLD); }

void TournamentTypeGroup::fnSelect(int nMode) {
  if (!fnIsLive() || GameConfig::stage_mode == nMode) return;
  m_mcBronze->gotoAndStop(nMode == EnumTournamentType::BRONZE ? 3 : 1);
  m_mcSilver->gotoAndStop(nMode == EnumTournamentType::SILVER ? 3 : 1);
  m_mcGold->gotoAndStop(nMode == EnumTournamentType::GOLD ? 3 : 1);
  // Blocked before the event goes out, so a listener that calls fnAfeterGetServerData at once is
  // not overruled afterwards.
  fnSetLive(false);
  GameConfig::stage_mode = nMode;
  QXEvent e(QXEvent::QX_EVENT, QXEvent::QX_TOURNAMENT_TYPE_SELECT);
  dispatchEvent(e);
}

void TournamentTypeGroup::fnSetLive(bool bLive) {
  // Both flags change together, as fnIsLive reads only the first.
  m_mc->setMouseEnabled(bLive);
  m_mc->setMouseChildren(bLive);
}
