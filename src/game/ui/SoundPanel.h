#pragma once
// The pair of mute toggles, music at x 0 and effects at x 80: each shows its on clip while that
// sound is audible and its off clip while muted. Built, it re-applies both stored states to the
// handlers; a tap flips one, plays the click and stores the new state.
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/Container.h"
#include "runtime/event/Event.h"
#include "runtime/event/Owner.h"

class SoundPanel : public rt::Container, public rt::Owner {
 public:
  SoundPanel();

 private:
  // One toggle: its two clips, the stored key, and the handler it mutes.
  struct Toggle {
    std::shared_ptr<rt::Clip> m_mcOn;
    std::shared_ptr<rt::Clip> m_mcOff;
    const char* m_strKey;
    void (*fnApply)(bool bMute);
  };

  void fnSetToggle(Toggle& toggle, bool bMute);
  void fnOnClick(rt::Event& e);

  Toggle m_coMusic;
  Toggle m_coSound;
};
