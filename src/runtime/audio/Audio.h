#pragma once
// Sound output: one streamed music track and short effects compiled into the app, each playing on a
// channel of its own with a volume, a position and a notice when it reaches its end.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/event/Handler.h"

namespace rt {

// A channel is one playing instance of a sound. Ids are never reused, so an end notice names one
// play alone even when the device puts a later sound on the same mixer slot. 0 is no channel.
using ChannelId = std::uint64_t;

class Audio {
 public:
  // The app's sound output: the backend installed last, a SilentAudio until a host installs one.
  static Audio& instance();
  static void install(std::shared_ptr<Audio> audio);

  // A relative sound path ("resource/music/...") is read below the resource root (see ResourceRoot).
  static std::string resourceFile(const std::string& path);

  virtual ~Audio() = default;

  // Opens a music file for streaming and makes it the loaded track (what was loaded before is
  // released). False when the file cannot be read; nothing is loaded then.
  virtual bool loadMusic(const std::string& path) = 0;
  // Releases the loaded track, stopping it when it plays.
  virtual void unloadMusic() = 0;
  // Plays the loaded track once from fromMs at volume (0..1), stopping the music channel before it.
  // 0 when no track is loaded or the device cannot play it.
  virtual ChannelId playMusic(double fromMs, double volume) = 0;

  // Plays the compiled-in effect `name` (see EmbeddedSounds) from fromMs at volume; `loops` is how many
  // times it is played, 0 and 1 both meaning once. At most kMaxEffects effects sound at once: one more
  // stops the oldest. 0 when the effect is unknown or the device cannot play it.
  virtual ChannelId playEffect(std::string_view name, double fromMs, double volume, int loops) = 0;
  static constexpr int kMaxEffects = 16;
  // Reads the sound file at `path` (a regular file only, see SoundFile) and plays its bytes as
  // playBytes does, under the path's name. 0 when the file cannot be read or decoded, or the device
  // cannot play it.
  ChannelId playFile(const std::string& path, double fromMs, double volume, int loops);
  // Plays encoded sound bytes held in memory (any format the device decodes) as an effect would be
  // played, one more effect of the kMaxEffects; the bytes are decoded at once and need not outlive
  // the call. `name` says what plays, in traces and records. 0 when there are no bytes, they do not
  // decode, or the device cannot play them.
  virtual ChannelId playBytes(std::string_view name, std::span<const std::uint8_t> bytes, double fromMs, double volume,
                              int loops) = 0;

  // Ends a channel at once; a stopped channel raises no end notice. Unknown or ended ids are ignored.
  virtual void stop(ChannelId id) = 0;
  virtual void setVolume(ChannelId id, double volume) = 0;
  // Milliseconds from the start of the sound (not of the play) where the channel has got to; 0 for a
  // channel that has ended or was never played.
  virtual double position(ChannelId id) const = 0;

  // Runs `onEnd` on the app's thread when the channel plays to its end; replaces an earlier listener
  // of that channel. A listener of a channel that has already ended or been stopped never runs.
  void listenForEnd(ChannelId id, Handler<> onEnd);
  void stopListeningForEnd(ChannelId id);

 protected:
  // Backends report a channel that played to its end, on the app's thread.
  void channelEnded(ChannelId id);
  // Backends report a channel that ended any other way (stopped, displaced): its listener is dropped.
  void channelGone(ChannelId id);

 private:
  std::map<ChannelId, Handler<>> endListeners_;
};

}  // namespace rt
