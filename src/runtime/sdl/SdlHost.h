#pragma once
// The desktop host: an SDL2 window showing the stage, pointer, key and life-cycle input, the
// scheduler on the wall clock and the audio device. It paints only when the stage changed and
// sleeps until the next event or timer.
#include <SDL.h>
#include <cairo.h>

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Stage.h"
#include "runtime/input/PointerRouter.h"
#include "runtime/render/IdleTrim.h"
#include "runtime/render/Painter.h"
#include "runtime/sdl/SdlAudioOpening.h"

namespace rt {

class SdlAudio;

class SdlHost {
 public:
  // Opens a resizable window for the 720 x 1280 design at 9:16 of 90% of the screen's usable height
  // and puts the scheduler on a SteadyClock. ok() tells whether the window opened.
  explicit SdlHost(const std::string& title);
  ~SdlHost();
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  bool ok() const { return window_ != nullptr; }
  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }

  // Paints the stage as built so far, then starts opening the audio device on a thread of its own
  // and runs the app; no frame waits for the device. Once it is open it becomes the app's sound
  // output; until then, and without a device, sounds are silent. Runs until the window is closed
  // (the stage hears "exiting" first), quit() is called, the app asks to end
  // (Stage::exitApplication), or the back key is left to its default action (leaving the app). With
  // untilFirstFrame it returns after that first frame. Returns the process exit code.
  int run(bool untilFirstFrame = false);
  void quit() { running_ = false; }

  // Runs what is due, paints the stage and writes that frame as a PNG file; false (traced) when it
  // cannot. No sound device is opened for it.
  bool screenshot(const std::string& path);

 private:
  void handle(const SDL_Event& e);
  void handleWindow(const SDL_WindowEvent& e);
  void handleKey(const SDL_KeyboardEvent& e);
  void setActive(bool active);
  void fitToWindow();
  void settle();
  void paintIfNeeded();
  void present();
  cairo_surface_t* target();
  int waitTimeout() const;
  void takeAudio();

  SDL_Window* window_ = nullptr;
  // The painted frame: the window's own pixels where Cairo can paint them, else a frame of its own
  // that is copied (converted) into them.
  cairo_surface_t* frame_ = nullptr;
  bool frameIsWindow_ = false;
  IdleTrim idleTrim_;
  std::optional<SdlAudioOpening> audioOpening_;
  std::shared_ptr<SdlAudio> audio_;
  std::unique_ptr<Painter> painter_;
  std::shared_ptr<Stage> stage_;
  std::optional<PointerRouter> router_;
  std::optional<SDL_FingerID> finger_;  // the one touch followed as the pointer
  bool active_ = true;
  bool running_ = false;
};

}  // namespace rt
