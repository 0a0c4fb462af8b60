#pragma once
// The root of the shown tree: its size in pixels, the life-cycle and key notices, the text focus,
// and the flag that says whether anything changed since the last paint.
#include <memory>
#include <string_view>

#include "runtime/display/Container.h"

namespace rt {

class TextField;

class Stage : public Container {
 public:
  static constexpr const char* kResize = "resize";
  static constexpr const char* kActivate = "activate";
  static constexpr const char* kDeactivate = "deactivate";
  // The platform is closing the app (the window was closed): the app's last chance to tear down.
  static constexpr const char* kExiting = "exiting";

  Stage(int width, int height);
  ~Stage() override;

  int stageWidth() const { return width_; }
  int stageHeight() const { return height_; }
  // Takes the new size and raises "resize", also when the size is unchanged.
  void resize(int width, int height);
  // Raise "activate" and "deactivate" on the stage.
  void activate();
  void deactivate();
  // Raise "exiting" on the stage.
  void exiting();
  // The app asks to end; the host stops after the current input or timer.
  void exitApplication() { exitRequested_ = true; }
  bool exitRequested() const { return exitRequested_; }

  // Raise a KeyEvent ("keyDown" or "keyUp", bubbling, cancelable) on the focused text field, else on
  // the stage. They give false when a listener prevented the key's default action; the host then
  // skips it (the back key leaving the app). An unprevented backspace edits the focused field.
  bool keyDown(int keyCode);
  bool keyUp(int keyCode);
  // Typed text (UTF-8) goes into the focused input field, if any.
  void typeText(std::string_view utf8);
  // The input field that takes typed text; the pointer router moves it on each press.
  std::shared_ptr<TextField> focus() const;
  void setFocus(const std::shared_ptr<TextField>& field);

  // Whether something shown changed since markPainted(); the host paints only then.
  bool needsPaint() const { return needsPaint_; }
  void markNeedsPaint() { needsPaint_ = true; }
  void markPainted() { needsPaint_ = false; }

 private:
  bool raiseKey(const char* type, int keyCode);

  int width_;
  int height_;
  bool needsPaint_ = true;
  bool exitRequested_ = false;
  std::weak_ptr<TextField> focus_;
};

}  // namespace rt
