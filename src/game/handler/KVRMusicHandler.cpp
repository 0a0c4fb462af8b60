/*
 * Drives a single music channel from loading to teardown. fnSelectMusic posts a load, whose
 * completion calls fnPlay, and the end of the track calls fnPlay again to loop it. The channel id,
 * the paused flag and the start position are shared by these steps, so pause and resume work by
 * saving a position and starting a new channel there. Volume changes pass through fnApplyVolume,
 * which keeps the audible level apart from the mute.
 */
#include "handler/KVRMusicHandler.h"

#include "Enum/EnumLocalSave.h"
#include "handler/MuteSetting.h"
#include "runtime/trace/Trace.h"
#include "runtime/tween/Tween.h"

KVRMusicHandler& KVRMusicHandler::fnGetInstance() {
  static KVRMusicHandler instance{Token{}};
  return instance;
}

KVRMusicHandler::KVRMusicHandler(Token) : m_bMuted(MuteSetting::fnRead(EnumLocalSave::MUSIC_MUTE)) {}

void KVRMusicHandler::fnInit(const std::string& strName, double nDefaultVolume) {
  m_strPath = strName;
  m_nDefaultVolume = nDefaultVolume;
}

void KVRMusicHandler::fnSelectMusic(const std::string& strName, double nDefaultVolume, double nFadeInTime) {
  fnStopMusic();
  fnInit(strName, nDefaultVolume);
  m_nFadeInTime = nFadeInTime;
  rt::Audio::instance().unloadMusic();
  m_bLoaded = false;
  m_nPosition = 0;
  rt::Scheduler& scheduler = rt::Scheduler::instance();
  // Drops a load still waiting, so two quick selections start only the later track.
  scheduler.cancel(m_nLoadTask);
  m_nLoadTask = scheduler.post(*this, [this] { fnOnLoadComplete(); });
}

void KVRMusicHandler::fnOnLoadComplete() {
  m_nLoadTask = 0;
  if (!rt::Audio::instance().loadMusic(m_strPath)) {
    rt::tracef("sound IO error: ", m_strPath);
    return;
  }
  m_bLoaded = true;
  m_nPosition = 0;
  fnPlay();
  // The fade needs a current channel, so it comes after fnPlay; it drops the level to 0 and raises
  // it from there.
  if (m_nFadeInTime != 0) fnFadeIn(m_nFadeInTime);
}

void KVRMusicHandler::fnPlay() {
  rt::Audio& audio = rt::Audio::instance();
  // A channel left by a pause or by the track's end is dropped first, which keeps to one current
  // channel.
  if (m_nChannel != 0) {
    audio.stop(m_nChannel);
    m_nChannel = 0;
  }
  m_bPaused = false;
  if (!m_bLoaded) return;
  // A muted track is started too, at level 0, so that unmuting can make it heard midway.
  m_nChannel = audio.playMusic(m_nPosition, m_bMuted ? 0 : m_nVolume());
  if (m_nChannel == 0) {
    rt::tracef("sound: cannot start ", m_strPath);
    m_bIsPlaying = false;
    return;
  }
  m_nChannelLevel = m_nVolume();
  audio.listenForEnd(m_nChannel, rt::Handler<>(this, &KVRMusicHandler::fnOnMusicEnd));
  m_bIsPlaying = true;
}

void KVRMusicHandler::fnOnMusicEnd() {
  m_bIsPlaying = false;
  // A track resumed midway loops from its beginning, not from the paused position.
  m_nPosition = 0;
  fnPlay();
}

void KVRMusicHandler::fnStopMusic() {
  m_bPaused = false;
  if (m_nChannel == 0) return;
  rt::Audio::instance().stop(m_nChannel);
  m_nChannel = 0;
  m_bIsPlaying = false;
}

void KVRMusicHandler::fnPauseMusic() {
  if (m_nChannel == 0) return;
  rt::Audio& audio = rt::Audio::instance();
  // A second pause keeps the position saved by the first, since the channel has already been
  // stopped.
  if (!m_bPaused) m_nPosition = audio.position(m_nChannel);
  audio.stop(m_nChannel);
  m_bPaused = true;
  m_bIsPlaying = false;
}

// Only a pause is undone here: a track stopped on purpose (fnStopMusic, the end of a fade-out) stays
// stopped until a screen starts the music again.
void KVRMusicHandler::fnResume() {
  if (!m_bPaused) return;
  fnPlay();
}

void KVRMusicHandler::fnFadeOut(double nTime) {
  // While muted no fade starts, and so the stop at its end does not happen either.
  if (m_nChannel == 0 || m_bMuted) return;
  fnFade(nTime, 0, true);
}

void KVRMusicHandler::fnFadeIn(double nTime) {
  if (m_nChannel == 0 || m_bMuted) return;
  rt::trace("fade in ");
  fnApplyVolume(0);
  fnFade(nTime, m_nVolume(), false);
}

// One volume value animated with "easeInOutQuad" and applied at every step to whichever channel is
// current then. A later fade takes the value over from an earlier one.
void KVRMusicHandler::fnFade(double nTime, double nTo, bool bStopAtEnd) {
  // Starts from the level last applied, so a fade-out that cuts into a fade-in at 0.3 goes down
  // from 0.3.
  rt::TweenProperty volume{"volume", [this] { return m_nChannelLevel; },
                           [this, bStopAtEnd](double v) {
                             if (bStopAtEnd) rt::tracef("strans:", v);
                             fnApplyVolume(v);
                           },
                           nTo};
  rt::Handler<> onEnd;
  // Only a fade-out stops the channel at its end; a fade-in leaves it playing.
  if (bStopAtEnd) onEnd = rt::Handler<>(this, &KVRMusicHandler::fnStopMusic);
  rt::Tween::to(rt::TweenTarget::of(*this), nTime, {volume}, "easeInOutQuad", onEnd);
}

// The channel plays at nLevel when audible and stays silent while muted, fades included.
void KVRMusicHandler::fnApplyVolume(double nLevel) {
  m_nChannelLevel = nLevel;
  if (m_nChannel != 0) rt::Audio::instance().setVolume(m_nChannel, m_bMuted ? 0 : nLevel);
}

void KVRMusicHandler::m_bMute(bool bMute) {
  m_bMuted = bMute;
  MuteSetting::fnSave(EnumLocalSave::MUSIC_MUTE, bMute);
  // With base volume 0.5 and default volume 0.8, unmuting sets the channel to 0.4.
  fnApplyVolume(m_nVolume());
}

void KVRMusicHandler::m_nVolume(double nVolume) {
  m_nBaseVolume = nVolume;
  fnApplyVolume(m_nVolume());
}

void KVRMusicHandler::fnDestory() {
  rt::Scheduler::instance().cancel(m_nLoadTask);
  m_nLoadTask = 0;
  rt::Tween::killTweensOf(this);
  rt::Audio& audio = rt::Audio::instance();
  if (m_nChannel != 0) {
    // The listener goes before the stop, so that stopping cannot lead to fnOnMusicEnd and start
    // the track again.
    audio.stopListeningForEnd(m_nChannel);
    audio.stop(m_nChannel);
    m_nChannel = 0;
  }
  m_bPaused = false;
  m_bIsPlaying = false;
  m_nPosition = 0;
}
