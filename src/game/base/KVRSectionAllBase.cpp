/*
 * Hosts one section at a time and switches between them on request. Game events from the section,
 * the status controller and the debug bar all reach fnGameEventHandler, which passes a switch to
 * fnGoTo; that ends the old section through fnExit, records the new name and has fnSelectSection
 * bring in the next. Activation, deactivation and resizing are handed to the current section, and
 * are skipped while there is none.
 */
#include "base/KVRSectionAllBase.h"

#include <variant>

#include "GameConfig.h"
#include "base/KVRModeCheck.h"
#include "event/KVRGameEvent.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "handler/KVRVoiceHandler.h"
#include "runtime/analytics/Analytics.h"
#include "runtime/display/Shape.h"
#include "runtime/event/DeferredRelease.h"
#include "runtime/trace/Trace.h"

KVRSectionAllBase::KVRSectionAllBase()
    : m_sectionGp(std::make_shared<rt::Container>()),
      m_statusController(std::make_shared<KVRSectionStatusController>()) {
  auto backdrop = std::make_shared<rt::Shape>();
  backdrop->add(rt::DrawCommand::rect({0, 0, kBackdropWidth, kBackdropHeight}).filled(rt::Paint{0x000000}));
  addChild(backdrop);
  m_statusController->addEventListener(KVRGameEvent::GAME_EVENT, fnListener());
  if (KVRModeCheck::isDebugBuild()) {
    // Made in debug builds only, so the pointer is null in a release build and has to be tested
    // before use.
    m_coController = std::make_shared<KVRVirtualControllerBar>();
    m_coController->addEventListener(KVRGameEvent::GAME_EVENT, fnListener());
  }
  // Added after the backdrop, so sections are drawn over the black.
  addChild(m_sectionGp);
}

KVRSectionAllBase::~KVRSectionAllBase() {
  // The bus keys end with the host even when no switch ever happened.
  if (m_statusController) m_statusController->fnDestory();
}

void KVRSectionAllBase::fnResize() {
  if (m_section) m_section->fnResize();
}

void KVRSectionAllBase::fnActiveApplication() {
  KVRSoundHandler::fnGetInstance().fnResume();
  KVRMusicHandler::fnGetInstance().fnResume();
  KVRVoiceHandler::fnGetInstance().fnResume();
  if (m_section) m_section->fnActiveApplication();
}

void KVRSectionAllBase::fnDeactiveApplication() {
  KVRSoundHandler::fnGetInstance().fnPauseSound();
  KVRMusicHandler::fnGetInstance().fnPauseMusic();
  KVRVoiceHandler::fnGetInstance().fnPauseVoice();
  if (m_section) m_section->fnDeactiveApplication();
}

void KVRSectionAllBase::fnGameEventHandler(rt::Event& event) {
  auto* game = dynamic_cast<KVRGameEvent*>(&event);
  if (!game) return;
  const std::string& detail = game->detail();
  if (detail == KVRGameEvent::GAME_NEXT_SECTION_EVENT) {
    // Without an argument the switch goes to the name already held in m_strNextSection.
    if (game->hasEventArgs()) {
      const auto* name = std::get_if<std::string>(&game->m_eventArgs);
      if (!name) {
        rt::trace("section host: a next request's argument is not a section name; the section stays");
        return;
      }
      // Tested before the name is stored, so that an unknown one cannot replace the held target.
      if (!fnCanSelect(*name)) {
        rt::tracef("section host: no section \"", *name, "\"; the section stays");
        return;
      }
      m_strNextSection = *name;
    }
    fnNextSection();
    // A new section has not seen the last size report, so it is fitted right after the switch.
    fnResize();
  } else if (detail == KVRGameEvent::GAME_PREVIOUS_SECTION_EVENT) {
    fnPreviousSection();
    fnResize();
  } else if (detail == KVRGameEvent::GAME_EXIT_EVENT) {
    fnExit();
  } else if (detail == KVRGameEvent::GAME_SHAKE_STAGE_EVENT) {
    fnShakeStage();
  } else if (detail == KVRGameEvent::GAME_ADD_TO_STAGE_EVENT) {
    // Drops the lowest child only while another remains, so the group is never emptied here.
    if (m_sectionGp->numChildren() > 1) m_sectionGp->removeChildAt(0);
  }
  // Retry, replay, pause, resume, skip and any other detail: nothing.
}

void KVRSectionAllBase::fnNextSection() { fnGoTo(m_strNextSection); }

void KVRSectionAllBase::fnPreviousSection() { fnGoTo(m_strPreviousSection); }

// The test comes before fnExit, because a refusal after it would leave the host with no section.
// It also covers the previous-section path, where the name has not been tested yet.
void KVRSectionAllBase::fnGoTo(const std::string& strName) {
  if (!fnCanSelect(strName)) {
    rt::tracef("section host: no section \"", strName, "\"; the section stays");
    return;
  }
  fnExit();
  // Set before the selection, since fnShowSection reports this name as the screen view.
  m_strCurrentSection = strName;
  fnSelectSection();
}

// The base accepts no name, so no switch happens until a derived host overrides this.
bool KVRSectionAllBase::fnCanSelect(const std::string&) const { return false; }

void KVRSectionAllBase::fnExit() {
  // Runs on the first exit only: both pointers are null afterwards, and later exits go straight to
  // the section.
  if (m_statusController) {
    m_statusController->fnDestory();
    m_statusController->removeEventListener(KVRGameEvent::GAME_EVENT, fnListener());
    m_statusController.reset();
    if (m_coController) m_coController->removeEventListener(KVRGameEvent::GAME_EVENT, fnListener());
    m_coController.reset();
  }
  if (m_section) {
    m_section->fnExit();
    m_section->removeEventListener(KVRGameEvent::GAME_EVENT, fnListener());
    // The section may be the one whose event is being dispatched: it goes once that has unwound.
    rt::releaseLater(m_section);
    m_section.reset();
  }
  m_sectionGp->removeChildren();
}

void KVRSectionAllBase::fnShakeStage() {
  if (m_section) m_shake.fnShake(m_section);
}

void KVRSectionAllBase::fnShowSection(const std::shared_ptr<KVRSectionBase>& section) {
  m_section = section;
  // Listening starts before the section joins the display tree, so an event it raises while being
  // added is already heard.
  m_section->addEventListener(KVRGameEvent::GAME_EVENT, fnListener());
  m_sectionGp->addChild(m_section);
  // No tracker means no screen view is sent; the section is shown either way.
  if (auto tracker = rt::Analytics::current().getTracker(GameConfig::ANALYTICS_TRACKING_ID))
    tracker->trackScreenView(m_strCurrentSection);
}
