#pragma once
// Sound output that plays nothing: used where there is no audio device, and by tests, which read
// what was played and move channels on or end them by hand.
#include <deque>
#include <map>
#include <string>

#include "runtime/audio/Audio.h"

namespace rt {

class SilentAudio : public Audio {
 public:
  // One call of playMusic, playEffect, playFile or playBytes that started a channel.
  struct Play {
    ChannelId id;
    bool music;
    std::string sound;  // the track's path, the effect's name, the sound file's path or the bytes' name
    double fromMs;
    double volume;
    int loops;
  };

  bool loadMusic(const std::string& path) override;
  void unloadMusic() override;
  ChannelId playMusic(double fromMs, double volume) override;
  ChannelId playEffect(std::string_view name, double fromMs, double volume, int loops) override;
  // Records the play of any bytes but none (a file that can be read is played through it); the
  // bytes themselves are not decoded.
  ChannelId playBytes(std::string_view name, std::span<const std::uint8_t> bytes, double fromMs, double volume,
                      int loops) override;
  void stop(ChannelId id) override;
  void setVolume(ChannelId id, double volume) override;
  double position(ChannelId id) const override;

  // The plays since the last clearPlays(), oldest first; only the newest kMaxLog are kept.
  const std::deque<Play>& plays() const { return plays_; }
  void clearPlays() { plays_.clear(); }
  static constexpr std::size_t kMaxLog = 1024;

  bool isPlaying(ChannelId id) const { return live_.count(id) != 0; }
  // The volume a live channel has now; 0 for one that is not playing.
  double volume(ChannelId id) const;
  // The playing music channel, 0 when the music is silent.
  ChannelId musicChannel() const { return music_; }
  // The path of the loaded track, empty when none.
  const std::string& loadedMusic() const { return track_; }

  // Moves every playing channel ms further through its sound.
  void advance(double ms);
  // The channel plays to its end now: it stops and its end notice runs.
  void end(ChannelId id);

 private:
  struct Live {
    double position;
    double volume;
  };
  ChannelId start(bool music, std::string sound, double fromMs, double volume, int loops);
  ChannelId startEffect(std::string sound, double fromMs, double volume, int loops);

  std::string track_;
  ChannelId music_ = 0;
  ChannelId nextId_ = 1;
  std::map<ChannelId, Live> live_;  // by id, so the oldest effect comes first
  std::deque<Play> plays_;
};

}  // namespace rt
