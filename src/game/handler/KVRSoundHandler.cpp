#include "handler/KVRSoundHandler.h"

#include <string>

#include "Enum/EnumLocalSave.h"
#include "event/KVRSoundEvent.h"
#include "handler/MuteSetting.h"

KVRSoundHandler& KVRSoundHandler::fnGetInstance() {
  static KVRSoundHandler instance{Token{}};
  return instance;
}

KVRSoundHandler::KVRSoundHandler(Token) : m_bMuted(MuteSetting::fnRead(EnumLocalSave::SOUND_MUTE)) {}

// Earlier effects are not stopped: each plays to its own end, and its end is followed on its own.
void KVRSoundHandler::fnPlay(const char* strSound, double nFrom, int nLoops) {
  rt::Audio& audio = rt::Audio::instance();
  const bool bAudible = !m_bMuted;
  m_strSound = strSound;
  m_nChannel = audio.playEffect(strSound, nFrom, bAudible ? m_nVolumeLevel : 0, nLoops);
  m_bSounding = m_nChannel != 0;
  m_bInterrupted = false;
  if (m_nChannel == 0) return;
  const rt::ChannelId nChannel = m_nChannel;
  audio.listenForEnd(nChannel, rt::Handler<>(this, "end " + std::to_string(nChannel),
                                             [this, nChannel, bAudible] { fnOnSoundComplete(nChannel, bAudible); }));
}

void KVRSoundHandler::fnOnSoundComplete(rt::ChannelId nChannel, bool bAudible) {
  if (nChannel == m_nChannel) {
    m_bSounding = false;
    m_strSound.clear();
  }
  if (!bAudible) return;
  KVRSoundEvent finished(KVRSoundEvent::SOUND_EVENT, KVRSoundEvent::SOUND_PLAY_FINISHED_EVENT);
  dispatchEvent(finished);
}

void KVRSoundHandler::fnPauseSound() {
  m_bInterrupted = false;
  if (m_nChannel == 0 || !m_bSounding) return;
  rt::Audio& audio = rt::Audio::instance();
  m_nPosition = audio.position(m_nChannel);
  audio.stop(m_nChannel);
  m_bSounding = false;
  m_bInterrupted = true;
}

// The rest of the interrupted effect is played once (a loop count of 1, where a fresh effect
// passes 0; the platform plays both once).
void KVRSoundHandler::fnResume() {
  const bool bInterrupted = m_bInterrupted;
  m_bInterrupted = false;
  if (!bInterrupted || m_nChannel == 0 || m_strSound.empty() || m_bMuted) return;
  const std::string strSound = m_strSound;
  fnPlay(strSound.c_str(), m_nPosition, 1);
}

void KVRSoundHandler::m_bMute(bool bMute) {
  m_bMuted = bMute;
  fnVolumeChange();
}

void KVRSoundHandler::m_nVolume(double nVolume) {
  m_nVolumeLevel = nVolume;
  fnVolumeChange();
}

void KVRSoundHandler::fnVolumeChange() {
  if (m_nChannel != 0) rt::Audio::instance().setVolume(m_nChannel, m_bMuted ? 0 : m_nVolumeLevel);
}

void KVRSoundHandler::fnDestory() {
  revokeRegistrations();
  if (m_nChannel != 0) rt::Audio::instance().stop(m_nChannel);
  m_nChannel = 0;
  m_strSound.clear();
  m_bSounding = false;
  m_bInterrupted = false;
}
