/*
 * Drives two mute toggles through one shared path. The constructor builds each toggle with its
 * clips, storage key and handler function, and fnSetToggle then brings clips and handler to the
 * stored state. A click on any of the four clips reaches fnOnClick, which finds the toggle it
 * belongs to, applies the new state and saves it.
 */
#include "ui/SoundPanel.h"

#include "Enum/EnumLocalSave.h"
#include "base/KyDisableTextField.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "handler/MuteSetting.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/input/PointerEvent.h"

SoundPanel::SoundPanel() {
  rt::ClipLibrary& clips = rt::ClipLibrary::instance();
  // The lambda captures nothing, so it converts to the plain function pointer that Toggle holds.
  m_coMusic = Toggle{clips.make("QX_Btn_Music_On"), clips.make("QX_Btn_Music_Off"), EnumLocalSave::MUSIC_MUTE,
                     [](bool bMute) { KVRMusicHandler::fnGetInstance().m_bMute(bMute); }};
  m_coSound = Toggle{clips.make("QX_Btn_Sound_On"), clips.make("QX_Btn_Sound_Off"), EnumLocalSave::SOUND_MUTE,
                     [](bool bMute) { KVRSoundHandler::fnGetInstance().m_bMute(bMute); }};
  double x = 0;
  for (Toggle* toggle : {&m_coMusic, &m_coSound}) {
    // Both clips of a toggle share one place, as only one of them is visible at a time.
    for (const auto& mc : {toggle->m_mcOn, toggle->m_mcOff}) {
      mc->setX(x);
      mc->setY(0);
      addChild(mc);
      KyDisableTextField::fnSetButtonAndDisableAllTextField(mc);
      mc->addEventListener(rt::PointerEvent::kClick, rt::Handler<rt::Event&>(this, &SoundPanel::fnOnClick));
    }
    x += 80;
  }
  fnSetToggle(m_coMusic, MuteSetting::fnRead(EnumLocalSave::MUSIC_MUTE));
  fnSetToggle(m_coSound, MuteSetting::fnRead(EnumLocalSave::SOUND_MUTE));
}

void SoundPanel::fnSetToggle(Toggle& toggle, bool bMute) {
  toggle.m_mcOn->setVisible(!bMute);
  toggle.m_mcOff->setVisible(bMute);
  toggle.fnApply(bMute);
}

// Muting comes before the click, so the tap that mutes the effects is silent and the one that
// unmutes them is heard.
void SoundPanel::fnOnClick(rt::Event& e) {
  for (Toggle* toggle : {&m_coMusic, &m_coSound}) {
    // The on clip shows only while the sound is audible, so a tap on it means mute and a tap on
    // the off clip means unmute.
    const bool bOnTapped = e.currentTarget() == toggle->m_mcOn.get();
    if (!bOnTapped && e.currentTarget() != toggle->m_mcOff.get()) continue;
    const bool bMute = bOnTapped;
    fnSetToggle(*toggle, bMute);
    KVRSoundHandler::fnGetInstance().fnEmbeddedSoundButton();
    MuteSetting::fnSave(toggle->m_strKey, bMute);
    return;
  }
}
