#pragma once
// Plays the nine compiled-in effects, and sound files by path. Effects overlap; the newest is
// followed so that it can be paused and resumed with the app, and every effect started audible
// raises a finished notice (KVRSoundEvent "SOUND_PLAY_FINISHED_EVENT" on the handler) when it ends.
#include <string>

#include "runtime/audio/Audio.h"
#include "runtime/event/Event.h"
#include "runtime/event/EventDispatcher.h"
#include "runtime/event/Owner.h"
#include "runtime/time/Scheduler.h"

class KVRSoundHandler : public rt::EventDispatcher, public rt::Owner {
  struct Token {
    explicit Token() = default;
  };

 public:
  // The first call reads SOUND_MUTE (saving false when it was never saved).
  static KVRSoundHandler& fnGetInstance();
  explicit KVRSoundHandler(Token);

  void fnEmbeddedSoundButton() { fnPlay({soundButton}); }
  void fnEmbeddedSoundNumber() { fnPlay({soundNumber}); }
  void fnEmbeddedSoundResult() { fnPlay({soundResult}); }
  void fnEmbeddedSoundCheer() { fnPlay({soundCheer}); }
  void fnEmbeddedSoundCoin() { fnPlay({soundCoin}); }
  void fnEmbeddedSoundWrong() { fnPlay({soundWrong}); }
  void fnEmbeddedSoundPage() { fnPlay({soundPage}); }
  void fnEmbeddedSoundBubble() { fnPlay({soundBubble}); }
  void fnEmbeddedSoundSkip() { fnPlay({soundSkip}); }

  // Stops the newest effect, then loads the sound file at strPath (a regular file only) and, once
  // loaded, plays it once as the newest effect with the mute state of that moment. A file that
  // cannot be read is traced ("sound IO error:") and plays nothing. A later call replaces a load
  // still in flight.
  void fnSelectSound(const std::string& strPath);
  // Stops the newest effect; it stays the newest channel, and the app's resume does not replay it.
  void fnStopSound();
  // A reaction for a KVRSoundEvent "SOUND_PLAY_EVENT" whose argument names a compiled-in effect:
  // plays that effect as the play operations do. Other notices are ignored; a missing or unknown
  // sound is traced. Register it as rt::Handler<rt::Event&>(&handler, &KVRSoundHandler::fnOnSoundPlay).
  void fnOnSoundPlay(rt::Event& event);

  // App deactivated: the newest effect, when still sounding, is stopped and its position kept.
  void fnPauseSound();
  // App activated: the effect the pause interrupted plays on from there (not while muted).
  void fnResume();

  bool m_bMute() const { return m_bMuted; }
  // Applies to the newest effect at once; earlier ones keep their volume to their end.
  void m_bMute(bool bMute);
  double m_nVolume() const { return m_nVolumeLevel; }
  void m_nVolume(double nVolume);
  // Applies the mute state or the volume to the newest effect.
  void fnVolumeChange();

  // Teardown at quit: the newest effect stops, a file load in flight is dropped, and no effect's end
  // is followed any more.
  void fnDestory();

  // The compiled-in effects (see rt::EmbeddedSounds).
  static constexpr const char* soundButton = "button";
  static constexpr const char* soundNumber = "number";
  static constexpr const char* soundResult = "result";
  static constexpr const char* soundCheer = "cheer";
  static constexpr const char* soundCoin = "coin";
  static constexpr const char* soundWrong = "wrong";
  static constexpr const char* soundPage = "page";
  static constexpr const char* soundBubble = "bubble";
  static constexpr const char* soundSkip = "skip";

 private:
  // What an effect plays: a compiled-in effect by name, or a sound file by path.
  struct Sound {
    std::string strName;
    bool bFile = false;
  };
  void fnPlay(const Sound& sound, double nFrom = 0, int nLoops = 0);
  void fnOnLoadComplete(const std::string& strPath);
  void fnOnSoundComplete(rt::ChannelId nChannel, bool bAudible);

  Sound m_sound;                   // the remembered effect: the newest, until its channel ends
  rt::TaskId m_nLoadTask = 0;      // the file load in flight, if any
  rt::ChannelId m_nChannel = 0;    // the newest channel
  bool m_bSounding = false;        // the newest channel has neither ended nor been paused
  bool m_bInterrupted = false;     // the last pause stopped the newest channel mid-way
  double m_nPosition = 0;          // ms where the pause stopped it
  bool m_bMuted = false;
  double m_nVolumeLevel = 1;
};
