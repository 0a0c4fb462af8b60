#pragma once
// Plays the one background track, looped without end: started by screens, faded out when a stage is
// passed, paused and resumed with the app, muted by the stored music toggle.
#include <string>

#include "runtime/audio/Audio.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Scheduler.h"

class KVRMusicHandler : public rt::Owner {
  struct Token {
    explicit Token() = default;
  };

 public:
  // The first call reads MUSIC_MUTE (saving false when it was never saved).
  static KVRMusicHandler& fnGetInstance();
  explicit KVRMusicHandler(Token);

  // Stops what plays, forgets the loaded track and the position, and loads strName; once loaded it
  // plays from the start (then fades in over nFadeInTime seconds when that is not 0).
  void fnSelectMusic(const std::string& strName, double nDefaultVolume = 1, double nFadeInTime = 0);
  // Remembers the track and its default volume without loading it.
  void fnInit(const std::string& strName, double nDefaultVolume = 1);
  // Stops and drops the channel; the position and the loaded track stay.
  void fnStopMusic();
  // Remembers the position and stops the channel, which stays the current one.
  void fnPauseMusic();
  // Plays a paused track again from where the pause left it; anything else stays as it is.
  void fnResume();
  // Fades the playing, audible music to silence over nTime seconds, then stops it.
  void fnFadeOut(double nTime = 3);

  bool m_bMute() const { return m_bMuted; }
  // Stores MUSIC_MUTE and applies at once: a muted track runs on silently.
  void m_bMute(bool bMute);
  // The effective volume: the base volume times the track's default volume.
  double m_nVolume() const { return m_nBaseVolume * m_nDefaultVolume; }
  // Sets the base volume and applies it at once.
  void m_nVolume(double nVolume);

  // Teardown at quit: no load, no channel, no end listener, position 0.
  void fnDestory();

  // True while a channel plays (muted or not); screens read it to decide whether to start the music.
  bool m_bIsPlaying = false;

 private:
  void fnPlay();
  void fnOnLoadComplete();
  void fnOnMusicEnd();
  void fnFadeIn(double nTime = 3);
  void fnFade(double nTime, double nTo, bool bStopAtEnd);
  void fnApplyVolume(double nLevel);

  std::string m_strPath;
  double m_nDefaultVolume = 1;
  double m_nBaseVolume = 1;
  double m_nFadeInTime = 0;
  bool m_bMuted = false;
  bool m_bLoaded = false;
  bool m_bPaused = false;         // the current channel was stopped by a pause
  rt::TaskId m_nLoadTask = 0;     // the load in flight, if any
  rt::ChannelId m_nChannel = 0;   // the current channel, 0 when none
  double m_nChannelLevel = 0;     // the level of the current channel when audible
  double m_nPosition = 0;         // ms where the next play starts
};
