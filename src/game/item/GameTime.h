#pragma once
// The stage clock: counts the seconds spent on the current stage, one tick every 1000 ms, shows them
// in the minutes-and-seconds form in the number font on its drawn face `QX_GAME_Time`, and stores
// them under "time_<mode>_<stage>" at every tick, so a stage left and opened again counts on. The
// pass panel holds one that never ticks and only shows the stored time.
#include <memory>
#include <string>

#include "item/NumberFontText.h"
#include "lib/PlayTimer.h"
#include "runtime/analytics/AnalyticsTracker.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Owner.h"
#include "runtime/store/KeyValueStore.h"

class GameTime : public rt::Container, public rt::Owner {
 public:
  // Reads the current record (GameConfig::stage_quiz) for its key, then shows the stored time.
  GameTime();

  // Shows the stored time and counts on from it; an absent key is stored as "00:00" first.
  void fnGetSaveTime();
  // Ticking on. Starting or resuming a running clock changes nothing.
  void fnTimeStart();
  // Ticking off; the part of a second that had run is dropped.
  void fnTimePause();
  // Ticking on again (also when never started), unless the stage has been passed.
  void fnTimeResume();
  // Held (the how-to-play panel is open), the clock stands still whether started or not, and
  // starting or resuming it does not make it tick; let go, a started clock goes on from its figure.
  void fnTimeHold(bool bHeld);
  // The stage is passed: reports the time to analytics, stops for good, and stores "00:00" for the
  // next attempt. The shown time stays.
  void fnGamePass();
  // Ticking off (the screen is left).
  void fnDestory();

  const std::shared_ptr<rt::TextField>& fnTimeText() const { return m_txtTime.field(); }

 private:
  void fnTimerTickHandler();
  // Shows (and with `bStore` stores) the time of m_nTime.
  void fnShowTime(bool bStore, rt::KeyValueStore::Sync sync = rt::KeyValueStore::Sync::Soon);
  void fnSave(const std::string& strTime, rt::KeyValueStore::Sync sync = rt::KeyValueStore::Sync::Soon) const;

  std::shared_ptr<rt::Clip> m_mcTime;
  NumberFontText m_txtTime;
  std::string m_strKey;  // empty without a current record: nothing is stored then
  int m_nMode = 0;
  int m_nTime = 0;
  bool m_bPass = false;
  PlayTimer m_timer{1000, rt::Handler<>(this, &GameTime::fnTimerTickHandler)};
  std::shared_ptr<rt::AnalyticsTracker> tracker;
};
