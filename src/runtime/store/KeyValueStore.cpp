#include "runtime/store/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <exception>
#include <string>
#include <system_error>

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

// Renames a damaged store (and its write-ahead log) aside, keeping it for inspection.
void setAside(const fs::path& file) {
  std::error_code ec;
  fs::path aside = file.string() + ".damaged-" + utcStamp();
  for (int n = 1; fs::exists(aside, ec); ++n) aside = file.string() + ".damaged-" + utcStamp() + "-" + std::to_string(n);
  fs::rename(file, aside, ec);
  if (ec) {
    tracef("store: cannot set aside ", file.string(), ": ", ec.message());
    return;
  }
  tracef("store: set aside the damaged ", file.string(), " as ", aside.string());
  const fs::path wal = file.string() + "-wal";
  if (fs::exists(wal, ec)) fs::rename(wal, aside.string() + "-wal", ec);
  fs::remove(file.string() + "-shm", ec);
}

}  // namespace

class KeyValueStore::Db {
 public:
  explicit Db(const fs::path& file) {
    std::error_code ec;
    if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
    Outcome outcome = openFile(file);
    if (outcome == Outcome::Damaged) {
      tracef("store: ", file.string(), " is damaged: ", error());
      close();
      setAside(file);
      outcome = openFile(file);
    }
    if (outcome != Outcome::Ok) {
      tracef("store: cannot write ", file.string(), " (", error(), "); this run keeps the store in memory");
      openMemory();
    }
  }

  ~Db() { close(); }

  void save(std::string_view key, const StoreValue& value) {
    if (!put_) return;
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
    if (sqlite3_step(put_) != SQLITE_DONE) tracef("store: save failed: ", error());
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
  }

  StoredValue get(std::string_view key) {
    if (!get_) return std::nullopt;
    sqlite3_bind_text(get_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    StoredValue out;
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW) {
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
    if (runPlain(db_, "DELETE FROM store") != SQLITE_OK) tracef("store: clear failed: ", error());
  }

  void inOneStep(const std::function<void()>& action) {
    const bool open = depth_ == 0 && db_ && begin();
    ++depth_;
    struct Close {
      Db& db;
      bool open;
      ~Close() {
        --db.depth_;
        // An action that throws leaves the store as it was before it.
        if (open) db.end(std::uncaught_exceptions() > 0);
      }
    } close{*this, open};
    action();
  }

 private:
  std::string error() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

  bool begin() {
    if (runPlain(db_, "BEGIN IMMEDIATE") == SQLITE_OK) return true;
    tracef("store: cannot begin one step (", error(), "); its saves commit one by one");
    return false;
  }

  void end(bool rollback) {
    const char* sql = rollback ? "ROLLBACK" : "COMMIT";
    if (runPlain(db_, sql) == SQLITE_OK) return;
    tracef("store: ", sql, " of one step failed: ", error());
    if (sqlite3_get_autocommit(db_) == 0) runPlain(db_, "ROLLBACK");
  }

  Outcome openFile(const fs::path& file) {
    int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return classify(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 250);
    if (sqlite3_db_readonly(db_, "main") == 1) return Outcome::Unwritable;
    std::string mode;
    if ((rc = runPlain(db_, "PRAGMA journal_mode=WAL", &mode)) != SQLITE_OK) return classify(rc);
    if (mode != "wal") tracef("store: ", file.string(), " keeps a rollback journal (", mode, "), not a write-ahead log");
    // FULL: each commit reaches the disk before the save returns.
    if ((rc = runPlain(db_, "PRAGMA synchronous=FULL")) != SQLITE_OK) return classify(rc);
    if ((rc = runPlain(db_, kSchema)) != SQLITE_OK) return classify(rc);
    std::string check;
    if ((rc = runPlain(db_, "PRAGMA quick_check", &check)) != SQLITE_OK) return classify(rc);
    if (check != "ok") return Outcome::Damaged;
    // A store whose table does not have our columns cannot be used either.
    return prepare() ? Outcome::Ok : Outcome::Damaged;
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
           sqlite3_prepare_v2(db_, "SELECT type, value FROM store WHERE key = ?1", -1, &get_, nullptr) == SQLITE_OK;
  }

  void finalize() {
    sqlite3_finalize(put_);
    sqlite3_finalize(get_);
    put_ = get_ = nullptr;
  }

  void close() {
    finalize();
    sqlite3_close(db_);
    db_ = nullptr;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  int depth_ = 0;
};

KeyValueStore::KeyValueStore(const fs::path& file) : m_db(std::make_unique<Db>(file)) {}
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::save(std::string_view key, const StoreValue& value) { m_db->save(key, value); }
StoredValue KeyValueStore::get(std::string_view key) const { return m_db->get(key); }
void KeyValueStore::clear() { m_db->clear(); }
void KeyValueStore::inOneStep(const std::function<void()>& action) { m_db->inOneStep(action); }

}  // namespace rt
