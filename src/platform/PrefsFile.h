// The preferences file: its text format and the file operations the store commits with.
//
// Format, plain text, one entry a line, sorted by key:
//   arena-prefs 1 <entry count> <CRC-32 of the body, 8 hex digits>
//   i <decimal int32> <key>
//   f <float bit pattern, 8 hex digits> <key>
// The key is the rest of the line; a backslash and any control byte are written as \\ and \xHH.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace prefs_file {

inline constexpr int kFormatVersion = 1;

struct Value {
  uint32_t bits = 0;  // the int's or the float's 32-bit pattern
  bool isFloat = false;
  bool operator==(const Value&) const = default;
};
using Entries = std::vector<std::pair<std::string, Value>>;

uint32_t Checksum(std::string_view bytes);
std::string EscapeKey(std::string_view key);

// The whole file for these entries (sorted by key here).
std::string Serialize(Entries entries);
// Parses a whole file. On failure returns false and says why in `error`.
bool Parse(std::string_view text, Entries& out, std::string& error);

// NotRegular: something other than a regular file is there (a folder, a FIFO, a device, a socket, a
// symbolic link); it was not read beyond an fstat and must be left alone.
enum class LoadStatus { Missing, Ok, Damaged, NotRegular };
struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  Entries entries;
  std::string error;  // for Damaged and NotRegular: what is wrong with it
};
// Never blocks: the file is opened non-blocking and checked with fstat before anything is read.
LoadResult Load(const std::string& path);

// Writes `text` to "<path>.tmp-<tag>", fsyncs it, keeps the current file as "<path>.bak", renames
// the temp file over `path` and fsyncs the directory. Creates missing directories. At every moment
// `path` is either the previous complete file or the new one. Refuses to replace anything that is
// not a regular file; a backup that is not one is left as it is. `tag` keeps the temporary names
// of different writers apart.
bool Commit(const std::string& path, const std::string& text, std::string& error, const std::string& tag);

// Renames a damaged regular file to "<path>.damaged-<UTC time>" (with a counter if that exists)
// and returns the new name; copies it there if it cannot be renamed. Empty on failure, with
// `error`; anything but a regular file is refused.
std::string MoveAside(const std::string& path, std::string& error);

// "a folder", "a FIFO", ... for what stands at `path` when it is not a regular file; empty when it
// is one or nothing is there.
std::string NotRegularKind(const std::string& path);

// The name of a file kept beside `path`: `path` + `suffix` (".bak", ".lock", ".tmp-<tag>", ...)
// wherever that fits the file system's limits on a name and on a path. Where it does not (a name
// of 245 bytes and more, a path near the longest there can be), the same folder and a shorter
// name made from the start of the file's name, a checksum of the whole of it and the suffix, or,
// at the very end of the path, a few bytes only: whatever name fits the main file, its side files
// fit too. The same arguments always give the same name.
std::string SidePath(const std::string& path, const std::string& suffix);

// The folder part of `path` ("." for a bare name).
std::string DirOf(const std::string& path);
bool DirExists(const std::string& dir);
// Creates `dir` and its missing parents.
bool MakeDirs(const std::string& dir, std::string& error);

// One writer per file: an exclusive lock on "<path>.lock" (flock, non-blocking), held while `fd`
// stays open. The lock file itself is never removed (removing it would let two holders in).
//   Held:        this lock is ours.
//   Busy:        another process holds it.
//   Foreign:     something other than a lock file stands at the lock's name (a folder, a FIFO, a
//                symbolic link, ...): it is not ours to use, so the file counts as in use.
//   Unavailable: this file system has no locks (or nothing can be created in the folder, where no
//                one can save either); `detail` says which.
enum class LockStatus { Held, Busy, Foreign, Unavailable };
struct Lock {
  LockStatus status = LockStatus::Unavailable;
  int fd = -1;
  std::string detail;         // Foreign and Unavailable: why
  uint64_t dev = 0, ino = 0;  // Held: the file locked
};
Lock AcquireLock(const std::string& path);
void ReleaseLock(Lock& lock);
// False when the lock file held by `lock` is no longer the one at its name (removed, or replaced).
bool LockStillInPlace(const Lock& lock, const std::string& path);

// Removes temporary files that a killed writer left beside `path` (only while holding its lock).
void RemoveStaleTemps(const std::string& path);

}  // namespace prefs_file
