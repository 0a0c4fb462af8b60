#pragma once
// The game's process-wide fields put back at what a new process starts with, for scenario tests
// that launch the game more than once in one test program.
class ProcessState {
 public:
  ProcessState() = delete;

  static void reset();
};
