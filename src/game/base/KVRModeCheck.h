#pragma once
// Which flavour this build is. The flavour is fixed when the app is compiled: a Debug build is the
// debug flavour, any other the release flavour.
#include "runtime/trace/Trace.h"

class KVRModeCheck {
 public:
  KVRModeCheck() = delete;

  static constexpr bool isDebugBuild() { return rt::kDebugFlavour; }
  static constexpr bool isReleaseBuild() { return !isDebugBuild(); }
  // Whether the runtime runs under a debugger.
  static bool isDebugPlayer();
};
