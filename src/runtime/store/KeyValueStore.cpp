#include "runtime/store/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "runtime/event/Owner.h"
#include "runtime/time/Scheduler.h"
#include "runtime/trace/Trace.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

// The type column keeps a value's type, since SQLite keeps truth values as integers.
enum ValueType : int { kBool = 0, kInt = 1, kText = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)"
    " WITHOUT ROWID";

enum class Outcome { Ok, Damaged, Unwritable };

Outcome classify(int rc) {
  const int primary = rc & 0xff;
  return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Outcome::Damaged : Outcome::Unwritable;
}

// How long a committed save waits at most for its sync to the disk, the sync included (ms).
constexpr double kSoonMs = 1000;
constexpr double kMayWaitMs = 5000;
// The part of that wait kept for the sync itself and a late wake-up: the slowest sync so far, within
// these bounds (ms).
constexpr double kLeastAllowanceMs = 100;
constexpr double kMostAllowanceMs = 500;

std::function<void(KeyValueStore::Probe)>& probe() {
  static std::function<void(KeyValueStore::Probe)> fn;
  return fn;
}

void tell(KeyValueStore::Probe what) {
  if (probe()) probe()(what);
}

int onCommit(void*) {
  tell(KeyValueStore::Probe::Commit);
  return 0;
}

// Runs a statement that needs no parameters and returns its first column as text when it gives a row.
int runPlain(sqlite3* db, const char* sql, std::string* firstColumn = nullptr) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (firstColumn && firstColumn->empty()) {
      const unsigned char* text = sqlite3_column_text(st, 0);
      *firstColumn = text ? reinterpret_cast<const char*>(text) : "";
    }
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string utcStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// Syncs a folder, so that the entries made in it survive a power cut.
void syncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0)
    tracef("store: the folder ", folder.string(), " could not be synced (", std::strerror(errno),
           "); a power cut soon may lose what was made in it");
  if (fd >= 0) ::close(fd);
}

// Makes `folder` and the missing folders above it, each synced into the folder that holds it, so a
// power cut early in the first session cannot lose the store's folder.
void makeFolder(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> missing;
  for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
    missing.push_back(p);
    if (p == p.parent_path()) break;
  }
  if (missing.empty() || !fs::create_directories(folder, ec)) return;  // a failure shows when the file opens
  for (auto p = missing.rbegin(); p != missing.rend(); ++p)
    syncFolder(p->has_parent_path() ? p->parent_path() : fs::path("."));
}

// Saves that are not in the file yet: values by key, after an erasure of every key when `cleared`.
struct Unwritten {
  bool cleared = false;
  std::map<std::string, StoreValue, std::less<>> values;

  bool empty() const { return !cleared && values.empty(); }
  // What the saves say of `key`: its value or absent; none when the file decides.
  std::optional<StoredValue> find(std::string_view key) const {
    if (const auto it = values.find(key); it != values.end()) return it->second;
    if (cleared) return StoredValue();
    return std::nullopt;
  }
  void erase() {
    cleared = true;
    values.clear();
  }
  // Adds saves made after these.
  void add(Unwritten&& later) {
    if (later.cleared) erase();
    for (auto& [key, value] : later.values) values.insert_or_assign(key, std::move(value));
  }
};

// Renames a damaged store (and its write-ahead log) aside, keeping it for inspection; gives the new
// name, or none (with the reason in `why`) when the file cannot be moved.
std::optional<fs::path> setAside(const fs::path& file, std::string& why) {
  std::error_code ec;
  fs::path aside = file.string() + ".damaged-" + utcStamp();
  for (int n = 1; fs::exists(aside, ec); ++n) aside = file.string() + ".damaged-" + utcStamp() + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  const fs::path wal = file.string() + "-wal";
  if (fs::exists(wal, ec)) fs::rename(wal, aside.string() + "-wal", ec);
  fs::remove(file.string() + "-shm", ec);
  return aside;
}

}  // namespace

class KeyValueStore::Db {
 public:
  explicit Db(const fs::path& file) {
    Scheduler::instance();  // made first, so it outlives the store's wake-ups
    if (file.has_parent_path()) makeFolder(file.parent_path());
    std::string why;
    Outcome outcome = openFile(file, why);
    if (outcome == Outcome::Damaged) {
      close();
      std::string moveWhy;
      if (const auto aside = setAside(file, moveWhy)) {
        tracef("store damaged (", file.string(), ": ", why, "), set aside as ", aside->string(), ", starting empty");
        outcome = openFile(file, why);
      } else {
        why += "; it cannot be set aside: " + moveWhy;
      }
    }
    if (outcome != Outcome::Ok) {
      tracef("store not writable (", file.string(), ": ", why, "), progress kept in memory until the game ends");
      walSync_ = false;
      openMemory();
    }
    openStores().insert(this);
  }

  ~Db() {
    openStores().erase(this);
    writeUnwritten();
    if (!unwritten_.empty())
      tracef("store: the saves kept in memory since a failed commit could not be written and are lost (",
             unwritten_.values.size(), " keys", unwritten_.cleared ? ", after an erasure of every key)" : ")");
    if (Scheduler::instance().pending(wake_)) Scheduler::instance().cancel(wake_);
    // Closing the last connection checkpoints the log into the file with its syncs.
    close();
  }

  static std::set<Db*>& openStores() {
    static std::set<Db*> all;
    return all;
  }

  void save(std::string_view key, const StoreValue& value, Sync sync) {
    if (!put_ || get(key) == StoredValue(value)) return;
    write(
        sync, [&] { step_.values.insert_or_assign(std::string(key), value); }, [&] { return put(key, value); });
  }

  StoredValue get(std::string_view key) {
    if (depth_ > 0)
      if (auto saved = step_.find(key)) return *saved;
    if (auto saved = unwritten_.find(key)) return *saved;
    if (!get_) return std::nullopt;
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    StoredValue out;
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW && sqlite3_column_type(get_, 1) == SQLITE_NULL) {
      tracef("store: ", key, " holds no value (NULL) and is read as absent");
    } else if (rc == SQLITE_ROW) {
      switch (sqlite3_column_int(get_, 0)) {
        case kBool: out = StoreValue(sqlite3_column_int64(get_, 1) != 0); break;
        case kInt: out = StoreValue(static_cast<std::int64_t>(sqlite3_column_int64(get_, 1))); break;
        case kText: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 1));
          out = StoreValue(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(get_, 1))));
          break;
        }
        default: tracef("store: a value of unknown type is read as absent"); break;
      }
    } else if (rc != SQLITE_DONE) {
      tracef("store: read failed: ", error());
    }
    sqlite3_reset(get_);
    sqlite3_clear_bindings(get_);
    return out;
  }

  void clear() {
    if (!db_) return;
    write(
        Sync::Soon, [this] { step_.erase(); }, [this] { return runPlain(db_, "DELETE FROM store") == SQLITE_OK; });
  }

  void inOneStep(const std::function<void()>& action) {
    ++depth_;
    struct Close {
      Db& db;
      ~Close() {
        // An action that throws leaves the store as it was before it.
        if (--db.depth_ == 0) db.end(std::uncaught_exceptions() > 0);
      }
    } close{*this};
    action();
  }

  // Writes the saves a failed commit kept in memory, when there are any, in a commit of their own.
  void writeUnwritten() {
    if (!unwritten_.empty() && db_) write(Sync::Soon, [] {}, [] { return true; });
  }

  // Syncs the committed saves that wait for it, if any.
  void sync() {
    if (Scheduler::instance().pending(wake_)) Scheduler::instance().cancel(wake_);
    wake_ = 0;
    if (!unsynced_) return;
    unsynced_ = false;
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log || !log->pMethods) return;
    const double start = Scheduler::instance().now();
    if (const int rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL); rc != SQLITE_OK)
      tracef("store: sync failed (", sqlite3_errstr(rc), "); a power cut may lose the saves since the last one");
    slowestSync_ = std::max(slowestSync_, Scheduler::instance().now() - start);
    tell(Probe::Sync);
  }

 private:
  std::string error() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

  // One write of the open step (of a step of its own outside one): `keep` records it in the step,
  // `apply` makes it in the file and says whether that worked. The step's transaction begins at its
  // first write, with the writes a failed commit kept in memory; once a write has failed, the
  // step's later writes are only recorded.
  template <class Keep, class Apply>
  void write(Sync sync, const Keep& keep, const Apply& apply) {
    if (depth_ == 0) {
      inOneStep([&] { write(sync, keep, apply); });
      return;
    }
    keep();
    if (sync == Sync::Soon) stepSoon_ = true;
    if (stepFailed_) return;
    bool done = false;
    if (stepOpen_) {
      done = apply();
    } else {
      stepOpen_ = run(begin_);
      done = stepOpen_ && putUnwritten() && apply();
    }
    if (!done) {
      stepFailed_ = true;
      failure_ = error();
    }
  }

  // Ends the outermost step: commits its writes, or keeps them in memory when the commit fails; an
  // action that threw has its writes undone.
  void end(bool thrown) {
    const bool open = std::exchange(stepOpen_, false);
    const bool failed = std::exchange(stepFailed_, false);
    const bool soon = std::exchange(stepSoon_, false);
    Unwritten saves = std::exchange(step_, Unwritten());
    std::string why = std::exchange(failure_, std::string());
    if (thrown || (!open && !failed)) {
      if (open && sqlite3_get_autocommit(db_) == 0) runPlain(db_, "ROLLBACK");
      return;
    }
    if (!failed) {
      if (run(commit_)) {
        if (!unwritten_.empty()) tracef("store: the saves kept in memory since a failed commit are written");
        unwritten_ = Unwritten();
        committed(soon);
        return;
      }
      why = error();
    }
    if (sqlite3_get_autocommit(db_) == 0) runPlain(db_, "ROLLBACK");
    if (unwritten_.empty())
      tracef("store: a commit failed (", why, "); its saves are kept in memory and written with the next commit that succeeds");
    unwritten_.add(std::move(saves));
  }

  // Puts the saves kept in memory into the open transaction.
  bool putUnwritten() {
    if (unwritten_.cleared && runPlain(db_, "DELETE FROM store") != SQLITE_OK) return false;
    for (const auto& [key, value] : unwritten_.values)
      if (!put(key, value)) return false;
    return true;
  }

  bool put(std::string_view key, const StoreValue& value) {
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::visit(
        [this](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) {
            sqlite3_bind_int(put_, 2, kBool);
            sqlite3_bind_int(put_, 3, v ? 1 : 0);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            sqlite3_bind_int(put_, 2, kInt);
            sqlite3_bind_int64(put_, 3, v);
          } else {
            sqlite3_bind_int(put_, 2, kText);
            sqlite3_bind_text(put_, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
          }
        },
        value);
    const bool done = sqlite3_step(put_) == SQLITE_DONE;
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
    return done;
  }

  // A commit reached the log. Its sync is left to a wake-up due when the commit has waited as long as
  // it may, less the allowance for the sync itself; a later commit that may wait less brings the
  // wake-up forward. So syncs stay about a second apart (five when only saves that may wait come).
  void committed(bool soon) {
    if (!walSync_) return;
    unsynced_ = true;
    Scheduler& scheduler = Scheduler::instance();
    const double allowance = std::clamp(slowestSync_, kLeastAllowanceMs, kMostAllowanceMs);
    const double due = scheduler.now() + (soon ? kSoonMs : kMayWaitMs) - allowance;
    if (scheduler.pending(wake_)) {
      if (due >= wakeDue_) return;
      scheduler.cancel(wake_);
    }
    wakeDue_ = due;
    wake_ = scheduler.after(life_, due - scheduler.now(), [this] { sync(); });
  }

  // Opens the file as the store; on a failure `why` says what went wrong.
  Outcome openFile(const fs::path& file, std::string& why) {
    const auto failed = [&](int rc) {
      why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
      return classify(rc);
    };
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 250);
    if (sqlite3_db_readonly(db_, "main") == 1) {
      why = "the file is read-only";
      return Outcome::Unwritable;
    }
    std::string mode;
    if ((rc = runPlain(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return failed(rc);
    // In a write-ahead log a commit without a sync survives a crash of the app, and a power cut
    // can only lose the commits since the last sync, which a wake-up makes within the second. A
    // rollback journal (where the log cannot be kept) must sync every commit to stay sound.
    walSync_ = mode == "wal";
    if (!walSync_) tracef("store: ", file.string(), " keeps a rollback journal (", mode, "), so every commit is synced");
    if ((rc = runPlain(db_, walSync_ ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL")) != SQLITE_OK)
      return failed(rc);
    if ((rc = runPlain(db_, kSchema)) != SQLITE_OK) return failed(rc);
    std::string check;
    if ((rc = runPlain(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return failed(rc);
    if (check != "ok") {
      why = "its check found: " + check;
      return Outcome::Damaged;
    }
    // A store whose table does not have our columns cannot be used either.
    if (!prepare()) {
      why = "its table is not a store's (" + error() + ")";
      return Outcome::Damaged;
    }
    sqlite3_commit_hook(db_, onCommit, nullptr);
    return Outcome::Ok;
  }

  // Falls back to a store in memory, starting from what the unwritable file still holds, if anything.
  void openMemory() {
    sqlite3* source = db_;
    db_ = nullptr;
    finalize();
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK) {
      tracef("store: cannot open a store in memory: ", error());
      sqlite3_close(db_);
      db_ = nullptr;
    } else if (source) {
      if (sqlite3_backup* copy = sqlite3_backup_init(db_, "main", source, "main")) {
        sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
      }
    }
    sqlite3_close(source);
    if (!db_) return;
    if (runPlain(db_, kSchema) != SQLITE_OK || !prepare()) {
      // What was copied is unusable: start empty.
      finalize();
      runPlain(db_, "DROP TABLE IF EXISTS store");
      if (runPlain(db_, kSchema) != SQLITE_OK || !prepare()) tracef("store: the store in memory failed: ", error());
    }
  }

  bool prepare() {
    return sqlite3_prepare_v2(db_,
                              "INSERT INTO store(key, type, value) VALUES(?1, ?2, ?3)"
                              " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                              -1, &put_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "SELECT type, value FROM store WHERE key = ?1", -1, &get_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr) == SQLITE_OK;
  }

  // Runs a prepared statement that gives no rows.
  static bool run(sqlite3_stmt* st) {
    const bool done = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_reset(st);
    return done;
  }

  void finalize() {
    sqlite3_finalize(put_);
    sqlite3_finalize(get_);
    sqlite3_finalize(begin_);
    sqlite3_finalize(commit_);
    put_ = get_ = begin_ = commit_ = nullptr;
  }

  void close() {
    finalize();
    sqlite3_close(db_);
    db_ = nullptr;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  int depth_ = 0;
  Unwritten step_;           // the open step's writes, until its commit succeeds
  bool stepOpen_ = false;    // the open step's transaction has begun
  bool stepFailed_ = false;  // a write of the open step failed: its writes are kept in memory
  bool stepSoon_ = false;    // a write of the open step must be synced soon
  std::string failure_;      // why the open step failed
  Unwritten unwritten_;      // writes of failed commits, written with the next commit that succeeds
  bool walSync_ = false;     // commits are synced by sync(), not each on its own
  bool unsynced_ = false;    // a commit waits for its sync
  double slowestSync_ = 0;   // ms
  double wakeDue_ = 0;       // when the pending wake-up runs, on the scheduler's clock
  TaskId wake_ = 0;
  Owner life_;  // ends the wake-up with the store
};

KeyValueStore::KeyValueStore(const fs::path& file) : m_db(std::make_unique<Db>(file)) {}
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::save(std::string_view key, const StoreValue& value, Sync sync) { m_db->save(key, value, sync); }
StoredValue KeyValueStore::get(std::string_view key) const { return m_db->get(key); }
void KeyValueStore::clear() { m_db->clear(); }
void KeyValueStore::inOneStep(const std::function<void()>& action) { m_db->inOneStep(action); }

void KeyValueStore::syncAll() {
  for (Db* db : Db::openStores()) {
    db->writeUnwritten();
    db->sync();
  }
}

void KeyValueStore::setProbe(std::function<void(Probe)> fn) { probe() = std::move(fn); }

}  // namespace rt
