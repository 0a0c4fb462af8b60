// Each handler reads its stored mute toggle once, when it is first made; that first read runs in a
// fresh child process, since the handlers are one per process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "Enum/EnumLocalSave.h"
#include "handler/KVRMusicHandler.h"
#include "handler/KVRSoundHandler.h"
#include "orvenda/util/LocalSaver.h"

namespace {

// Ends the child process, leaving no store behind (the child's own main made a fresh data folder).
[[noreturn]] void exitChild(bool ok) {
  std::error_code ec;
  if (const char* dir = std::getenv("QUIZCUBE_DATA_DIR")) std::filesystem::remove_all(dir, ec);
  std::exit(ok ? 0 : 1);
}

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
          exitChild(!c.firstMute() && LocalSaver::instance().getValue(c.key) == rt::StoredValue(false));
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
          LocalSaver::instance().save(c.key, true);
          exitChild(c.firstMute());
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
