#include "runtime/sdl/SdlHost.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/audio/Audio.h"
#include "runtime/audio/SilentAudio.h"
#include "runtime/display/TextField.h"
#include "runtime/event/DeferredRelease.h"
#include "runtime/input/KeyEvent.h"
#include "runtime/memory/Heap.h"
#include "runtime/sdl/SdlAudio.h"
#include "runtime/store/KeyValueStore.h"
#include "runtime/time/Scheduler.h"
#include "runtime/time/SteadyClock.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {
constexpr double kDesignWidth = 720;
constexpr double kDesignHeight = 1280;
constexpr double kScreenShare = 0.9;  // of the usable display height
}  // namespace

SdlHost::SdlHost(const std::string& title) {
  Heap::configure();
  Scheduler::instance().setClock(std::make_shared<SteadyClock>());
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    tracef("host: cannot start SDL video (", SDL_GetError(), ")");
    return;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  // Frames are painted on the CPU: the window's own pixels take them, no GPU renderer behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Rect usable{0, 0, static_cast<int>(kDesignWidth), static_cast<int>(kDesignHeight)};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) tracef("host: no display bounds (", SDL_GetError(), ")");
  const int height = std::max(1, static_cast<int>(usable.h * kScreenShare));
  const int width = std::max(1, static_cast<int>(std::lround(height * kDesignWidth / kDesignHeight)));
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    tracef("host: cannot open a window (", SDL_GetError(), ")");
    return;
  }
  painter_ = std::make_unique<Painter>();
  stage_ = std::make_shared<Stage>(width, height);
  router_.emplace(stage_);
  fitToWindow();
}

SdlHost::~SdlHost() {
  drainReleased();
  audioOpening_.reset();
  if (audio_) {
    // The app keeps no sound output that outlives the device.
    Audio::install(std::make_shared<SilentAudio>());
    audio_.reset();
  }
  if (frame_) cairo_surface_destroy(frame_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

// The stage takes the window's size in pixels; the frame follows it.
void SdlHost::fitToWindow() {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  w = std::max(1, w);
  h = std::max(1, h);
  stage_->resize(w, h);
}

// The surface to paint the frame on. Painting straight into the window's pixels saves a frame's
// worth of memory and a copy per frame; where their layout is not one Cairo paints, a frame of our
// own is painted and converted into them.
cairo_surface_t* SdlHost::target() {
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window) return nullptr;
  cairo_format_t format = CAIRO_FORMAT_INVALID;
  if (window->format->format == SDL_PIXELFORMAT_RGB888) format = CAIRO_FORMAT_RGB24;
  if (window->format->format == SDL_PIXELFORMAT_ARGB8888) format = CAIRO_FORMAT_ARGB32;
  const bool direct = format != CAIRO_FORMAT_INVALID && !SDL_MUSTLOCK(window) &&
                      window->pitch == cairo_format_stride_for_width(format, window->w);
  if (frame_) {
    const bool same = frameIsWindow_ ? direct && cairo_image_surface_get_data(frame_) == window->pixels
                                     : !direct;
    if (same && cairo_image_surface_get_width(frame_) == window->w &&
        cairo_image_surface_get_height(frame_) == window->h)
      return frame_;
    cairo_surface_destroy(frame_);
    frame_ = nullptr;
  }
  frameIsWindow_ = direct;
  frame_ = direct ? cairo_image_surface_create_for_data(static_cast<unsigned char*>(window->pixels), format, window->w,
                                                        window->h, window->pitch)
                  : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, window->w, window->h);
  // A new surface holds nothing yet.
  stage_->markNeedsPaint();
  return frame_;
}

void SdlHost::settle() {
  drainReleased();
  if (stage_->exitRequested()) quit();
}

void SdlHost::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  if (active) {
    stage_->activate();
  } else {
    stage_->deactivate();
    // In the background the store's timed sync may not run, and the app may never come back.
    KeyValueStore::syncAll();
  }
}

void SdlHost::handleWindow(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      fitToWindow();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      setActive(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      setActive(true);
      break;
    case SDL_WINDOWEVENT_LEAVE:
      router_->pointerLeave();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      present();
      break;
    default:
      break;
  }
}

// Escape, the Android back key and Backspace outside a text field are the platform's back action;
// left unprevented it leaves the app. Backspace in an input field erases there.
void SdlHost::handleKey(const SDL_KeyboardEvent& e) {
  int code = 0;
  switch (e.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      code = KeyEvent::kBack;
      break;
    case SDLK_BACKSPACE: {
      const auto field = stage_->focus();
      code = field && field->type() == TextField::Type::Input ? KeyEvent::kBackspace : KeyEvent::kBack;
      break;
    }
    default:
      return;
  }
  if (e.type == SDL_KEYUP) {
    stage_->keyUp(code);
    return;
  }
  const bool proceed = stage_->keyDown(code);
  if (code == KeyEvent::kBack && proceed) quit();
}

void SdlHost::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // The app tears down as it would on its own way out, then the loop ends.
      stage_->exiting();
      quit();
      break;
    case SDL_WINDOWEVENT:
      handleWindow(e.window);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      setActive(true);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        router_->pointerDown(e.button.x, e.button.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        router_->pointerUp(e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) router_->pointerMove(e.motion.x, e.motion.y);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions come as fractions of the window; the first finger down is the pointer.
      if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      const double x = e.tfinger.x * stage_->stageWidth();
      const double y = e.tfinger.y * stage_->stageHeight();
      if (e.type == SDL_FINGERDOWN) router_->pointerDown(x, y);
      if (e.type == SDL_FINGERMOTION) router_->pointerMove(x, y);
      if (e.type == SDL_FINGERUP) {
        router_->pointerUp(x, y);
        finger_.reset();
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      handleKey(e.key);
      break;
    case SDL_TEXTINPUT:
      stage_->typeText(e.text.text);
      break;
    default:
      break;
  }
  settle();
}

void SdlHost::paintIfNeeded() {
  cairo_surface_t* frame = target();
  if (!frame || !painter_->paint(*stage_, frame)) return;
  cairo_surface_flush(frame);
  present();
  idleTrim_.painted();
}

// Shows the painted frame, first copying it into the window (converting to the window's pixel
// format) when it was painted on a frame of its own.
void SdlHost::present() {
  SDL_Surface* window = SDL_GetWindowSurface(window_);
  if (!window || !frame_) return;
  if (!frameIsWindow_) {
    const int w = std::min(window->w, cairo_image_surface_get_width(frame_));
    const int h = std::min(window->h, cairo_image_surface_get_height(frame_));
    if (SDL_MUSTLOCK(window)) SDL_LockSurface(window);
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, cairo_image_surface_get_data(frame_),
                      cairo_image_surface_get_stride(frame_), window->format->format, window->pixels, window->pitch);
    if (SDL_MUSTLOCK(window)) SDL_UnlockSurface(window);
  }
  SDL_UpdateWindowSurface(window_);
}

// Milliseconds until the next timer or frame, -1 to wait for an event alone.
int SdlHost::waitTimeout() const {
  const auto next = Scheduler::instance().msUntilNext();
  if (!next) return -1;
  return static_cast<int>(std::ceil(std::max(0.0, *next)));
}

int SdlHost::run(bool untilFirstFrame) {
  if (!ok()) return 1;
  fitToWindow();  // the app's first size report
  settle();
  paintIfNeeded();
  if (untilFirstFrame) return 0;
  audioOpening_.emplace();
  running_ = true;
  while (running_) {
    Scheduler::instance().runDue();
    settle();
    takeAudio();
    if (audio_) {
      audio_->deliverEnds();
      settle();
    }
    paintIfNeeded();
    if (!running_) break;
    SDL_Event e;
    idleTrim_.beforeWait(*painter_, Scheduler::instance().msUntilNext());
    // Taken after the trim, so the time it took does not make the next timer late.
    const int timeout = waitTimeout();
    if (timeout < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeout)) {
      handle(e);
      while (running_ && SDL_PollEvent(&e)) handle(e);
    }
  }
  return 0;
}

// The device, once the opening thread is done with it, is the app's sound output from then on.
void SdlHost::takeAudio() {
  if (!audioOpening_) return;
  auto opened = audioOpening_->take();
  if (!opened) return;
  audioOpening_.reset();
  audio_ = std::move(*opened);
  if (audio_) Audio::install(audio_);
}

bool SdlHost::screenshot(const std::string& path) {
  if (!ok()) return false;
  fitToWindow();
  Scheduler::instance().runDue();
  stage_->markNeedsPaint();
  cairo_surface_t* shot = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, stage_->stageWidth(), stage_->stageHeight());
  painter_->paint(*stage_, shot);
  const bool written = cairo_surface_write_to_png(shot, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(shot);
  if (!written) tracef("host: cannot write the screenshot ", path);
  return written;
}

}  // namespace rt
