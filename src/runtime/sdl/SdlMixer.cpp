#include "runtime/sdl/SdlMixer.h"

#include <dlfcn.h>

#include "runtime/trace/Trace.h"

namespace rt {

namespace {
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <class F>
bool find(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  if (!function) tracef("audio: ", kLibrary, " has no ", name);
  return function != nullptr;
}

const SdlMixer* loadMixer() {
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    tracef("audio: cannot load the mixer (", dlerror(), "); sounds are silent");
    return nullptr;
  }
  static SdlMixer mixer;
  SdlMixer& m = mixer;
  const bool found = find(library, "Mix_Init", m.Init) && find(library, "Mix_Quit", m.Quit) &&
                     find(library, "Mix_OpenAudio", m.OpenAudio) && find(library, "Mix_CloseAudio", m.CloseAudio) &&
                     find(library, "Mix_QuerySpec", m.QuerySpec) &&
                     find(library, "Mix_AllocateChannels", m.AllocateChannels) &&
                     find(library, "Mix_ChannelFinished", m.ChannelFinished) &&
                     find(library, "Mix_HookMusicFinished", m.HookMusicFinished) &&
                     find(library, "Mix_LoadMUS", m.LoadMUS) && find(library, "Mix_FreeMusic", m.FreeMusic) &&
                     find(library, "Mix_FadeInMusicPos", m.FadeInMusicPos) &&
                     find(library, "Mix_HaltMusic", m.HaltMusic) && find(library, "Mix_VolumeMusic", m.VolumeMusic) &&
                     find(library, "Mix_GetMusicPosition", m.GetMusicPosition) &&
                     find(library, "Mix_LoadWAV_RW", m.LoadWAV_RW) &&
                     find(library, "Mix_QuickLoad_RAW", m.QuickLoad_RAW) &&
                     find(library, "Mix_FreeChunk", m.FreeChunk) && find(library, "Mix_VolumeChunk", m.VolumeChunk) &&
                     find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed) &&
                     find(library, "Mix_HaltChannel", m.HaltChannel) && find(library, "Mix_GroupOldest", m.GroupOldest);
  if (!found) {
    tracef("audio: the mixer is not one this game can use; sounds are silent");
    dlclose(library);
    return nullptr;
  }
  return &mixer;
}
}  // namespace

const SdlMixer* SdlMixer::load() {
  static const SdlMixer* const loaded = loadMixer();
  return loaded;
}

}  // namespace rt
