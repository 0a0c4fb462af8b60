#pragma once
// A stored mute toggle (MUSIC_MUTE, SOUND_MUTE): true when muted; a key never saved reads as not
// muted and is then saved as false.

class MuteSetting {
 public:
  MuteSetting() = delete;

  static bool fnRead(const char* key);
  static void fnSave(const char* key, bool muted);
};
