/*
 * Drives a stage and the process-wide scheduler by hand. Input goes through the router or straight
 * to the stage, and each input call ends in settle(), which frees the objects parked during its
 * dispatch. The constructor and destructor both reset the shared scheduler, so two hosts alive at
 * once would disturb each other.
 */
#include "runtime/headless/HeadlessHost.h"

#include "runtime/event/DeferredRelease.h"
#include "runtime/text/FreeTypeTextMetrics.h"
#include "runtime/time/Scheduler.h"

namespace rt {

HeadlessHost::HeadlessHost(int width, int height)
    : clock_(std::make_shared<ManualClock>()), stage_(std::make_shared<Stage>(width, height)), router_(stage_) {
  Scheduler::instance().reset();
  Scheduler::instance().setClock(clock_);
  // Lay text out with the real fonts, so what a test measures is what the screen shows.
  FreeTypeTextMetrics::installIfNeeded();
}

// Drains before the reset, so that work scheduled by a destructor run here is emptied too.
HeadlessHost::~HeadlessHost() {
  drainReleased();
  Scheduler::instance().reset();
}

void HeadlessHost::settle() { drainReleased(); }

void HeadlessHost::advance(double ms) {
  Scheduler::instance().advance(ms);
  settle();
}

void HeadlessHost::runDue() { Scheduler::instance().runDue(); }

void HeadlessHost::pointerDown(double x, double y) {
  router_.pointerDown(x, y);
  settle();
}

void HeadlessHost::pointerMove(double x, double y) {
  router_.pointerMove(x, y);
  settle();
}

void HeadlessHost::pointerUp(double x, double y) {
  router_.pointerUp(x, y);
  settle();
}

void HeadlessHost::tap(double x, double y) {
  pointerDown(x, y);
  pointerUp(x, y);
}

bool HeadlessHost::pressKey(int keyCode) {
  // The result is the key press's alone; objects parked by its handlers are gone before the
  // release is sent.
  const bool proceed = stage_->keyDown(keyCode);
  settle();
  stage_->keyUp(keyCode);
  settle();
  return proceed;
}

void HeadlessHost::typeText(std::string_view utf8) {
  stage_->typeText(utf8);
  settle();
}

void HeadlessHost::resize(int width, int height) {
  stage_->resize(width, height);
  settle();
}

void HeadlessHost::activate() {
  stage_->activate();
  settle();
}

void HeadlessHost::close() {
  stage_->exiting();
  settle();
}

void HeadlessHost::deactivate() {
  stage_->deactivate();
  settle();
}

}  // namespace rt
