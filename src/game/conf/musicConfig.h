#pragma once
// The app's one background track, given by every screen that starts the music.

class musicConfig {
 public:
  musicConfig() = delete;

  static constexpr const char* GAME_MUSIC = "resource/music/background.mp3";
};
