#pragma once
// The one place where the game's sections join the section host's table. The program calls it once
// before it builds the host; scenario tests call it the same way.
class GameSections {
 public:
  GameSections() = delete;

  static void fnRegisterAll();
};
