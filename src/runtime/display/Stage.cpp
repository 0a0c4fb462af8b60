/*
 * Turns host calls into events and routes keys and typed text to the focused field. Focus is held
 * weakly and checked at each use, so a field that was destroyed or has left this stage counts as
 * unfocused.
 */
#include "runtime/display/Stage.h"

#include "runtime/display/TextField.h"
#include "runtime/input/KeyEvent.h"

namespace rt {

// The stage is its own stage, so invalidate() works on the root as on its descendants.
Stage::Stage(int width, int height) : width_(width), height_(height) { stage_ = this; }

Stage::~Stage() = default;

void Stage::resize(int width, int height) {
  width_ = width;
  height_ = height;
  markNeedsPaint();
  Event e(kResize);
  dispatchEvent(e);
}

void Stage::activate() {
  Event e(kActivate);
  dispatchEvent(e);
}

void Stage::deactivate() {
  Event e(kDeactivate);
  dispatchEvent(e);
}

void Stage::exiting() {
  Event e(kExiting);
  dispatchEvent(e);
}

std::shared_ptr<TextField> Stage::focus() const {
  auto f = focus_.lock();
  return f && f->stage() == this ? f : nullptr;
}

void Stage::setFocus(const std::shared_ptr<TextField>& field) { focus_ = field; }

bool Stage::raiseKey(const char* type, int keyCode) {
  KeyEvent e(type, keyCode);
  auto field = focus();
  EventDispatcher* target = field ? static_cast<EventDispatcher*>(field.get()) : this;
  return target->dispatchEvent(e);
}

bool Stage::keyDown(int keyCode) {
  const bool proceed = raiseKey(KeyEvent::kKeyDown, keyCode);
  if (proceed && keyCode == KeyEvent::kBackspace) {
    // Focus is looked up again because a listener may have moved it or removed the field during
    // the event.
    if (auto field = focus(); field && field->type() == TextField::Type::Input) field->eraseLastChar();
  }
  return proceed;
}

bool Stage::keyUp(int keyCode) { return raiseKey(KeyEvent::kKeyUp, keyCode); }

void Stage::typeText(std::string_view utf8) {
  // A Dynamic field can hold the focus and receive key events, but typed text is dropped.
  if (auto field = focus(); field && field->type() == TextField::Type::Input) field->typeText(utf8);
}

}  // namespace rt
