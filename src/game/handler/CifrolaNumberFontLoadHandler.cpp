/*
 * Loads the number font once and answers each successful request with a completion event on this
 * handler. A request either finds embeddedFont set and is answered at once, or posts a task that
 * registers the file later.
 */
#include "handler/CifrolaNumberFontLoadHandler.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "event/QXEvent.h"
#include "runtime/text/FontRegistry.h"
#include "runtime/trace/Trace.h"

CifrolaNumberFontLoadHandler& CifrolaNumberFontLoadHandler::fnGetInstance() {
  static CifrolaNumberFontLoadHandler instance{Token{}};
  return instance;
}

void CifrolaNumberFontLoadHandler::fnLoadFont() {
  if (embeddedFont) {
    rt::trace("embeddedFont !=null");
    fnDispatchComplete();
    return;
  }
  // Requests made while a load is in flight are answered by that load's notice.
  rt::Scheduler& scheduler = rt::Scheduler::instance();
  if (scheduler.pending(m_nLoadTask)) return;
  m_nLoadTask = scheduler.post(*this, [this] { fnOnLoaded(); });
}

void CifrolaNumberFontLoadHandler::fnOnLoaded() {
  // Cleared before the outcome is known, so a later fnLoadFont can try again after a failure.
  m_nLoadTask = 0;
  // Opened only to test that the file can be read; a failure raises no completion event.
  if (!std::ifstream(m_strFontPath, std::ios::binary)) {
    rt::tracef("CifrolaNumberFont: cannot read ", m_strFontPath, ": ", std::strerror(errno));
    return;
  }
  rt::trace("get CifrolaNumberFont");
  auto font = rt::FontRegistry::instance().registerFile(FONT_NAME, m_strFontPath);
  if (!font) {
    rt::trace("error : getDefinitionByName null");
    return;
  }
  // Set before the notice, so listeners find the font when they are called.
  embeddedFont = std::move(font);
  fnDispatchComplete();
}

void CifrolaNumberFontLoadHandler::fnDispatchComplete() {
  QXEvent event(QXEvent::QX_EVENT, QXEvent::QX_NUMBER_FONT_LOAD_COMPLETE_EVENT);
  dispatchEvent(event);
}
