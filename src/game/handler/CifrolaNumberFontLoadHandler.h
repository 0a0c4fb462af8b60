#pragma once
// Loads the number font file, registers it as "Arial_Hebrew_Scholar" and tells the waiting widgets.
#include <memory>
#include <string>

#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"
#include "runtime/store/ResourceRoot.h"
#include "runtime/text/Font.h"
#include "runtime/time/Scheduler.h"

class CifrolaNumberFontLoadHandler : public rt::EventDispatcher, public rt::Owner {
  struct Token {
    explicit Token() = default;
  };

 public:
  static CifrolaNumberFontLoadHandler& fnGetInstance();
  explicit CifrolaNumberFontLoadHandler(Token) {}

  // With the font registered: traces, raises the completion notice on this loader and returns.
  // Otherwise starts a load unless one is in flight; its outcome arrives later through the scheduler.
  void fnLoadFont();

  // The registered number font once a load has succeeded; null before.
  std::shared_ptr<const rt::Font> embeddedFont;

  // The number-font file (a setting) and the family it is registered under.
  std::string m_strFontPath = rt::resourcePath("resource/fonts/CifrolaNumberFont.ttf").string();
  static constexpr const char* FONT_NAME = "Arial_Hebrew_Scholar";

 private:
  void fnOnLoaded();
  void fnDispatchComplete();

  rt::TaskId m_nLoadTask = 0;  // the load in flight, if any
};
