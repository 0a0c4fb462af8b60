// The game's entry point. Until the game's own start-up exists it shows the demo screen.
//   quizcube                      opens the window and runs until it is closed
//   quizcube --screenshot FILE    paints the first frame into a PNG file and exits
//   quizcube --first-frame        shows the first frame and exits (the start-up measure)
#include <cstdio>
#include <memory>
#include <string>

#include "DemoScreen.h"
#include "runtime/clip/ClipLibrary.h"
#include "runtime/sdl/SdlHost.h"

int main(int argc, char** argv) {
  std::string screenshot;
  bool firstFrameOnly = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (arg == "--first-frame") {
      firstFrameOnly = true;
    } else {
      std::fprintf(stderr, "usage: quizcube [--screenshot FILE | --first-frame]\n");
      return 2;
    }
  }
  rt::SdlHost host("QuizCube");
  if (!host.ok()) return 1;
  rt::ClipLibrary::instance().load(std::string(KV_SOURCE_DIR) + "/resource/clips");
  auto demo = std::make_shared<DemoScreen>(host.stage(), [&host] { host.quit(); });
  host.stage().addChild(demo);
  if (!screenshot.empty()) return host.screenshot(screenshot) ? 0 : 1;
  return host.run(firstFrameOnly);
}
