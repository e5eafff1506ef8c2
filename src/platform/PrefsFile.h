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

enum class LoadStatus { Missing, Ok, Damaged };
struct LoadResult {
  LoadStatus status = LoadStatus::Missing;
  Entries entries;
  std::string error;  // for Damaged: what is wrong with it
};
LoadResult Load(const std::string& path);

// Writes `text` to "<path>.tmp", fsyncs it, keeps the current file as "<path>.bak", renames the
// temp file over `path` and fsyncs the directory. Creates missing directories. At every moment
// `path` is either the previous complete file or the new one.
bool Commit(const std::string& path, const std::string& text, std::string& error);

// Renames a damaged file to "<path>.damaged-<UTC time>" (with a counter if that exists) and
// returns the new name; copies it there if it cannot be renamed. Empty on failure, with `error`.
std::string MoveAside(const std::string& path, std::string& error);

}  // namespace prefs_file
