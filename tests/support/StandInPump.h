#pragma once
// Lets real time pass for the loopback stand-ins while the app's scheduler runs: each step waits a
// real millisecond and moves a hand-driven clock by `stepMs` (another clock just runs what is due).
#include <functional>

class StandInPump {
 public:
  StandInPump() = delete;

  // Steps until `done` holds; false when it still did not after `realMs` of real time.
  static bool until(const std::function<bool()>& done, int realMs = 5000, double stepMs = 1);
  // Steps for `realMs` of real time.
  static void forMs(int realMs, double stepMs = 1);
};
