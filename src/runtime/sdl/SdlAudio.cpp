#include "runtime/sdl/SdlAudio.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <utility>

#include "runtime/audio/EmbeddedSounds.h"
#include "runtime/sdl/SdlMixer.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {
// The one open mixer; its callbacks are plain functions. Set and cleared on the app's thread while
// the callbacks are unhooked, so the mixer never sees a stale pointer.
SdlAudio* g_open = nullptr;
std::atomic<Uint32> g_wakeEvent{0};

// The mixer's functions; loaded by open() before anything else calls them.
const SdlMixer& mix() { return *SdlMixer::load(); }

int mixVolume(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }

// ALSA, under SDL, writes what it could not do to standard error ("Unknown PCM default" and its
// causes, on a machine without a sound card); those lines are the game's trace lines instead, in
// the form ALSA gives them.
void traceAlsa(const char* file, int line, const char* function, int err, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (err != 0) {
    tracef("audio: ALSA lib ", file, ":", line, ":(", function, ") ", text, ": ", snd_strerror(err));
  } else {
    tracef("audio: ALSA lib ", file, ":", line, ":(", function, ") ", text);
  }
}
}  // namespace

std::shared_ptr<SdlAudio> SdlAudio::open() {
  if (g_open) {
    trace("audio: the mixer is already open");
    return nullptr;
  }
  if (!SdlMixer::load()) return nullptr;
  snd_lib_error_set_handler(&traceAlsa);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    tracef("audio: no audio device (", SDL_GetError(), "); sounds are silent");
    return nullptr;
  }
  mix().Init(MIX_INIT_OGG | MIX_INIT_MP3);
  if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    tracef("audio: cannot open the audio device (", SDL_GetError(), "); sounds are silent");
    mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::shared_ptr<SdlAudio> audio(new SdlAudio());
  Uint16 format = 0;
  int outChannels = 0;
  mix().QuerySpec(&audio->freq_, &format, &outChannels);
  audio->frameBytes_ = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * outChannels;
  mix().AllocateChannels(kMaxEffects);
  wakeEvent();
  g_open = audio.get();
  mix().ChannelFinished(&SdlAudio::onMixerChannelDone);
  mix().HookMusicFinished(&SdlAudio::onMixerMusicDone);
  return audio;
}

SdlAudio::~SdlAudio() {
  mix().ChannelFinished(nullptr);
  mix().HookMusicFinished(nullptr);
  g_open = nullptr;
  mix().HaltChannel(-1);
  mix().HaltMusic();
  for (auto& [id, e] : effects_) release(e);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) mix().FreeChunk(chunk);
  }
  if (track_) mix().FreeMusic(track_);
  mix().CloseAudio();
  mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Uint32 SdlAudio::wakeEvent() {
  if (g_wakeEvent == 0) g_wakeEvent = SDL_RegisterEvents(1);
  return g_wakeEvent;
}

void SdlAudio::onMixerChannelDone(int slot) {
  if (g_open) g_open->queueEnd(slot);
}

void SdlAudio::onMixerMusicDone() {
  if (g_open) g_open->queueEnd(-1);
}

void SdlAudio::queueEnd(int slot) {
  {
    std::lock_guard<std::mutex> lock(doneMutex_);
    done_.push_back(slot);
  }
  SDL_Event wake{};
  wake.type = g_wakeEvent;
  SDL_PushEvent(&wake);
}

// Every start reports exactly one "done" (a natural end or a halt), in order per slot, so the n-th
// report of a slot belongs to the n-th play started on it; a play marked stopped ends silently.
void SdlAudio::deliverEnds() {
  std::vector<int> done;
  {
    std::lock_guard<std::mutex> lock(doneMutex_);
    done.swap(done_);
  }
  for (const int slot : done) {
    if (slot < 0) {
      if (musicPlays_.empty()) continue;
      const auto [id, stopped] = musicPlays_.front();
      musicPlays_.pop_front();
      if (id == music_) music_ = 0;
      if (!stopped) channelEnded(id);
      continue;
    }
    auto& plays = slotPlays_[slot];
    if (plays.empty()) continue;
    const ChannelId id = plays.front();
    plays.pop_front();
    auto it = effects_.find(id);
    if (it == effects_.end()) continue;
    const bool stopped = it->second.stopped;
    release(it->second);
    effects_.erase(it);
    if (!stopped) channelEnded(id);
  }
}

bool SdlAudio::loadMusic(const std::string& path) {
  unloadMusic();
  track_ = mix().LoadMUS(resourceFile(path).c_str());
  return track_ != nullptr;
}

void SdlAudio::unloadMusic() {
  stop(music_);
  if (track_) mix().FreeMusic(track_);
  track_ = nullptr;
}

ChannelId SdlAudio::playMusic(double fromMs, double volume) {
  stop(music_);
  if (!track_) return 0;
  mix().VolumeMusic(mixVolume(volume));
  if (mix().FadeInMusicPos(track_, 0, 0, std::max(0.0, fromMs) / 1000.0) != 0) {
    tracef("audio: cannot play the music (", SDL_GetError(), ")");
    return 0;
  }
  music_ = nextId_++;
  musicPlays_.emplace_back(music_, false);
  return music_;
}

Mix_Chunk* SdlAudio::decoded(std::string_view name) {
  auto it = chunks_.find(name);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  if (auto bytes = EmbeddedSounds::find(name)) {
    chunk = mix().LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (!chunk) tracef("audio: cannot decode the effect ", name, " (", SDL_GetError(), ")");
  } else {
    tracef("audio: no effect named ", name);
  }
  chunks_.emplace(std::string(name), chunk);
  return chunk;
}

double SdlAudio::chunkMs(Uint32 bytes) const {
  return frameBytes_ > 0 && freq_ > 0 ? static_cast<double>(bytes / static_cast<Uint32>(frameBytes_)) * 1000.0 / freq_ : 0;
}

void SdlAudio::release(Effect& e) {
  mix().FreeChunk(e.part);
  if (e.source) mix().FreeChunk(e.source);
}

ChannelId SdlAudio::playEffect(std::string_view name, double fromMs, double volume, int loops) {
  Mix_Chunk* whole = decoded(name);
  if (!whole) return 0;
  return playChunk(whole, nullptr, name, fromMs, volume, loops);
}

// The bytes are decoded for this play alone (a file too, so a later change of the file is heard at
// the next play); the decoded samples go with the play.
ChannelId SdlAudio::playBytes(std::string_view name, std::span<const std::uint8_t> bytes, double fromMs, double volume,
                              int loops) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    tracef("audio: ", name, " holds no sound that can be read (", bytes.size(), " bytes)");
    return 0;
  }
  // The reader is closed here: the mixer leaves it open when the bytes are too short to be a sound.
  SDL_RWops* reader = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* whole = reader ? mix().LoadWAV_RW(reader, 0) : nullptr;
  if (reader) SDL_RWclose(reader);
  if (!whole) {
    tracef("audio: cannot decode ", name, " (", SDL_GetError(), ")");
    return 0;
  }
  return playChunk(whole, whole, name, fromMs, volume, loops);
}

ChannelId SdlAudio::playChunk(Mix_Chunk* whole, Mix_Chunk* owned, std::string_view name, double fromMs, double volume,
                              int loops) {
  const auto freeOwned = [owned] {
    if (owned) mix().FreeChunk(owned);
    return ChannelId{0};
  };
  const auto frame = static_cast<Uint32>(frameBytes_);
  const Uint32 offset = frame * static_cast<Uint32>(std::max(0.0, fromMs) * freq_ / 1000.0);
  if (offset >= whole->alen) return freeOwned();  // nothing of the effect is left to play
  // Each play gets a chunk of its own over the decoded samples: its start point and its volume.
  Mix_Chunk* part = mix().QuickLoad_RAW(whole->abuf + offset, whole->alen - offset);
  if (!part) return freeOwned();
  mix().VolumeChunk(part, mixVolume(volume));
  const int repeats = std::max(0, loops - 1);
  int slot = mix().PlayChannelTimed(-1, part, repeats, -1);
  if (slot < 0) {
    const int oldest = mix().GroupOldest(-1);
    if (oldest >= 0 && !slotPlays_[oldest].empty()) stop(slotPlays_[oldest].back());
    slot = mix().PlayChannelTimed(-1, part, repeats, -1);
  }
  if (slot < 0) {
    tracef("audio: cannot play the effect ", name, " (", SDL_GetError(), ")");
    mix().FreeChunk(part);
    return freeOwned();
  }
  const ChannelId id = nextId_++;
  effects_.emplace(id, Effect{slot, part, owned, std::max(0.0, fromMs), chunkMs(part->alen), SDL_GetTicks64(), false});
  slotPlays_[slot].push_back(id);
  return id;
}

void SdlAudio::stop(ChannelId id) {
  if (id == 0) return;
  if (id == music_) {
    for (auto& play : musicPlays_) {
      if (play.first == id) play.second = true;
    }
    music_ = 0;
    mix().HaltMusic();
    channelGone(id);
    return;
  }
  auto it = effects_.find(id);
  if (it == effects_.end() || it->second.stopped) return;
  it->second.stopped = true;
  // Halt the slot only while this play is the newest on it; a later play there is someone else's.
  const auto& plays = slotPlays_[it->second.slot];
  if (!plays.empty() && plays.back() == id) mix().HaltChannel(it->second.slot);
  channelGone(id);
}

void SdlAudio::setVolume(ChannelId id, double volume) {
  if (id != 0 && id == music_) {
    mix().VolumeMusic(mixVolume(volume));
    return;
  }
  auto it = effects_.find(id);
  if (it != effects_.end() && !it->second.stopped) mix().VolumeChunk(it->second.part, mixVolume(volume));
}

double SdlAudio::position(ChannelId id) const {
  if (id != 0 && id == music_) {
    const double seconds = mix().GetMusicPosition(track_);
    return seconds > 0 ? seconds * 1000.0 : 0;
  }
  auto it = effects_.find(id);
  if (it == effects_.end() || it->second.stopped) return 0;
  const Effect& e = it->second;
  const auto elapsed = static_cast<double>(SDL_GetTicks64() - e.startTicks);
  return e.fromMs + (e.passMs > 0 ? std::fmod(elapsed, e.passMs) : 0);
}

}  // namespace rt
