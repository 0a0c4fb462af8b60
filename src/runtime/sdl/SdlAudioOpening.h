#pragma once
// The audio device opened on a thread of its own, so that no frame waits on it: without a sound
// card the sound library can take a tenth of a second to give up. The thread does nothing but open
// the device; the result is taken on the app's thread, woken by an event when it is ready.
#include <SDL.h>

#include <atomic>
#include <memory>
#include <optional>

namespace rt {

class SdlAudio;

class SdlAudioOpening {
 public:
  // Starts opening the device (SdlAudio::open). When it is done, an event of SdlAudio::wakeEvent()'s
  // type is pushed, so a host waiting for events wakes up to take it. Where no thread can be started
  // the device is opened at once, here (traced).
  SdlAudioOpening();
  // Waits for the thread; a device it opened that was never taken is closed.
  ~SdlAudioOpening();
  SdlAudioOpening(const SdlAudioOpening&) = delete;
  SdlAudioOpening& operator=(const SdlAudioOpening&) = delete;

  // Once the thread is done: the opened device, or null when none opened (traced). Nothing while it
  // is still opening, and nothing after the result has been taken.
  std::optional<std::shared_ptr<SdlAudio>> take();

 private:
  // An SDL thread, not a std::thread: SDL frees what it keeps per thread when its own threads end.
  static int run(void* self);

  SDL_Thread* thread_ = nullptr;
  std::atomic<bool> done_{false};
  bool taken_ = false;
  std::shared_ptr<SdlAudio> audio_;  // written by the thread before done_, read after it
};

}  // namespace rt
