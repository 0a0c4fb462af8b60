#include "runtime/sdl/SdlAudioOpening.h"

#include <SDL.h>

#include <chrono>

#include "runtime/sdl/SdlAudio.h"

namespace rt {

SdlAudioOpening::SdlAudioOpening() {
  const Uint32 wake = SdlAudio::wakeEvent();
  result_ = std::async(std::launch::async, [wake] {
    auto audio = SdlAudio::open();
    SDL_Event done{};
    done.type = wake;
    SDL_PushEvent(&done);
    return audio;
  });
}

SdlAudioOpening::~SdlAudioOpening() {
  if (result_.valid()) result_.wait();
}

std::optional<std::shared_ptr<SdlAudio>> SdlAudioOpening::take() {
  if (!result_.valid() || result_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  return result_.get();
}

}  // namespace rt
