// Each handler reads its stored mute toggle once, when it is first made; that first read runs in a
// fresh child process, since the handlers are one per process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "Enum/EnumLocalSave.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "orvenda/util/LocalSaver.h"

namespace {

struct MuteKeyCase {
  const char* key;
  std::function<bool()> firstMute;  // makes the handler and gives its mute state
};

TEST(MuteKey, TheFirstReadSavesFalseWhenAbsentAndTakesAStoredTrue) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const MuteKeyCase cases[] = {
      {EnumLocalSave::MUSIC_MUTE, [] { return KVRMusicHandler::fnGetInstance().m_bMute(); }},
      {EnumLocalSave::SOUND_MUTE, [] { return KVRSoundHandler::fnGetInstance().m_bMute(); }},
  };
  for (const MuteKeyCase& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EXIT(
        {
          const bool ok = !c.firstMute() && LocalSaver::instance().getValue(c.key) == rt::StoredValue(false);
          std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
          LocalSaver::instance().save(c.key, true);
          std::exit(c.firstMute() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
