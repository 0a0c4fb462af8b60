#pragma once
// The rating prompt. Its owner asks for it after every stage pass; it shows while "APP_RATE" is
// false and the stage records of Easy, Normal, Hard, Expert and Master add up to exactly 16 or 26.
// Yes opens this app's store page and stores "APP_RATE" true, so it never shows again; wait only
// hides it. Its drawing covers the screen, so the screen under it takes no tap while it shows.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class RatePanel : public rt::Container, public rt::Owner {
 public:
  RatePanel();

  // The first call after installation (no "APP_RATE" stored) only stores false. Afterwards it shows
  // the prompt at the two sums until yes has been pressed.
  void fnShowPanel();

  static constexpr int kFirstSum = 16;
  static constexpr int kSecondSum = 26;

 private:
  void fnYesClick(rt::Event& e);
  void fnWaitClick(rt::Event& e);
  // Hides the prompt; both buttons stop listening.
  void fnHide();

  std::shared_ptr<rt::Clip> m_mc;
  std::shared_ptr<rt::Clip> m_btnWait;
  std::shared_ptr<rt::Clip> m_btnYes;
};
