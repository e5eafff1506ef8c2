/*
 * Turns preference entries into a checksummed text file and back, and replaces that file on disk
 * so that an interruption leaves either the old or the new one whole. Text from Serialize goes to
 * Commit, which writes a synced temporary file, keeps the current file as the backup and renames
 * the new one into place; Load reads and checks it again. The files beside the main one
 * (temporary, backup, lock, damaged) get their names from SidePath, and RemoveStaleTemps
 * recognises the temporary ones by the same rules. A lock on a side file tells running copies
 * apart; Commit does not check it, so that is up to the caller.
 */
#include "platform/PrefsFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <ctime>

namespace prefs_file {
namespace {

constexpr std::string_view kMagic = "arena-prefs";
// 16 MiB. It bounds what ReadWhole takes into memory and the entry count Parse accepts in a
// header.
constexpr size_t kMaxFileBytes = 16u << 20;

std::string Errno(const char* what, int err) { return std::string(what) + ": " + std::strerror(err); }

// The table of the reflected CRC-32, built at compile time: each entry is the remainder of one
// byte after eight shifts. For i = 128 seven shifts leave 1, and the eighth gives t[128] =
// 0xEDB88320.
constexpr auto MakeCrcTable() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}
constexpr auto kCrcTable = MakeCrcTable();

const char* kHex = "0123456789abcdef";

// Highest digit first and always eight of them, as ParseHex8 demands: 0x1F becomes "0000001f".
void AppendHex8(std::string& out, uint32_t v) {
  for (int shift = 28; shift >= 0; shift -= 4) out += kHex[(v >> shift) & 0xF];
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;  // upper case is never written, so it is not accepted either
}

bool ParseHex8(std::string_view s, uint32_t& v) {
  if (s.size() != 8) return false;
  v = 0;
  for (char c : s) {
    int d = HexDigit(c);
    if (d < 0) return false;
    v = (v << 4) | uint32_t(d);
  }
  return true;
}

// The whole text must be the number: "12x" fails because from_chars stops before the end, and a
// value too big for int64_t fails through ec. v may already be overwritten when the range check
// fails, so callers use it only on true.
bool ParseDecimal(std::string_view s, int64_t lo, int64_t hi, int64_t& v) {
  if (s.empty() || s.front() == '+') return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

// Undoes EscapeKey, but takes any two-digit \x escape, so "\x41" also reads as "A". Two different
// spellings can therefore give one key, which is why Parse looks for duplicates among the decoded
// keys.
bool UnescapeKey(std::string_view s, std::string& out) {
  out.clear();
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7f) return false;  // control bytes are always escaped
    if (c != '\\') {
      out += char(c);
      continue;
    }
    if (i + 1 < s.size() && s[i + 1] == '\\') {
      out += '\\';
      i += 1;
    } else if (i + 3 < s.size() && s[i + 1] == 'x' && HexDigit(s[i + 2]) >= 0 && HexDigit(s[i + 3]) >= 0) {
      out += char(HexDigit(s[i + 2]) * 16 + HexDigit(s[i + 3]));
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

// write may take fewer bytes than asked, so the loop goes on with the rest; a call interrupted by
// a signal is simply repeated.
bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(size_t(n));
  }
  return true;
}

// Writes a complete, fsynced file under `path`; false (with errno kept) on any failure.
bool WriteFileSynced(const std::string& path, std::string_view data, std::string& error) {
  // O_TRUNC empties whatever regular file has this name, so pass only temporary or unused names,
  // never the live file. O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from
  // waiting on a FIFO.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    error = Errno(("cannot create \"" + path + "\"").c_str(), errno);
    return false;
  }
  struct stat st;
  // Asked of the open descriptor, so the file examined is the very one written to. Something that
  // is not a regular file is left where it is, unlike the partial files unlinked below.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = "\"" + path + "\" is not a regular file";
    ::close(fd);
    return false;
  }
  // The sync must come before any rename by the caller; otherwise a crash could leave the final
  // name on data that never reached the disk.
  if (!WriteAll(fd, data) || ::fsync(fd) != 0) {
    error = Errno(("cannot write \"" + path + "\"").c_str(), errno);
    ::close(fd);
    ::unlink(path.c_str());
    return false;
  }
  // Some file systems report a failed write only at close, so this result counts as well.
  if (::close(fd) != 0) {
    error = Errno(("cannot write \"" + path + "\"").c_str(), errno);
    ::unlink(path.c_str());
    return false;
  }
  return true;
}

// A rename lasts through a power loss only once the folder itself is synced.
void SyncDir(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems refuse; the rename itself has happened either way
  ::close(fd);
}

enum class ReadStatus { Missing, Read, Unreadable, NotRegular };

// Empty means a regular file, and callers test for that. A symbolic link shows up only when the
// mode comes from lstat.
std::string KindOf(mode_t mode) {
  if (S_ISREG(mode)) return "";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "not a regular file";
}

// Reads a whole regular file without ever blocking: the open is non-blocking and does not follow
// a symbolic link, and fstat decides before the first read.
ReadStatus ReadWhole(const std::string& path, std::string& out, std::string& error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return ReadStatus::Missing;  // no such file (or no such folder)
    // O_NOFOLLOW makes the open fail on a symbolic link, and a socket cannot be opened at all, so
    // the kind is looked up by name here. Folders, FIFOs and devices can open and are turned away
    // after fstat.
    if (std::string kind = NotRegularKind(path); !kind.empty()) {
      error = "it is " + kind;
      return ReadStatus::NotRegular;
    }
    error = Errno("cannot open it", err);
    return ReadStatus::Unreadable;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    error = Errno("cannot examine it", errno);
    ::close(fd);
    return ReadStatus::Unreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "it is " + KindOf(st.st_mode);
    ::close(fd);
    return ReadStatus::NotRegular;
  }
  if (size_t(st.st_size) > kMaxFileBytes) {
    error = "it is too large (" + std::to_string(st.st_size) + " bytes)";
    ::close(fd);
    return ReadStatus::Unreadable;
  }
  out.clear();
  char buf[8192];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Errno("cannot read it", errno);
      ::close(fd);
      return ReadStatus::Unreadable;
    }
    if (n == 0) break;
    out.append(buf, size_t(n));
    // Checked again while reading, since the file may grow after fstat gave its size.
    if (out.size() > kMaxFileBytes) {
      error = "it is too large";
      ::close(fd);
      return ReadStatus::Unreadable;
    }
  }
  ::close(fd);
  return ReadStatus::Read;
}

// lstat does not follow links, so a dangling symbolic link counts as a name already taken.
bool Exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

namespace {
constexpr size_t kNameMax = NAME_MAX;      // bytes in one name
// PATH_MAX counts the terminating null, hence one less.
constexpr size_t kPathMax = PATH_MAX - 1;  // bytes in a whole path

std::string BaseOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The short codes of the tiny names, for the suffixes the store uses.
std::string TinySuffix(const std::string& suffix) {
  // The longer prefix has to come first: with ".bak" ahead, ".bak.tmp-7" would turn into "b.tmp-7"
  // instead of "bt7".
  for (auto [from, to] :
       {std::pair{".bak.tmp-", "bt"}, {".tmp-", "t"}, {".bak", "b"}, {".lock", "l"}, {".damaged-", "d"}})
    if (suffix.rfind(from, 0) == 0) return to + suffix.substr(std::strlen(from));
  return suffix;
}

// Gives the lowest digits of v: Hex(0x1234abcd, 4) is "abcd". More than 8 digits would shift past
// the width of v.
std::string Hex(uint32_t v, int digits) {
  std::string s;
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) s += "0123456789abcdef"[(v >> shift) & 0xF];
  return s;
}
}  // namespace

// Normally just path + suffix. Where names may have 255 bytes, a 250-byte name with a 10-byte
// suffix is too long: the mark takes 1 + 8 + 10 = 19 bytes, so 236 bytes of the name are kept. The
// checksum keeps apart long names that begin alike. RemoveStaleTemps matches these forms, so
// change both together.
std::string SidePath(const std::string& path, const std::string& suffix) {
  const std::string base = BaseOf(path);
  const std::string folder = path.substr(0, path.size() - base.size());  // with its slash, or empty
  // The inner min stops the unsigned subtraction from wrapping when the folder alone is over the
  // limit; room is then 0.
  const size_t room = std::min(kNameMax, kPathMax - std::min(kPathMax, folder.size()));
  if (base.size() + suffix.size() <= room) return path + suffix;
  const uint32_t sum = Checksum(base);
  // The start of the name, a checksum of all of it, the suffix.
  const std::string mark = "~" + Hex(sum, 8) + suffix;
  if (mark.size() < room) return folder + base.substr(0, std::min(base.size(), room - mark.size())) + mark;
  // At the end of the longest path: as short as can be, the suffix's own part last to go.
  std::string tiny = ".~" + Hex(sum, 4) + TinySuffix(suffix);
  if (tiny.size() > room) tiny.resize(std::max<size_t>(room, 1));
  return folder + tiny;
}

// "prefs.txt" gives ".", "/prefs.txt" gives "/". Both results map to themselves, which is what
// ends the recursion in MakeDirs.
std::string DirOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

bool DirExists(const std::string& dir) {
  struct stat st;
  return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates the missing parents first, going up until a folder exists. EEXIST is accepted because
// another process may create the same folder between the stat and the mkdir.
bool MakeDirs(const std::string& dir, std::string& error) {
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    error = "\"" + dir + "\" is not a directory";
    return false;
  }
  std::string parent = DirOf(dir);
  if (parent != dir && !MakeDirs(parent, error)) return false;
  if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
    error = Errno(("cannot create directory \"" + dir + "\"").c_str(), errno);
    return false;
  }
  return true;
}

// Empty both for a regular file and when lstat fails, as for a missing one, so an empty result
// does not prove that the file exists.
std::string NotRegularKind(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return "";
  return KindOf(st.st_mode);
}

// Standard CRC-32, with all bits set at the start and inverted at the end: "123456789" gives
// 0xCBF43926, and an empty body gives 0.
uint32_t Checksum(std::string_view bytes) {
  uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Escaping control bytes keeps a newline in a key from ending its line. Spaces stay as they are,
// since the key is the last thing on the line. The loop variable is unsigned so that c >> 4 cannot
// become a negative index for bytes from 0x80 up.
std::string EscapeKey(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (unsigned char c : key) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    } else {
      out += char(c);
    }
  }
  return out;
}

// Takes a copy because it sorts: the same entries give the same text in whatever order they
// arrive. Keys must be unique, as Parse refuses a file that holds one twice.
std::string Serialize(Entries entries) {
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.first < b.first; });
  std::string body;
  body.reserve(entries.size() * 40);
  for (auto& [key, v] : entries) {
    // Floats are stored as bit patterns so they come back exactly: 1.0f under "vol" becomes "f
    // 3f800000 vol". Ints are written signed, so bits 0xFFFFFFFF become "-1".
    if (v.isFloat) {
      body += "f ";
      AppendHex8(body, v.bits);
    } else {
      body += "i ";
      body += std::to_string(int32_t(v.bits));
    }
    body += ' ';
    body += EscapeKey(key);
    body += '\n';
  }
  // The header needs the entry count and the checksum of the finished body, so the body is built
  // first. The checksum does not cover the header itself.
  std::string out(kMagic);
  out += ' ';
  out += std::to_string(kFormatVersion);
  out += ' ';
  out += std::to_string(entries.size());
  out += ' ';
  AppendHex8(out, Checksum(body));
  out += '\n';
  out += body;
  return out;
}

// Fills out as it goes, so after a failure it may hold some of the entries; Load clears them.
bool Parse(std::string_view text, Entries& out, std::string& error) {
  out.clear();
  if (text.empty()) {
    error = "it is empty";
    return false;
  }
  size_t nl = text.find('\n');
  if (nl == std::string_view::npos) {
    error = "its header line is incomplete";
    return false;
  }
  std::string_view header = text.substr(0, nl);
  std::string_view body = text.substr(nl + 1);

  // Header: magic, version, count, checksum, separated by single spaces.
  std::vector<std::string_view> fields;
  // Stops at a fifth field, enough to know that the header is wrong. Two spaces in a row make an
  // empty field, which the checks below refuse. There is at least one field, so fields[0] is
  // valid.
  for (size_t start = 0;;) {
    size_t sp = header.find(' ', start);
    fields.push_back(header.substr(start, sp == std::string_view::npos ? sp : sp - start));
    if (sp == std::string_view::npos || fields.size() > 4) break;
    start = sp + 1;
  }
  if (fields[0] != kMagic) {
    error = "it is not a preferences file (bad header)";
    return false;
  }
  int64_t version = 0, count = 0;
  uint32_t crc = 0;
  if (fields.size() != 4 || !ParseDecimal(fields[1], 0, 1 << 30, version)) {
    error = "its header is malformed";
    return false;
  }
  // Comes before the count and checksum are read, so that a file of another version is reported as
  // such and not as malformed.
  if (version != kFormatVersion) {
    error = "it has format version " + std::to_string(version) + ", this game reads version " +
            std::to_string(kFormatVersion);
    return false;
  }
  if (!ParseDecimal(fields[2], 0, int64_t(kMaxFileBytes), count) || !ParseHex8(fields[3], crc)) {
    error = "its header is malformed";
    return false;
  }
  if (Checksum(body) != crc) {
    error = "its checksum does not match (truncated or altered)";
    return false;
  }

  std::string key;
  size_t lineNo = 1;
  while (!body.empty()) {
    ++lineNo;
    size_t end = body.find('\n');
    if (end == std::string_view::npos) {
      error = "line " + std::to_string(lineNo) + " is incomplete";
      return false;
    }
    std::string_view line = body.substr(0, end);
    body.remove_prefix(end + 1);
    auto bad = [&](const char* why) {
      error = "line " + std::to_string(lineNo) + " " + why;
      return false;
    };
    if (line.size() < 2 || line[1] != ' ') return bad("is malformed");
    // The first space after the value ends it and the rest of the line is the key, spaces
    // included: "i 3 best score" is 3 under "best score".
    size_t sp = line.find(' ', 2);
    if (sp == std::string_view::npos) return bad("is malformed");
    std::string_view valueText = line.substr(2, sp - 2);
    Value v;
    if (line[0] == 'i') {
      int64_t iv = 0;
      if (!ParseDecimal(valueText, INT32_MIN, INT32_MAX, iv))
        return bad("has an int value that is not a 32-bit integer");
      v.bits = uint32_t(int32_t(iv));
      v.isFloat = false;
    } else if (line[0] == 'f') {
      if (!ParseHex8(valueText, v.bits)) return bad("has a float value that is not an 8-digit bit pattern");
      v.isFloat = true;
    } else {
      return bad("has an unknown type");
    }
    if (!UnescapeKey(line.substr(sp + 1), key)) return bad("has a badly escaped key");
    out.emplace_back(key, v);
  }
  if (int64_t(out.size()) != count) {
    error = "it holds " + std::to_string(out.size()) + " entries, its header says " + std::to_string(count);
    return false;
  }
  // Sorting views puts equal keys side by side while out keeps the file's order. The views point
  // into out, which must not change while they are in use.
  std::vector<std::string_view> keys;
  keys.reserve(out.size());
  for (auto& e : out) keys.push_back(e.first);
  std::sort(keys.begin(), keys.end());
  if (std::adjacent_find(keys.begin(), keys.end()) != keys.end()) {
    error = "it holds a key twice";
    return false;
  }
  return true;
}

// A file that cannot be read and one that does not parse both count as Damaged, with the reason in
// error. Entries are returned only with Ok.
LoadResult Load(const std::string& path) {
  LoadResult r;
  std::string text;
  const ReadStatus rs = ReadWhole(path, text, r.error);
  if (rs == ReadStatus::Missing || rs == ReadStatus::NotRegular) {
    r.status = rs == ReadStatus::Missing ? LoadStatus::Missing : LoadStatus::NotRegular;
    return r;
  }
  if (rs != ReadStatus::Read || !Parse(text, r.entries, r.error)) {
    r.entries.clear();
    r.status = LoadStatus::Damaged;
    return r;
  }
  r.status = LoadStatus::Ok;
  return r;
}

// Until the last rename, path still names the old file, so any failure before it loses nothing.
// The tag is part of the temporary names; commits running at the same time need different ones.
bool Commit(const std::string& path, const std::string& text, std::string& error, const std::string& tag) {
  const std::string dir = DirOf(path);
  if (!MakeDirs(dir, error)) return false;
  if (std::string kind = NotRegularKind(path); !kind.empty()) {
    error = "\"" + path + "\" is " + kind + ", not replacing it";
    return false;
  }
  const std::string tmp = SidePath(path, ".tmp-" + tag);
  if (!WriteFileSynced(tmp, text, error)) return false;

  // Keep the file being replaced as the backup: a hard link to it renamed over the old backup,
  // so the backup too is always one complete file. Without hard links, a synced copy. A backup
  // that is not a regular file is not ours to replace.
  struct stat st;
  const std::string bak = SidePath(path, ".bak");
  if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && NotRegularKind(bak).empty()) {
    const std::string bakTmp = SidePath(path, ".bak.tmp-" + tag);
    ::unlink(bakTmp.c_str());
    // link fails on a name that exists, so a leftover is unlinked first. It only adds a second
    // name, so path never disappears meanwhile. If no backup can be staged, the commit goes on
    // with the old backup in place.
    bool staged = ::link(path.c_str(), bakTmp.c_str()) == 0;
    if (!staged) {
      std::string old, ignored;
      staged = ReadWhole(path, old, ignored) == ReadStatus::Read && WriteFileSynced(bakTmp, old, ignored);
    }
    if (staged && ::rename(bakTmp.c_str(), bak.c_str()) != 0) ::unlink(bakTmp.c_str());
  }

  // Rename swaps the name in one step, so a reader sees the old file or the new one, never a
  // mixture.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    error = Errno(("cannot replace \"" + path + "\"").c_str(), errno);
    ::unlink(tmp.c_str());
    return false;
  }
  SyncDir(dir);
  return true;
}

// Returns the new path, or an empty string with error set when the file could not be moved.
std::string MoveAside(const std::string& path, std::string& error) {
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &tm);
  const std::string base = ".damaged-" + std::string(stamp);
  std::string target = SidePath(path, base);
  // The stamp counts whole seconds, so a second file within the same second gets "-2", then "-3".
  // Without this search the rename would replace the earlier one.
  for (int n = 2; Exists(target); ++n) target = SidePath(path, base + "-" + std::to_string(n));

  if (std::string kind = NotRegularKind(path); !kind.empty()) {
    error = "it is " + kind + ", not moving it";
    return {};
  }
  if (::rename(path.c_str(), target.c_str()) == 0) {
    SyncDir(DirOf(path));
    return target;
  }
  // Saved because the calls below overwrite errno, and the message should give the reason the
  // rename failed. The copy is synced before the original is unlinked; if any step fails, the copy
  // is removed and the original stays.
  int err = errno;
  std::string bytes, ignored;
  if (ReadWhole(path, bytes, ignored) == ReadStatus::Read && WriteFileSynced(target, bytes, ignored) &&
      ::unlink(path.c_str()) == 0) {
    SyncDir(DirOf(path));
    return target;
  }
  ::unlink(target.c_str());
  error = Errno("cannot move it aside", err);
  return {};
}

// Takes the lock without waiting. Where locking is impossible rather than refused, the status
// keeps its default and detail says why. A missing folder ends up as Foreign, so the folder should
// exist before the call.
Lock AcquireLock(const std::string& path) {
  Lock lock;
  const std::string lockPath = SidePath(path, ".lock");
  auto foreign = [&](const std::string& what) {
    lock.status = LockStatus::Foreign;
    lock.detail = "\"" + lockPath + "\" is " + what + ", not a lock file";
    return lock;
  };
  int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0 && errno == EACCES)  // a lock file we may not write can still be locked
    fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    const int err = errno;
    if (err == EROFS || err == EACCES || err == EPERM) {
      // Nothing can be created here: every copy's commits fail alike (and say so).
      lock.detail = Errno(("cannot create \"" + lockPath + "\"").c_str(), err);
      return lock;
    }
    if (std::string kind = NotRegularKind(lockPath); !kind.empty()) return foreign(kind);
    return foreign(Errno("unusable", err));
  }
  struct stat st {};
  const bool examined = ::fstat(fd, &st) == 0;
  if (!examined || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return foreign(examined ? KindOf(st.st_mode) : std::string("not examinable"));
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int err = errno;
    ::close(fd);
    // Another open descriptor holds the lock, which may even belong to this process: flock treats
    // separate opens as rivals.
    if (err == EWOULDBLOCK) {
      lock.status = LockStatus::Busy;
    } else if (err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL) {
      lock.detail = Errno(("cannot lock \"" + lockPath + "\"").c_str(), err);
    } else {
      return foreign(Errno("not lockable", err));
    }
    return lock;
  }
  lock.status = LockStatus::Held;
  lock.fd = fd;
  // Kept for LockStillInPlace, as flock holds the file and not its name.
  lock.dev = uint64_t(st.st_dev);
  lock.ino = uint64_t(st.st_ino);
  return lock;
}

// If the lock file is deleted and another copy creates a new one, both can hold a lock under the
// same name. The differing inode then makes this false for the first.
bool LockStillInPlace(const Lock& lock, const std::string& path) {
  if (lock.status != LockStatus::Held) return false;
  struct stat st;
  return ::lstat(SidePath(path, ".lock").c_str(), &st) == 0 && uint64_t(st.st_dev) == lock.dev &&
         uint64_t(st.st_ino) == lock.ino;
}

void ReleaseLock(Lock& lock) {
  if (lock.fd >= 0) ::close(lock.fd);  // closing the only descriptor drops the flock
  lock = Lock{};
}

// Matches temporary files with any tag and cannot tell a live one from a leftover, so call it only
// when no other commit to this path can be running. Backups, lock files and damaged files are not
// matched.
void RemoveStaleTemps(const std::string& path) {
  const std::string dir = DirOf(path);
  const std::string base = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  const uint32_t sum = Checksum(base);
  const std::string mark = "~" + Hex(sum, 8), tiny = ".~" + Hex(sum, 4);
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  // Names are collected first and removed after the scan, so the folder does not change under
  // readdir.
  std::vector<std::string> stale;
  while (dirent* e = ::readdir(d)) {
    std::string_view name = e->d_name;
    auto startsWith = [&](std::string_view s, size_t at, std::string_view prefix) {
      return s.size() >= at + prefix.size() && s.substr(at, prefix.size()) == prefix;
    };
    bool ours = false;
    for (const std::string& prefix : {base + ".tmp", base + ".bak.tmp"})
      ours = ours || (startsWith(name, 0, prefix) && (name.size() == prefix.size() || name[prefix.size()] == '-'));
    // The shorter names of SidePath: the start of the name and its checksum, or the tiny form.
    if (const size_t at = name.find(mark); !ours && at != std::string_view::npos && at <= base.size() &&
                                           name.substr(0, at) == std::string_view(base).substr(0, at)) {
      const size_t after = at + mark.size();
      ours = startsWith(name, after, ".tmp-") || startsWith(name, after, ".bak.tmp-");
    }
    // "t" and "bt" are the codes TinySuffix gives the two temporary suffixes.
    ours = ours || startsWith(name, 0, tiny + "t") || startsWith(name, 0, tiny + "bt");
    if (ours) stale.emplace_back(name);
  }
  ::closedir(d);
  for (auto& name : stale) {
    const std::string full = dir + "/" + name;
    if (NotRegularKind(full).empty()) ::unlink(full.c_str());
  }
}

}  // namespace prefs_file
