#pragma once
// Test helper: a disk that fills up on demand. From the start of the program every SQLite
// connection opens its files through a pass-through file system; while a FullDisk lives, each
// write to a file fails as on a full disk (SQLITE_FULL). Reads, syncs and deletions go on.
#include <filesystem>
#include <string>

class FullDisk {
 public:
  FullDisk();
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
};

// What the store file holds under `key`, as SQLite quotes it ('text', 12), or "absent": read through
// a connection of its own, so it shows what is committed to the file.
std::string storedOnDisk(const std::filesystem::path& file, const std::string& key);
