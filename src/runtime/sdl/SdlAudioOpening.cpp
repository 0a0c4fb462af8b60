/*
 * Opens the sound device on a helper thread, or inline when none starts, and hands the result over
 * once, guarded by done_.
 */
#include "runtime/sdl/SdlAudioOpening.h"

#include <utility>

#include "runtime/sdl/SdlAudio.h"
#include "runtime/trace/Trace.h"

namespace rt {

SdlAudioOpening::SdlAudioOpening() {
  SdlAudio::wakeEvent();  // registered here, on the app's thread
  thread_ = SDL_CreateThread(&SdlAudioOpening::run, "audio-open", this);
  if (!thread_) {
    tracef("audio: no thread to open the device on (", SDL_GetError(), "); it is opened now");
    audio_ = SdlAudio::open();
    done_ = true;
  }
}

SdlAudioOpening::~SdlAudioOpening() {
  if (thread_) SDL_WaitThread(thread_, nullptr);
}

int SdlAudioOpening::run(void* self) {
  auto* opening = static_cast<SdlAudioOpening*>(self);
  opening->audio_ = SdlAudio::open();
  opening->done_.store(true, std::memory_order_release);
  // Pushed after done_ is set, so a host woken by it finds take() ready.
  SDL_Event done{};
  done.type = SdlAudio::wakeEvent();
  SDL_PushEvent(&done);
  return 0;
}

std::optional<std::shared_ptr<SdlAudio>> SdlAudioOpening::take() {
  if (taken_ || !done_.load(std::memory_order_acquire)) return std::nullopt;
  // With done_ set, only the thread's last steps remain to wait for; clearing thread_ keeps the
  // destructor from waiting on it again.
  if (thread_) SDL_WaitThread(thread_, nullptr);
  thread_ = nullptr;
  taken_ = true;
  return std::move(audio_);
}

}  // namespace rt
