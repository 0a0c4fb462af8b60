#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "support/FullDisk.h"
#include "support/ManualTime.h"
#include "support/TraceCapture.h"
#include "runtime/store/KeyValueStore.h"

namespace fs = std::filesystem;
using rt::KeyValueStore;
using rt::StoredValue;
using rt::StoreValue;

namespace {

// A fresh folder under the test data folder for each test.
class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterised tests have slashes in their names. Replacing them turns
    // "Values/StoreRoundTrip" into "Values_StoreRoundTrip", so each test keeps a single folder
    // level.
    std::replace(name.begin(), name.end(), '/', '_');
    // The variable must be set, since a path cannot be built from a null pointer.
    dir_ = fs::path(std::getenv("QUIZCUBE_DATA_DIR")) / name;
    // Removes what an earlier run left but does not make the folder again. Tests that need it
    // before a store opens create it themselves.
    fs::remove_all(dir_);
  }
  fs::path file() const { return dir_ / "LocalSave.sqlite"; }
  // Lists the files a store has moved out of the way, known by the mark in their names. The folder
  // must exist, or the iterator throws.
  std::vector<fs::path> asideFiles() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().find(".damaged-") != std::string::npos) out.push_back(e.path());
    return out;
  }
  fs::path dir_;
};

struct RoundTrip {
  const char* name;
  StoreValue value;
};

class StoreRoundTrip : public Store, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(StoreRoundTrip, KeepsValueAndTypeAcrossAReopen) {
  { KeyValueStore(file()).save("k", GetParam().value); }
  // The first store was a temporary and is already closed, so the value can only come from the
  // file.
  KeyValueStore store(file());
  const StoredValue got = store.get("k");
  ASSERT_TRUE(got.has_value());
  // The index tells which type is held, so the text "200" coming back as the integer 200 fails
  // here.
  EXPECT_EQ(got->index(), GetParam().value.index());
  EXPECT_EQ(*got, GetParam().value);
}

// Picks values that storage could easily mix up: booleans beside 0, digits held as text, and both
// ends of the integer range. The text with a zero byte is given its length, 3, or the string would
// stop after the "a".
const RoundTrip kRoundTrips[] = {
    {"True", true},
    {"False", false},
    {"Zero", std::int64_t{0}},
    {"Negative", std::int64_t{-200}},
    {"Largest", std::numeric_limits<std::int64_t>::max()},
    {"Smallest", std::numeric_limits<std::int64_t>::min()},
    {"EmptyText", std::string()},
    {"NumberAsText", std::string("200")},
    {"TimeText", std::string("3:07")},
    {"Utf8Text", std::string("\xe4\xb8\xad\xe6\x96\x87 nickname")},
    {"TextWithNul", std::string("a\0b", 3)},
    {"SqlLookingText", std::string("'); DROP TABLE store; --")},
};

// Test names may hold only letters, digits and underscores, so each case carries a short name
// instead of using its value.
INSTANTIATE_TEST_SUITE_P(Values, StoreRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store, AbsentIsDistinctFromEveryValueAndFalseIsPresent) {
  KeyValueStore store(file());
  EXPECT_FALSE(store.get("MUSIC_MUTE").has_value());
  store.save("MUSIC_MUTE", false);
  // An optional that holds false is still engaged. Callers must ask has_value() to tell a saved
  // false from a missing key.
  ASSERT_TRUE(store.get("MUSIC_MUTE").has_value());
  EXPECT_EQ(*store.get("MUSIC_MUTE"), StoreValue(false));
  EXPECT_FALSE(store.get("").has_value());
}

TEST_F(Store, KeysAreCaseSensitive) {
  KeyValueStore store(file());
  store.save("zh-hk", std::string("lower"));
  store.save("zh-HK", std::string("upper"));
  EXPECT_EQ(*store.get("zh-hk"), StoreValue(std::string("lower")));
  EXPECT_EQ(*store.get("zh-HK"), StoreValue(std::string("upper")));
  EXPECT_FALSE(store.get("ZH-HK").has_value());
}

TEST_F(Store, ASaveReplacesAValueOfAnotherType) {
  KeyValueStore store(file());
  store.save("COIN_RECORD", std::string("200"));
  // The type changes with the value, from text to integer and then to boolean, and no trace of the
  // old type may affect what is read.
  store.save("COIN_RECORD", std::int64_t{180});
  EXPECT_EQ(*store.get("COIN_RECORD"), StoreValue(std::int64_t{180}));
  store.save("COIN_RECORD", true);
  EXPECT_EQ(*store.get("COIN_RECORD"), StoreValue(true));
}

TEST_F(Store, KeysThatLookLikeSqlAreJustKeys) {
  KeyValueStore store(file());
  // Pasted into a query unescaped, the quote would end the literal and the OR would match every
  // row. The key must be stored whole, so "x" alone finds nothing.
  const std::string key = "x' OR '1'='1";
  store.save(key, std::int64_t{1});
  EXPECT_FALSE(store.get("x").has_value());
  EXPECT_EQ(*store.get(key), StoreValue(std::int64_t{1}));
}

TEST_F(Store, ClearErasesEveryKeyForGood) {
  {
    KeyValueStore store(file());
    store.save("a", true);
    store.save("b", std::int64_t{2});
    store.clear();
    EXPECT_FALSE(store.get("a").has_value());
  }
  KeyValueStore again(file());
  EXPECT_FALSE(again.get("b").has_value());
  // The cleared file must still accept saves, so clear may not leave it unusable.
  again.save("a", std::int64_t{3});
  EXPECT_EQ(*again.get("a"), StoreValue(std::int64_t{3}));
}

// One step's saves are seen by reads inside it, kept together, and undone together when the action
// throws; a nested step joins the outer one.
TEST_F(Store, OneStepKeepsItsSavesTogether) {
  {
    KeyValueStore store(file());
    store.inOneStep([&] {
      store.save("coins", std::int64_t{150});
      // The step is not committed yet, but reads on the same store must already see its saves.
      EXPECT_EQ(*store.get("coins"), StoreValue(std::int64_t{150}));
      store.inOneStep([&] { store.save("unlocked", true); });
      store.save("price", std::int64_t{100});
    });
    EXPECT_THROW(store.inOneStep([&] {
      store.save("coins", std::int64_t{0});
      // This inner step returns normally before the outer one throws. Its save must still be
      // undone, so "unlocked" is true after the reopen.
      store.inOneStep([&] { store.save("unlocked", false); });
      throw std::runtime_error("interrupted");
    }),
                 std::runtime_error);
    EXPECT_EQ(*store.get("coins"), StoreValue(std::int64_t{150}));
  }
  KeyValueStore again(file());
  EXPECT_EQ(*again.get("coins"), StoreValue(std::int64_t{150}));
  EXPECT_EQ(*again.get("unlocked"), StoreValue(true));
  EXPECT_EQ(*again.get("price"), StoreValue(std::int64_t{100}));
}

// Counts what the store's probe hears while it lives.
struct Heard {
  Heard() {
    // The probe is a single static hook that captures this object, so the destructor must remove
    // it before the counters go away. Anything other than a commit counts as a sync.
    KeyValueStore::setProbe([this](KeyValueStore::Probe p) { ++(p == KeyValueStore::Probe::Commit ? commits : syncs); });
  }
  ~Heard() { KeyValueStore::setProbe(nullptr); }
  int commits = 0;
  int syncs = 0;
};

// Saves are committed at once but not synced each on its own: a burst of saves gets one sync from a
// wake-up that leaves the sync itself room within the second, a step is one commit, nothing is synced
// twice, and a commit long after the last sync waits for the wake-up too. Every instant is the
// scheduler's hand-moved clock.
TEST_F(Store, CommitsWaitAtMostASecondForOneSync) {
  ManualTime time;
  KeyValueStore store(file());
  Heard heard;
  for (int i = 0; i < 50; ++i) store.save("cube_3_21_" + std::to_string(i), std::string("number:") + std::to_string(i % 9));
  store.inOneStep([&] {
    store.save("COIN_RECORD", std::int64_t{150});
    store.save("hint_coin_consume_3_21", std::int64_t{100});
  });
  EXPECT_EQ(heard.commits, 51);
  EXPECT_EQ(heard.syncs, 0);
  time.advance(899);
  EXPECT_EQ(heard.syncs, 0);
  time.advance(1);
  EXPECT_EQ(heard.syncs, 1) << "a tenth of the second is left for the sync";
  time.advance(5000);
  EXPECT_EQ(heard.syncs, 1) << "nothing new to sync";
  store.save("PEN_COLOR", std::int64_t{5});
  EXPECT_EQ(heard.syncs, 1) << "no sync inside the save, however long after the last";
  time.advance(900);
  EXPECT_EQ(heard.syncs, 2);
  KeyValueStore::syncAll();
  EXPECT_EQ(heard.syncs, 2);
  store.save("PEN_COLOR", std::int64_t{4});
  KeyValueStore::syncAll();
  EXPECT_EQ(heard.syncs, 3) << "going to the background syncs at once";
  time.advance(2000);
  EXPECT_EQ(heard.syncs, 3);
}

// Saving the value a key holds (same type, same value) writes nothing and leaves nothing to sync,
// alone or in a step; a value of another type is a change.
TEST_F(Store, ASaveOfTheValueHeldWritesNothing) {
  ManualTime time;
  KeyValueStore store(file());
  store.save("TOTAL_QUIZ_HARD", std::int64_t{600});
  store.save("MUSIC_MUTE", false);
  time.advance(1000);
  Heard heard;
  store.save("TOTAL_QUIZ_HARD", std::int64_t{600});
  store.inOneStep([&] {
    store.save("MUSIC_MUTE", false);
    store.save("TOTAL_QUIZ_HARD", std::int64_t{600});
  });
  time.advance(5000);
  EXPECT_EQ(heard.commits, 0);
  EXPECT_EQ(heard.syncs, 0);
  store.save("TOTAL_QUIZ_HARD", std::string("600"));
  store.save("MUSIC_MUTE", std::int64_t{0});
  EXPECT_EQ(heard.commits, 2);
  EXPECT_EQ(*store.get("MUSIC_MUTE"), StoreValue(std::int64_t{0}));
}

// A clock's count may wait for its sync up to five seconds (less the room for the sync), so a stage
// left open syncs once every five seconds; anything else that comes brings the sync forward to its
// own second.
TEST_F(Store, SavesThatMayWaitAreSyncedWithinFiveSeconds) {
  ManualTime time;
  KeyValueStore store(file());
  Heard heard;
  const auto tick = [&](int second) {
    store.save("time_3_21", std::string("00:") + (second < 10 ? "0" : "") + std::to_string(second),
               KeyValueStore::Sync::MayWait);
  };
  tick(1);
  time.advance(4899);
  EXPECT_EQ(heard.syncs, 0);
  time.advance(1);
  EXPECT_EQ(heard.syncs, 1);
  // A stage left open for 20 more seconds, one tick a second.
  for (int second = 2; second <= 21; ++second) {
    time.advance(second == 2 ? 100 : 1000);
    tick(second);
  }
  time.advance(4900);
  EXPECT_EQ(heard.syncs, 5) << "one sync each five seconds";
  tick(22);
  time.advance(2000);
  store.save("cube_3_21_4", std::string("number:7"));
  time.advance(899);
  EXPECT_EQ(heard.syncs, 5);
  time.advance(1);
  EXPECT_EQ(heard.syncs, 6) << "a digit waits a second at most, and takes the clock's count along";
  time.advance(10000);
  EXPECT_EQ(heard.syncs, 6);
}

// A child saves in a loop and tells the parent after each save returns; the parent kills it without
// warning. Every save it was told of must be readable by the next process.
TEST_F(Store, ASaveThatReturnedSurvivesSigkill) {
  int pipefd[2];
  ASSERT_EQ(::pipe(pipefd), 0);
  // The fork comes before either process opens the store, because a SQLite connection must not be
  // carried across one.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipefd[0]);
    KeyValueStore store(file());
    for (std::int64_t i = 0; i < 1000000; ++i) {
      store.save("key_" + std::to_string(i), i);
      store.save("latest", i);
      // A write this small to a pipe is not split, so the parent never reads half a number. The
      // child leaves through _exit so that it does not run the parent's test clean-up.
      if (::write(pipefd[1], &i, sizeof i) != sizeof i) ::_exit(1);
    }
    ::_exit(0);
  }
  ::close(pipefd[1]);
  std::int64_t acked = -1, n = 0;
  while (acked < 300 && ::read(pipefd[0], &n, sizeof n) == sizeof n) acked = n;
  ::kill(child, SIGKILL);
  // Once the child is gone and the parent's own write end is closed, the drain below ends at
  // end-of-file instead of blocking.
  int status = 0;
  ::waitpid(child, &status, 0);
  // Acknowledgements already in the pipe were written after their saves returned.
  while (::read(pipefd[0], &n, sizeof n) == sizeof n) acked = n;
  ::close(pipefd[0]);
  // Proves the child was killed in the middle of its work and did not finish or fail by itself.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(acked, 300);

  KeyValueStore store(file());
  for (std::int64_t i = 0; i <= acked; ++i) ASSERT_EQ(store.get("key_" + std::to_string(i)), StoredValue(i)) << i;
  const auto latest = std::get<std::int64_t>(*store.get("latest"));
  // The kill may fall between a save and its acknowledgement, so "latest" can be ahead: 306 when
  // the last number read was 305. It can never be behind.
  EXPECT_GE(latest, acked);
}

struct Damage {
  const char* name;
  std::function<void(const fs::path&)> apply;
};

class StoreDamaged : public Store, public ::testing::WithParamInterface<Damage> {};

TEST_P(StoreDamaged, IsSetAsideAndReplacedByAnEmptyStore) {
  {
    fs::create_directories(dir_);
    KeyValueStore store(file());
    // 500 values of 200 bytes come to about 100 kB, so the file has many pages and the damage from
    // 4096 to 12287 lands inside it.
    for (int i = 0; i < 500; ++i) store.save("key_" + std::to_string(i), std::string(200, 'x'));
  }
  GetParam().apply(file());
  // Measured after the damage, to show later that the file set aside was kept at that size and not
  // rewritten.
  const auto damagedSize = fs::file_size(file());

  TraceCapture traces;
  {
    KeyValueStore store(file());
    EXPECT_FALSE(store.get("key_1").has_value());
    store.save("after", true);
  }
  const auto aside = asideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(traces.has("store damaged (")) << traces.lines.front();
  EXPECT_TRUE(traces.has("set aside as " + aside.front().string() + ", starting empty"));
  // "not an error" is SQLite's text for success. Finding it would mean the reason was read from
  // the wrong result.
  EXPECT_FALSE(traces.has("not an error"));
  EXPECT_EQ(fs::file_size(aside.front()), damagedSize);
  KeyValueStore reopened(file());
  EXPECT_EQ(reopened.get("after"), StoredValue(true));
}

// Opening for both reading and writing keeps the existing contents, so only the chosen range
// changes. The bytes follow a fixed pattern, so a failure can be repeated.
void overwrite(const fs::path& file, std::uintmax_t at, std::size_t count) {
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(at));
  for (std::size_t i = 0; i < count; ++i) f.put(static_cast<char>(0xA5 ^ (i * 31)));
}

const Damage kDamages[] = {
    {"NotADatabase",
     [](const fs::path& f) {
       // A write-ahead log left beside the file could bring old pages back, so it goes before the
       // text is written.
       fs::remove(f.string() + "-wal");
       std::ofstream(f, std::ios::trunc | std::ios::binary) << "this is not a store, just text";
     }},
    {"HeaderOverwritten", [](const fs::path& f) { overwrite(f, 0, 100); }},
    {"PagesOverwritten", [](const fs::path& f) { overwrite(f, 4096, 8192); }},
};

INSTANTIATE_TEST_SUITE_P(Files, StoreDamaged, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store, AnUnwritableLocationKeepsTheStoreInMemory) {
  fs::create_directories(dir_);
  // A plain file in the place of a folder stops the path from being created even for a user whom
  // permissions would not stop.
  std::ofstream(dir_ / "blocker") << "a file where the folder should be";
  TraceCapture traces;
  KeyValueStore store(dir_ / "blocker" / "LocalSave.sqlite");
  store.save("PEN_COLOR", std::int64_t{3});
  EXPECT_EQ(store.get("PEN_COLOR"), StoredValue(std::int64_t{3}));
  EXPECT_TRUE(traces.has("store not writable (")) << traces.lines.front();
  EXPECT_TRUE(traces.has("progress kept in memory until the game ends"));
  EXPECT_FALSE(traces.has("not an error"));
}

int linesWith(const TraceCapture& traces, const std::string& text) {
  return static_cast<int>(std::count_if(traces.lines.begin(), traces.lines.end(),
                                        [&](const std::string& l) { return l.find(text) != std::string::npos; }));
}

// While the disk is full, the commits of a pass (a step) and of single saves fail: their values stay
// readable as saved, once traced with the reason, while the file keeps the old ones; an action that
// throws is still undone. The first commit after the disk has room writes them all, and a reopened
// store finds them.
TEST_F(Store, CommitsTheDiskRefusesAreKeptInMemoryUntilOneSucceeds) {
  ManualTime time;
  TraceCapture traces;
  {
    KeyValueStore store(file());
    store.save("STAGE_RECORD_HARD", std::int64_t{5});
    store.save("COIN_RECORD", std::int64_t{200});
    store.save("cube_3_5_4", std::string("number:7"));
    {
      FullDisk full;
      store.inOneStep([&] {
        store.save("STAGE_RECORD_HARD", std::int64_t{6});
        store.save("earned_coin_3_5", std::int64_t{25});
        store.save("COIN_RECORD", std::int64_t{225});
        store.save("cube_3_5_4", std::string());
      });
      store.save("time_3_6", std::string("00:00"));
      EXPECT_THROW(store.inOneStep([&] {
        store.save("COIN_RECORD", std::int64_t{0});
        throw std::runtime_error("interrupted");
      }),
                   std::runtime_error);
      EXPECT_EQ(store.get("STAGE_RECORD_HARD"), StoredValue(std::int64_t{6}));
      EXPECT_EQ(store.get("earned_coin_3_5"), StoredValue(std::int64_t{25}));
      EXPECT_EQ(store.get("COIN_RECORD"), StoredValue(std::int64_t{225})) << "the throwing action is undone";
      EXPECT_EQ(store.get("cube_3_5_4"), StoredValue(std::string()));
      EXPECT_EQ(store.get("time_3_6"), StoredValue(std::string("00:00")));
      EXPECT_EQ(storedOnDisk(file(), "STAGE_RECORD_HARD"), "5");
      EXPECT_EQ(storedOnDisk(file(), "earned_coin_3_5"), "absent");
      EXPECT_EQ(storedOnDisk(file(), "COIN_RECORD"), "200");
      EXPECT_EQ(linesWith(traces, "store: a commit failed (database or disk is full)"), 1) << traces.lines.size();
    }
    store.save("PEN_COLOR", std::int64_t{4});
    EXPECT_TRUE(traces.has("store: the saves kept in memory since a failed commit are written"));
    EXPECT_EQ(storedOnDisk(file(), "STAGE_RECORD_HARD"), "6");
    EXPECT_EQ(storedOnDisk(file(), "COIN_RECORD"), "225");
  }
  KeyValueStore again(file());
  EXPECT_EQ(again.get("STAGE_RECORD_HARD"), StoredValue(std::int64_t{6}));
  EXPECT_EQ(again.get("earned_coin_3_5"), StoredValue(std::int64_t{25}));
  EXPECT_EQ(again.get("COIN_RECORD"), StoredValue(std::int64_t{225}));
  EXPECT_EQ(again.get("cube_3_5_4"), StoredValue(std::string()));
  EXPECT_EQ(again.get("time_3_6"), StoredValue(std::string("00:00")));
  EXPECT_EQ(again.get("PEN_COLOR"), StoredValue(std::int64_t{4}));
  EXPECT_FALSE(traces.has("lost"));
}

// The store is closed while the disk is still full: the saves it could not write are named lost.
TEST_F(Store, SavesStillUnwrittenWhenTheStoreClosesAreTracedAsLost) {
  { KeyValueStore(file()).save("PEN_COLOR", std::int64_t{1}); }
  TraceCapture traces;
  {
    FullDisk full;
    KeyValueStore store(file());
    store.save("PEN_COLOR", std::int64_t{2});
    store.clear();
    store.save("APP_RATE", true);
    EXPECT_FALSE(store.get("PEN_COLOR").has_value()) << "the erasure counts while kept in memory";
    EXPECT_EQ(store.get("APP_RATE"), StoredValue(true));
  }
  EXPECT_TRUE(traces.has("store: the saves kept in memory since a failed commit could not be written and are lost "
                         "(1 keys, after an erasure of every key)"));
  EXPECT_EQ(storedOnDisk(file(), "PEN_COLOR"), "1");
}

// A row an editor left without a value reads as absent, with a trace line.
TEST_F(Store, ARowWithoutAValueIsReadAsAbsentWithATrace) {
  { KeyValueStore(file()).save("COIN_RECORD", std::int64_t{200}); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "UPDATE store SET value = NULL WHERE key = 'COIN_RECORD'", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  TraceCapture traces;
  KeyValueStore store(file());
  EXPECT_FALSE(store.get("COIN_RECORD").has_value());
  EXPECT_TRUE(traces.has("store: COIN_RECORD holds no value (NULL) and is read as absent"));
}

struct NumberCase {
  const char* name;
  StoredValue stored;
  // Empty when the stored value is not a whole number that fits in 64 bits.
  std::optional<std::int64_t> number;
};

class StoredNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StoredNumber, ReadsIntegersAndDecimalText) { EXPECT_EQ(rt::storedNumber(GetParam().stored), GetParam().number); }

// Text counts only if all of it is a number, so "12a" gives nothing and not 12. The twenty-digit
// case is above the 64-bit maximum of 9223372036854775807 and must be refused, not clipped.
const NumberCase kNumbers[] = {
    {"Integer", StoreValue(std::int64_t{180}), 180},
    {"DecimalText", StoreValue(std::string("200")), 200},
    {"NegativeText", StoreValue(std::string("-15")), -15},
    {"PlusText", StoreValue(std::string("+7")), 7},
    {"Absent", std::nullopt, std::nullopt},
    {"Boolean", StoreValue(true), std::nullopt},
    {"EmptyText", StoreValue(std::string()), std::nullopt},
    {"TrailingJunk", StoreValue(std::string("12a")), std::nullopt},
    {"Fraction", StoreValue(std::string("1.5")), std::nullopt},
    {"LoneSign", StoreValue(std::string("+")), std::nullopt},
    {"TooLarge", StoreValue(std::string("99999999999999999999")), std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Values, StoredNumber, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
