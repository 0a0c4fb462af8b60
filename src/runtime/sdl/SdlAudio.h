#pragma once
// Sound output through SDL2_mixer. The mixer reports ends on its own thread; they are queued and
// delivered on the app's thread when the host calls deliverEnds() (each queued end also wakes the
// host's event wait).
#include <SDL.h>
#include <SDL_mixer.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/audio/Audio.h"

namespace rt {

class SdlAudio : public Audio {
 public:
  // Loads the mixer (SdlMixer) and opens the audio device; none (traced) when either cannot be had.
  // One at a time. What the sound library has to say about the device goes to the trace. May run on
  // a thread other than the app's (see SdlAudioOpening) while nothing else uses the mixer.
  static std::shared_ptr<SdlAudio> open();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Runs the end notices the mixer has reported since the last call.
  void deliverEnds();
  // The SDL event type pushed when an end is queued (the host only needs to wake up for it);
  // registered at the first call, which is made on the app's thread.
  static Uint32 wakeEvent();

  bool loadMusic(const std::string& path) override;
  void unloadMusic() override;
  ChannelId playMusic(double fromMs, double volume) override;
  ChannelId playEffect(std::string_view name, double fromMs, double volume, int loops) override;
  ChannelId playBytes(std::string_view name, std::span<const std::uint8_t> bytes, double fromMs, double volume,
                      int loops) override;
  void stop(ChannelId id) override;
  void setVolume(ChannelId id, double volume) override;
  double position(ChannelId id) const override;

 private:
  SdlAudio() = default;
  // One effect play: where it sounds and what it plays.
  struct Effect {
    int slot;
    Mix_Chunk* part;     // the rest of the effect from its start position; owned, or null
    Mix_Chunk* source;   // the decoded file `part` plays from; owned, or null for a compiled-in effect
    double fromMs;
    double passMs;       // length of one pass from fromMs
    Uint64 startTicks;
    bool stopped;
  };
  Mix_Chunk* decoded(std::string_view name);
  // Plays `whole` from fromMs as one effect; `owned` (whole or null) is freed with the play, or at
  // once when nothing plays.
  ChannelId playChunk(Mix_Chunk* whole, Mix_Chunk* owned, std::string_view name, double fromMs, double volume, int loops);
  static void release(Effect& e);
  double chunkMs(Uint32 bytes) const;
  // Called by the mixer, possibly on its own thread; slot -1 is the music.
  static void onMixerChannelDone(int slot);
  static void onMixerMusicDone();
  void queueEnd(int slot);

  int freq_ = 0;
  int frameBytes_ = 0;  // bytes of one sample frame of every output channel
  Mix_Music* track_ = nullptr;
  ChannelId music_ = 0;  // the music play, 0 when none is current
  std::deque<std::pair<ChannelId, bool>> musicPlays_;  // music plays not yet reported done, with "stopped"
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::map<ChannelId, Effect> effects_;
  std::map<int, std::deque<ChannelId>> slotPlays_;  // per mixer slot, its plays in start order
  ChannelId nextId_ = 1;

  std::mutex doneMutex_;
  std::vector<int> done_;  // slots reported done by the mixer, in order
};

}  // namespace rt
