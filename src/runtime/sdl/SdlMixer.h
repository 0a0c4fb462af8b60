#pragma once
// SDL_mixer, loaded when the audio device is first opened instead of with the program: the mixer
// and the decoders it brings are some forty libraries, whose loading at start-up would hold up the
// window by milliseconds. Only its functions that the audio backend calls are looked up.
#include <SDL_mixer.h>

namespace rt {

class SdlMixer {
 public:
  // The library, loaded at the first call (by the thread that opens the device; safe from any
  // thread) and kept for the rest of the process. Null, traced, when it or one of its functions
  // cannot be found.
  static const SdlMixer* load();

  decltype(&::Mix_Init) Init;
  decltype(&::Mix_Quit) Quit;
  decltype(&::Mix_OpenAudio) OpenAudio;
  decltype(&::Mix_CloseAudio) CloseAudio;
  decltype(&::Mix_QuerySpec) QuerySpec;
  decltype(&::Mix_AllocateChannels) AllocateChannels;
  decltype(&::Mix_ChannelFinished) ChannelFinished;
  decltype(&::Mix_HookMusicFinished) HookMusicFinished;
  decltype(&::Mix_LoadMUS) LoadMUS;
  decltype(&::Mix_FreeMusic) FreeMusic;
  decltype(&::Mix_FadeInMusicPos) FadeInMusicPos;
  decltype(&::Mix_HaltMusic) HaltMusic;
  decltype(&::Mix_VolumeMusic) VolumeMusic;
  decltype(&::Mix_GetMusicPosition) GetMusicPosition;
  decltype(&::Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&::Mix_FreeChunk) FreeChunk;
  decltype(&::Mix_VolumeChunk) VolumeChunk;
  decltype(&::Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&::Mix_HaltChannel) HaltChannel;
  decltype(&::Mix_GroupOldest) GroupOldest;
};

}  // namespace rt
