/*
 * Imitates a device by bookkeeping alone: live_ holds the channels that play and plays_ logs what
 * was started. Time moves only through advance(), and a channel stays live until stop() or end()
 * takes it out, the first dropping its listener and the second running it.
 */
#include "runtime/audio/SilentAudio.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "runtime/audio/EmbeddedSounds.h"
#include "runtime/trace/Trace.h"

namespace rt {

bool SilentAudio::loadMusic(const std::string& path) {
  // Unloaded before the file is tried, so a failed load leaves no track behind.
  unloadMusic();
  if (!std::ifstream(resourceFile(path), std::ios::binary)) return false;
  track_ = path;
  return true;
}

void SilentAudio::unloadMusic() {
  // With no music playing this is stop(0), which does nothing since ids start at 1.
  stop(music_);
  track_.clear();
}

ChannelId SilentAudio::playMusic(double fromMs, double volume) {
  stop(music_);
  if (track_.empty()) return 0;
  music_ = start(true, track_, fromMs, volume, 1);
  return music_;
}

ChannelId SilentAudio::playEffect(std::string_view name, double fromMs, double volume, int loops) {
  if (!EmbeddedSounds::find(name)) {
    tracef("audio: no effect named ", name);
    return 0;
  }
  return startEffect(std::string(name), fromMs, volume, loops);
}

ChannelId SilentAudio::playBytes(std::string_view name, std::span<const std::uint8_t> bytes, double fromMs,
                                 double volume, int loops) {
  if (bytes.empty()) {
    tracef("audio: ", name, " holds no sound");
    return 0;
  }
  return startEffect(std::string(name), fromMs, volume, loops);
}

// One effect more than the device holds stops the oldest, as a mixer with kMaxEffects slots would.
ChannelId SilentAudio::startEffect(std::string sound, double fromMs, double volume, int loops) {
  // The music channel does not count. With music on 1 and effects on 2 to 17 the count is 16, so
  // the next effect stops channel 2.
  const auto effects = static_cast<int>(std::count_if(live_.begin(), live_.end(), [&](const auto& e) { return e.first != music_; }));
  if (effects >= kMaxEffects) {
    for (const auto& [id, l] : live_) {
      if (id != music_) {
        stop(id);
        // The loop must end here, as stop() has erased the entry it stands on.
        break;
      }
    }
  }
  return start(false, std::move(sound), fromMs, volume, loops);
}

ChannelId SilentAudio::start(bool music, std::string sound, double fromMs, double volume, int loops) {
  const ChannelId id = nextId_++;
  // The position is held at 0 or above, while the log keeps fromMs as it was given.
  live_[id] = Live{std::max(0.0, fromMs), volume};
  plays_.push_back(Play{id, music, std::move(sound), fromMs, volume, loops});
  if (plays_.size() > kMaxLog) plays_.pop_front();
  return id;
}

void SilentAudio::stop(ChannelId id) {
  if (live_.erase(id) == 0) return;
  if (id == music_) music_ = 0;
  channelGone(id);
}

void SilentAudio::setVolume(ChannelId id, double volume) {
  auto it = live_.find(id);
  if (it != live_.end()) it->second.volume = volume;
}

double SilentAudio::position(ChannelId id) const {
  auto it = live_.find(id);
  return it == live_.end() ? 0 : it->second.position;
}

double SilentAudio::volume(ChannelId id) const {
  auto it = live_.find(id);
  return it == live_.end() ? 0 : it->second.volume;
}

void SilentAudio::advance(double ms) {
  for (auto& [id, l] : live_) l.position += ms;
}

void SilentAudio::end(ChannelId id) {
  if (live_.erase(id) == 0) return;
  // Cleared before the notice runs: a listener may start the next track, and clearing afterwards
  // would lose that channel's id.
  if (id == music_) music_ = 0;
  channelEnded(id);
}

}  // namespace rt
