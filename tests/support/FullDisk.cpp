/*
 * Wraps SQLite's default file system in one that passes calls on to it, except that writes and
 * truncations fail while a flag is set. Registration happens during static initialisation, so
 * connections opened later by default get wrapped files. FullDisk's constructor and destructor
 * only flip that flag. storedOnDisk reads one value back through a separate read-only connection,
 * which works while the flag is set because reads still go through.
 */
#include "support/FullDisk.h"

#include <sqlite3.h>

#include <cstddef>

namespace {

// Looked up at each write or truncation, so setting it also affects files that are already open.
bool full = false;
sqlite3_vfs* real = nullptr;  // the system's file system, which does the work

// A file of ours holds the real file's object right after it.
struct File {
  // Must stay the first member: SQLite passes a pointer to this base, and inner() casts it back to
  // File.
  sqlite3_file base;
  sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(this) + kInnerAt); }
  // The header's size rounded up to the strictest alignment, so the real object behind it is
  // aligned: with size 8 and alignment 16, (8 + 15) / 16 * 16 = 16.
  static constexpr std::size_t kInnerAt = (sizeof(sqlite3_file) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                                          alignof(std::max_align_t);
};
sqlite3_file* inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner(); }
const sqlite3_io_methods& io(sqlite3_file* f) { return *inner(f)->pMethods; }

const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return io(f).xClose(inner(f)); },
    [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return io(f).xRead(inner(f), buf, n, at); },
    [](sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
      // The real write is skipped altogether, so the file keeps its earlier bytes.
      return full ? SQLITE_FULL : io(f).xWrite(inner(f), buf, n, at);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return full ? SQLITE_FULL : io(f).xTruncate(inner(f), size); },
    [](sqlite3_file* f, int flags) { return io(f).xSync(inner(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return io(f).xFileSize(inner(f), size); },
    [](sqlite3_file* f, int lock) { return io(f).xLock(inner(f), lock); },
    [](sqlite3_file* f, int lock) { return io(f).xUnlock(inner(f), lock); },
    [](sqlite3_file* f, int* out) { return io(f).xCheckReservedLock(inner(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return io(f).xFileControl(inner(f), op, arg); },
    [](sqlite3_file* f) { return io(f).xSectorSize(inner(f)); },
    [](sqlite3_file* f) { return io(f).xDeviceCharacteristics(inner(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
      return io(f).xShmMap(inner(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) { return io(f).xShmLock(inner(f), offset, n, flags); },
    [](sqlite3_file* f) { io(f).xShmBarrier(inner(f)); },
    [](sqlite3_file* f, int remove) { return io(f).xShmUnmap(inner(f), remove); },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) { return io(f).xFetch(inner(f), at, n, out); },
    [](sqlite3_file* f, sqlite3_int64 at, void* page) { return io(f).xUnfetch(inner(f), at, page); },
};

sqlite3_vfs makeVfs() {
  // Has to run before the registration below; afterwards the default would be this wrapper, and
  // its calls would lead back to itself.
  real = sqlite3_vfs_find(nullptr);
  sqlite3_vfs vfs{};
  vfs.iVersion = 2;
  // SQLite allocates this many bytes per open file, so the sum must cover both our header and the
  // real object.
  vfs.szOsFile = static_cast<int>(File::kInnerAt) + real->szOsFile;
  vfs.mxPathname = real->mxPathname;
  vfs.zName = "fulldisk";
  vfs.xOpen = [](sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    const int rc = real->xOpen(real, name, inner(f), flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so it stays null if
    // the real open left no methods.
    f->pMethods = inner(f)->pMethods ? &kMethods : nullptr;
    return rc;
  };
  vfs.xDelete = [](sqlite3_vfs*, const char* name, int dirSync) { return real->xDelete(real, name, dirSync); };
  vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) { return real->xAccess(real, name, flags, out); };
  vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) { return real->xFullPathname(real, name, n, out); };
  vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); };
  vfs.xDlError = [](sqlite3_vfs*, int n, char* out) { real->xDlError(real, n, out); };
  vfs.xDlSym = [](sqlite3_vfs*, void* lib, const char* sym) { return real->xDlSym(real, lib, sym); };
  vfs.xDlClose = [](sqlite3_vfs*, void* lib) { real->xDlClose(real, lib); };
  vfs.xRandomness = [](sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); };
  vfs.xSleep = [](sqlite3_vfs*, int us) { return real->xSleep(real, us); };
  vfs.xCurrentTime = [](sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); };
  vfs.xGetLastError = [](sqlite3_vfs*, int n, char* out) { return real->xGetLastError(real, n, out); };
  vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* out) { return real->xCurrentTimeInt64(real, out); };
  return vfs;
}

sqlite3_vfs vfs = makeVfs();
// The 1 makes it the default. SQLite keeps the pointer and links the object into its list, so vfs
// must be non-const and outlive every connection.
const int registered = sqlite3_vfs_register(&vfs, 1);

}  // namespace

FullDisk::FullDisk() {
  (void)registered;
  full = true;
}

FullDisk::~FullDisk() { full = false; }

// A file that can't be opened, a missing table and a missing key all give "absent". A stored text
// of that word comes back as 'absent', with quotes, so the two stay distinct.
std::string storedOnDisk(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::string out = "absent";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT quote(value) FROM store WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_STATIC);
      // The text belongs to the statement, so it is copied before finalizing. quote() turns a
      // stored NULL into the word NULL, not a null pointer.
      if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    // Comes before the close, which would refuse with SQLITE_BUSY while a statement is still open.
    sqlite3_finalize(st);
  }
  // Also needed after a failed open, which usually still hands back a handle; closing null does
  // nothing.
  sqlite3_close(db);
  return out;
}
