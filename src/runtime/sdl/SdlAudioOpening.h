#pragma once
// The audio device opened on a thread of its own, so that no frame waits on it: without a sound
// card the sound library can take a tenth of a second to give up. The thread does nothing but open
// the device; the result is taken on the app's thread, woken by an event when it is ready.
#include <future>
#include <memory>
#include <optional>

namespace rt {

class SdlAudio;

class SdlAudioOpening {
 public:
  // Starts opening the device (SdlAudio::open). When it is done, an event of SdlAudio::wakeEvent()'s
  // type is pushed, so a host waiting for events wakes up to take it.
  SdlAudioOpening();
  // Waits for the thread; a device it opened that was never taken is closed.
  ~SdlAudioOpening();
  SdlAudioOpening(const SdlAudioOpening&) = delete;
  SdlAudioOpening& operator=(const SdlAudioOpening&) = delete;

  // Once the thread is done: the opened device, or null when none opened (traced). Nothing while it
  // is still opening, and nothing after the result has been taken.
  std::optional<std::shared_ptr<SdlAudio>> take();

 private:
  std::future<std::shared_ptr<SdlAudio>> result_;
};

}  // namespace rt
