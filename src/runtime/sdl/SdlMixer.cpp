/*
 * Fills one process-wide table with the mixer's functions, looked up by name at run time, and
 * hands out a pointer to it only when the table is complete, so callers test one pointer instead
 * of each function.
 */
#include "runtime/sdl/SdlMixer.h"

#include "runtime/loader/SharedLibrary.h"
#include "runtime/trace/Trace.h"

namespace rt {

namespace {
const SdlMixer* loadMixer() {
  // Static because its address is returned and must outlive this call.
  static SdlMixer m;
  const auto lib = SharedLibrary::open("libSDL2_mixer-2.0.so.0");
  // The chain stops at the first name not found, leaving the later pointers null.
  const bool found =
      lib && lib->find("Mix_Init", m.Init) && lib->find("Mix_Quit", m.Quit) && lib->find("Mix_OpenAudio", m.OpenAudio) &&
      lib->find("Mix_CloseAudio", m.CloseAudio) && lib->find("Mix_QuerySpec", m.QuerySpec) &&
      lib->find("Mix_AllocateChannels", m.AllocateChannels) && lib->find("Mix_ChannelFinished", m.ChannelFinished) &&
      lib->find("Mix_HookMusicFinished", m.HookMusicFinished) && lib->find("Mix_LoadMUS", m.LoadMUS) &&
      lib->find("Mix_FreeMusic", m.FreeMusic) && lib->find("Mix_FadeInMusicPos", m.FadeInMusicPos) &&
      lib->find("Mix_HaltMusic", m.HaltMusic) && lib->find("Mix_VolumeMusic", m.VolumeMusic) &&
      lib->find("Mix_GetMusicPosition", m.GetMusicPosition) && lib->find("Mix_LoadWAV_RW", m.LoadWAV_RW) &&
      lib->find("Mix_QuickLoad_RAW", m.QuickLoad_RAW) && lib->find("Mix_FreeChunk", m.FreeChunk) &&
      lib->find("Mix_VolumeChunk", m.VolumeChunk) && lib->find("Mix_PlayChannelTimed", m.PlayChannelTimed) &&
      lib->find("Mix_HaltChannel", m.HaltChannel) && lib->find("Mix_GroupOldest", m.GroupOldest);
  if (!found) {
    trace("audio: no mixer to play through; sounds are silent");
    return nullptr;
  }
  return &m;
}
}  // namespace

const SdlMixer* SdlMixer::load() {
  // Concurrent first calls wait for one load; a null result is kept too, so a failure is traced
  // once and not retried.
  static const SdlMixer* const loaded = loadMixer();
  return loaded;
}

}  // namespace rt
