/*
 * Plays short effects, compiled in or from files, and reports the end of those started audible.
 * Effects may overlap, but m_nChannel and m_sound describe only the latest one, and pause, stop
 * and volume act on that one alone. Requests arrive as SOUND_PLAY_EVENT notices or through
 * fnSelectSound, which loads by a posted task; both end in fnPlay.
 */
#include "handler/KVRSoundHandler.h"

#include <string>
#include <variant>

#include "Enum/EnumLocalSave.h"
#include "event/KVRSoundEvent.h"
#include "handler/MuteSetting.h"
#include "runtime/audio/EmbeddedSounds.h"
#include "runtime/trace/Trace.h"

KVRSoundHandler& KVRSoundHandler::fnGetInstance() {
  static KVRSoundHandler instance{Token{}};
  return instance;
}

KVRSoundHandler::KVRSoundHandler(Token) : m_bMuted(MuteSetting::fnRead(EnumLocalSave::SOUND_MUTE)) {}

// Earlier effects are not stopped: each plays to its own end, and its end is followed on its own.
void KVRSoundHandler::fnPlay(const Sound& sound, double nFrom, int nLoops) {
  rt::Audio& audio = rt::Audio::instance();
  // Fixed at the start: an effect begun while muted gives no finished notice, even if sound is
  // turned on before it ends.
  const bool bAudible = !m_bMuted;
  const double nLevel = bAudible ? m_nVolumeLevel : 0;
  m_sound = sound;
  m_nChannel = m_sound.bFile ? audio.playFile(m_sound.strName, nFrom, nLevel, nLoops)
                             : audio.playEffect(m_sound.strName, nFrom, nLevel, nLoops);
  m_bSounding = m_nChannel != 0;
  m_bInterrupted = false;
  if (m_nChannel == 0) return;
  // Copied for the handler, because m_nChannel moves on when another effect starts.
  const rt::ChannelId nChannel = m_nChannel;
  // The channel number in the name keeps the handlers of overlapping effects apart.
  audio.listenForEnd(nChannel, rt::Handler<>(this, "end " + std::to_string(nChannel),
                                             [this, nChannel, bAudible] { fnOnSoundComplete(nChannel, bAudible); }));
}

void KVRSoundHandler::fnOnSoundComplete(rt::ChannelId nChannel, bool bAudible) {
  // If channel 3 ends while channel 4 is the latest, the state of 4 stays untouched, yet the end
  // of 3 is still reported when it was audible.
  if (nChannel == m_nChannel) {
    m_bSounding = false;
    m_sound = {};
  }
  if (!bAudible) return;
  KVRSoundEvent finished(KVRSoundEvent::SOUND_EVENT, KVRSoundEvent::SOUND_PLAY_FINISHED_EVENT);
  dispatchEvent(finished);
}

void KVRSoundHandler::fnPauseSound() {
  m_bInterrupted = false;
  if (m_nChannel == 0 || !m_bSounding) return;
  rt::Audio& audio = rt::Audio::instance();
  // Read before the stop, while the channel still plays.
  m_nPosition = audio.position(m_nChannel);
  audio.stop(m_nChannel);
  m_bSounding = false;
  m_bInterrupted = true;
}

// The rest of the interrupted effect is played once (a loop count of 1, where a fresh effect
// passes 0; the platform plays both once).
void KVRSoundHandler::fnResume() {
  const bool bInterrupted = m_bInterrupted;
  // Cleared whatever follows, so one pause yields at most one resume; a resume while muted gives
  // up the rest of the effect.
  m_bInterrupted = false;
  if (!bInterrupted || m_nChannel == 0 || m_sound.strName.empty() || m_bMuted) return;
  const Sound sound = m_sound;
  fnPlay(sound, m_nPosition, 1);
}

void KVRSoundHandler::fnStopSound() {
  m_bSounding = false;
  m_bInterrupted = false;
  if (m_nChannel != 0) rt::Audio::instance().stop(m_nChannel);
}

void KVRSoundHandler::fnSelectSound(const std::string& strPath) {
  fnStopSound();
  rt::Scheduler& scheduler = rt::Scheduler::instance();
  // A newer selection replaces one still waiting to load.
  scheduler.cancel(m_nLoadTask);
  // The path is captured by value, since the task runs after the caller's string may be gone.
  m_nLoadTask = scheduler.post(*this, [this, strPath] { fnOnLoadComplete(strPath); });
}

void KVRSoundHandler::fnOnLoadComplete(const std::string& strPath) {
  m_nLoadTask = 0;
  fnPlay({strPath, true});
  if (m_nChannel == 0) rt::tracef("sound IO error: ", strPath);
}

void KVRSoundHandler::fnOnSoundPlay(rt::Event& event) {
  const auto* notice = dynamic_cast<const KyBasicEvent*>(&event);
  if (!notice || notice->detail() != KVRSoundEvent::SOUND_PLAY_EVENT) return;
  // A missing argument or one of another type gives null here and is traced below instead of
  // played.
  const auto* strSound = std::get_if<std::string>(&notice->m_eventArgs);
  if (!strSound || !rt::EmbeddedSounds::find(*strSound)) {
    rt::trace("sound: SOUND_PLAY_EVENT without a compiled-in effect to play");
    return;
  }
  fnPlay({*strSound});
}

void KVRSoundHandler::m_bMute(bool bMute) {
  // Held in memory only: the constructor reads SOUND_MUTE, and this setter does not write it.
  m_bMuted = bMute;
  fnVolumeChange();
}

void KVRSoundHandler::m_nVolume(double nVolume) {
  m_nVolumeLevel = nVolume;
  fnVolumeChange();
}

void KVRSoundHandler::fnVolumeChange() {
  // Earlier effects that still sound keep the level they have.
  if (m_nChannel != 0) rt::Audio::instance().setVolume(m_nChannel, m_bMuted ? 0 : m_nVolumeLevel);
}

void KVRSoundHandler::fnDestory() {
  // Registrations are revoked before the channel is stopped, so its end cannot call back into the
  // state being cleared.
  revokeRegistrations();
  rt::Scheduler::instance().cancel(m_nLoadTask);
  m_nLoadTask = 0;
  if (m_nChannel != 0) rt::Audio::instance().stop(m_nChannel);
  m_nChannel = 0;
  m_sound = {};
  m_bSounding = false;
  m_bInterrupted = false;
}
