// The SDL host on SDL's dummy video and audio drivers: input queued as SDL events reaches the stage
// as the app's pointer, key and life-cycle notices, and a screenshot is the painted frame.
#include "runtime/sdl/SdlHost.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/input/KeyEvent.h"
#include "runtime/input/PointerEvent.h"

namespace {

// Logs what the stage reports as plain strings in arrival order, so a test can compare a whole run
// with one expected list.
struct Recorder : rt::Owner {
  std::vector<std::string> seen;
  bool preventBack = false;
  void onNotice(rt::Event& e) { seen.push_back(e.type()); }
  void onKey(rt::Event& e) {
    // The cast is unchecked, so this handler may only be registered for key notices.
    auto& key = static_cast<rt::KeyEvent&>(e);
    seen.push_back("key " + std::to_string(key.keyCode()));
    // The key is logged before it is prevented, so a prevented key still shows up in seen.
    if (preventBack && key.keyCode() == rt::KeyEvent::kBack) e.preventDefault();
  }
  void onPointer(rt::Event& e) {
    auto& p = static_cast<rt::PointerEvent&>(e);
    // Coordinates are cut toward zero, so 202.5 is logged as 202, the same as the integer division
    // the touch test uses for its expected point.
    seen.push_back(e.type() + " " + std::to_string(static_cast<int>(p.stageX())) + "," +
                   std::to_string(static_cast<int>(p.stageY())));
  }
};

class SdlHostTest : public ::testing::Test {
 protected:
  // SDL reads the driver variables when its subsystems start, so they are set before the host is
  // built.
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    host_ = std::make_unique<rt::SdlHost>("test");
    // A skip returns from here with pad_ and button_ still null. TearDown still runs, and
    // resetting an empty pointer does nothing.
    if (!host_->ok()) GTEST_SKIP() << "SDL's dummy video driver is not available";
    rt::Stage& stage = host_->stage();
    for (const char* type : {rt::Stage::kActivate, rt::Stage::kDeactivate, rt::Stage::kResize})
      stage.addEventListener(type, rt::Handler<rt::Event&>(&rec_, &Recorder::onNotice));
    stage.addEventListener(rt::KeyEvent::kKeyDown, rt::Handler<rt::Event&>(&rec_, &Recorder::onKey));
    // A pad over the whole stage takes the pointer.
    pad_ = std::make_shared<rt::Shape>();
    // The screenshot test reads this colour back from the first pixel, so the two values must
    // change together.
    pad_->add(rt::DrawCommand::rect({0, 0, 4000, 4000}).filled(rt::Paint{0x336699}));
    button_ = std::make_shared<rt::Container>();
    // The listeners below sit on the container and not on the shape, so a hit on the pad has to be
    // reported to its parent as well.
    button_->addChild(pad_);
    stage.addChild(button_);
    for (const char* type : {rt::PointerEvent::kMouseDown, rt::PointerEvent::kMouseUp, rt::PointerEvent::kClick})
      button_->addEventListener(type, rt::Handler<rt::Event&>(&rec_, &Recorder::onPointer));
    // Drops anything reported during set-up, so each expected list starts with what the run itself
    // reports.
    rec_.seen.clear();
  }
  // The handlers point at rec_, which is declared last and so would be destroyed before host_.
  // Releasing the host here ends the stage while the recorder still exists.
  void TearDown() override {
    button_.reset();
    host_.reset();
  }
  // SDL copies the event into its queue, so passing the address of a parameter is enough.
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  // The event is zeroed first, so fields a test does not set have a known value. The focus events
  // leave both sizes at 0.
  static SDL_Event window(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
  }
  static SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
  }
  // Queued behind the other input, this ends a run after everything before it has been handled.
  static SDL_Event quitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
  }

  std::unique_ptr<rt::SdlHost> host_;
  std::shared_ptr<rt::Shape> pad_;
  std::shared_ptr<rt::Container> button_;
  Recorder rec_;
};

TEST_F(SdlHostTest, TheWindowIsA916PortraitOfTheScreenAndTheStageTakesItsPixels) {
  const int w = host_->stage().stageWidth(), h = host_->stage().stageHeight();
  EXPECT_GT(h, w);
  // 720 / 1280 is 0.5625. The tolerance leaves room for rounding to whole pixels: 337 by 600 gives
  // about 0.5617.
  EXPECT_NEAR(static_cast<double>(w) / h, 720.0 / 1280.0, 0.01);
}

TEST_F(SdlHostTest, FocusChangesAreDeactivateAndActivateOnceEach) {
  push(window(SDL_WINDOWEVENT_FOCUS_LOST));
  // The repeated loss, like the repeated gain below, must add nothing to the list.
  push(window(SDL_WINDOWEVENT_FOCUS_LOST));
  push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  push(quitEvent());
  EXPECT_EQ(host_->run(), 0);
  // The run starts with the window's size as the app's first size report.
  EXPECT_EQ(rec_.seen, (std::vector<std::string>{"resize", "deactivate", "activate"}));
}

TEST_F(SdlHostTest, MouseAndTouchBecomePointerInputInStagePixels) {
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 40;
  down.button.y = 50;
  // The release copies the button and position of the press, so both land on the same target and
  // make a click.
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  push(down);
  push(up);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7;
  // SDL gives finger positions as fractions of the window. On a 720 by 1280 stage, 0.5 and 0.25
  // would be the pixel 360,320.
  finger.tfinger.x = 0.5f;
  finger.tfinger.y = 0.25f;
  push(finger);
  SDL_Event other = finger;  // a second finger is not followed
  // Finger 8 goes down while finger 7 is still held, so it would show as an extra mouseDown if it
  // were followed.
  other.tfinger.fingerId = 8;
  push(other);
  finger.type = SDL_FINGERUP;
  push(finger);
  push(quitEvent());
  host_->run();
  const int fx = host_->stage().stageWidth() / 2, fy = host_->stage().stageHeight() / 4;
  const std::string at = std::to_string(fx) + "," + std::to_string(fy);
  EXPECT_EQ(rec_.seen, (std::vector<std::string>{"resize", "mouseDown 40,50", "mouseUp 40,50", "click 40,50", "mouseDown " + at,
                                                 "mouseUp " + at, "click " + at}));
}

TEST_F(SdlHostTest, EscapeIsTheBackKeyAndLeavesTheAppUnlessPrevented) {
  rec_.preventBack = true;
  push(key(SDLK_ESCAPE));
  // A prevented back key does not end the run, so the quit event has to.
  push(quitEvent());
  host_->run();
  EXPECT_EQ(rec_.seen, (std::vector<std::string>{"resize", "key 16777238"}));

  rec_.preventBack = false;
  rec_.seen.clear();
  // No quit event is queued this time: the unprevented key alone must make run() return.
  push(key(SDLK_ESCAPE));
  push(window(SDL_WINDOWEVENT_FOCUS_LOST));  // never reached: the back key left the app
  host_->run();
  EXPECT_EQ(rec_.seen, (std::vector<std::string>{"resize", "key 16777238"}));
  // The focus event is still in SDL's queue, which belongs to the process, so it is dropped before
  // a later test can read it.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(SdlHostTest, BackspaceIsTheBackKeyUnlessAnInputFieldHasTheFocus) {
  // Without this the first run would end at the key and leave its quit event queued for the second
  // run.
  rec_.preventBack = true;
  push(key(SDLK_BACKSPACE));
  push(quitEvent());
  host_->run();
  EXPECT_EQ(rec_.seen, (std::vector<std::string>{"resize", "key 16777238"}));

  auto field = std::make_shared<rt::TextField>();
  field->setType(rt::TextField::Type::Input);
  field->setText("ab");
  host_->stage().addChild(field);
  host_->stage().setFocus(field);
  rec_.seen.clear();
  push(key(SDLK_BACKSPACE));
  push(quitEvent());
  host_->run();
  // With the field focused the same key arrives under another code, so the recorder does not
  // prevent it and the field loses its last letter.
  EXPECT_EQ(rec_.seen, (std::vector<std::string>{"resize", "key 8"}));
  EXPECT_EQ(field->text(), "a");
}

// Tears down as the app would on its own way out, and asks to end it, as a quit dialog's yes does.
struct Leaver : rt::Owner {
  rt::Stage* stage = nullptr;
  int exits = 0;
  void onExiting(rt::Event&) {
    // The count shows that asking to exit from inside the handler does not send the notice again.
    ++exits;
    stage->exitApplication();
  }
};

TEST_F(SdlHostTest, ClosingTheWindowLetsTheAppTearDownAndAnExitRequestEndsTheRun) {
  Leaver leaver;
  leaver.stage = &host_->stage();
  host_->stage().addEventListener(rt::Stage::kExiting, rt::Handler<rt::Event&>(&leaver, &Leaver::onExiting));
  push(quitEvent());
  EXPECT_EQ(host_->run(), 0);
  EXPECT_EQ(leaver.exits, 1);
  EXPECT_TRUE(host_->stage().exitRequested());

  // Once the app has asked to end, a run stops before it takes any input.
  rec_.seen.clear();
  push(window(SDL_WINDOWEVENT_FOCUS_LOST));
  push(window(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(host_->run(), 0);
  // The size report still comes first. The two focus events stay unread, which is why they are
  // flushed below.
  EXPECT_EQ(rec_.seen, (std::vector<std::string>{"resize"}));
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(SdlHostTest, AScreenshotIsThePaintedFrameAtTheWindowsSize) {
  const std::string path = (std::filesystem::temp_directory_path() / "sdl-host-shot.png").string();
  // No run comes before this, so the host has to paint the frame for the screenshot itself.
  ASSERT_TRUE(host_->screenshot(path));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), host_->stage().stageWidth());
  EXPECT_EQ(cairo_image_surface_get_height(png), host_->stage().stageHeight());
  const auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png));
  // Cairo keeps each pixel in 32 bits with alpha or an unused byte on top, so the mask leaves only
  // the colour to compare.
  EXPECT_EQ(px[0] & 0xFFFFFF, 0x336699u);
  cairo_surface_destroy(png);
  std::filesystem::remove(path);
}

}  // namespace
