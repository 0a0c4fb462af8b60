#pragma once
// The offer that sells a locked mode for its fixed coin price, over a backdrop that takes every tap
// below it. Yes pays the price when the coin total covers it, stores the mode's unlock key and raises
// "QX_UNLOCK_EVENT"; too few coins raise "QX_UNLOCK_FAIL_EVENT" and change nothing; no closes it.
// Both events are "QX_EVENT"s on the panel, not bubbling. Hidden when made; its owner sets its x to
// 360 plus the centring offset.
#include <memory>

#include "item/NumberFontText.h"
#include "runtime/analytics/AnalyticsTracker.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class UnlockPanel : public rt::Container, public rt::Owner {
 public:
  UnlockPanel();

  // Shows the offer of mode nMode (6 to 11: its caption and price; any other mode no caption and
  // the price text as it was).
  void fnShowPanel(int nMode);

  // The mode on offer, 0 until the first offer.
  int m_nMode = 0;

  // Where the panel clip stands below the panel's origin.
  static constexpr double kPanelY = 400;

 private:
  void fnYesClick(rt::Event& e);
  void fnNoClick(rt::Event& e);

  std::shared_ptr<rt::Clip> m_mcMask;
  std::shared_ptr<rt::Clip> m_mc;
  NumberFontText m_txtPrice;
  // Present where the analytics client is supported.
  std::shared_ptr<rt::AnalyticsTracker> m_tracker;
};
