/*
 * Holds the one installed backend and the parts of playing that backends share: resolving paths,
 * reading files and keeping end listeners. Backends report each finished channel, which drops its
 * listener after at most one run.
 */
#include "runtime/audio/Audio.h"

#include <filesystem>
#include <utility>

#include "runtime/audio/SilentAudio.h"
#include "runtime/audio/SoundFile.h"
#include "runtime/store/ResourceRoot.h"

namespace rt {

namespace {
std::shared_ptr<Audio>& installed() {
  static std::shared_ptr<Audio> audio = std::make_shared<SilentAudio>();
  return audio;
}
}  // namespace

Audio& Audio::instance() { return *installed(); }

void Audio::install(std::shared_ptr<Audio> audio) {
  // Null is ignored, so instance() has a backend to return. Listeners belong to the old backend
  // and do not carry over.
  if (audio) installed() = std::move(audio);
}

std::string Audio::resourceFile(const std::string& path) {
  const std::filesystem::path p(path);
  if (p.is_absolute()) return path;
  return resourcePath(p).string();
}

ChannelId Audio::playFile(const std::string& path, double fromMs, double volume, int loops) {
  const auto bytes = SoundFile::read(resourceFile(path));
  if (!bytes) return 0;
  return playBytes(path, *bytes, fromMs, volume, loops);
}

void Audio::listenForEnd(ChannelId id, Handler<> onEnd) {
  if (id == 0 || !onEnd) return;
  endListeners_[id] = std::move(onEnd);
}

void Audio::stopListeningForEnd(ChannelId id) { endListeners_.erase(id); }

void Audio::channelEnded(ChannelId id) {
  auto it = endListeners_.find(id);
  if (it == endListeners_.end()) return;
  // Taken out of the map before it runs, so the handler may add or remove listeners itself.
  const Handler<> onEnd = std::move(it->second);
  endListeners_.erase(it);
  onEnd();
}

void Audio::channelGone(ChannelId id) { endListeners_.erase(id); }

}  // namespace rt
