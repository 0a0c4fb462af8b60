#pragma once
// A host without a window for tests and tools: a stage of a given pixel size, a clock moved by hand
// (the scheduler runs on it) and pointer, key and life-cycle input fed by calls. Objects held for
// release go after each input call and after each run of the scheduler, as under a real host.
#include <memory>
#include <string_view>

#include "runtime/display/Stage.h"
#include "runtime/input/PointerRouter.h"
#include "runtime/time/ManualClock.h"

namespace rt {

class HeadlessHost {
 public:
  // Empties the scheduler and puts it on this host's clock.
  explicit HeadlessHost(int width = 720, int height = 1280);
  // Empties the scheduler again.
  ~HeadlessHost();
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;

  Stage& stage() { return *stage_; }
  const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
  ManualClock& clock() { return *clock_; }
  PointerRouter& pointer() { return router_; }

  // Moves time on by ms, running timers and frames as they fall due.
  void advance(double ms);
  // Runs what is due now (posted tasks).
  void runDue();

  void pointerDown(double x, double y);
  void pointerMove(double x, double y);
  void pointerUp(double x, double y);
  // Press and release at one stage position.
  void tap(double x, double y);
  // Press and release of a key; false when the press's default action was prevented.
  bool pressKey(int keyCode);
  void typeText(std::string_view utf8);
  void resize(int width, int height);
  void activate();
  void deactivate();
  // The platform closes the app (the window's close button): raises "exiting" on the stage.
  void close();

 private:
  void settle();

  std::shared_ptr<ManualClock> clock_;
  std::shared_ptr<Stage> stage_;
  PointerRouter router_;
};

}  // namespace rt
