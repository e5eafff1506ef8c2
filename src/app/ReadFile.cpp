/*
 * Opens the file, checks its type and size on the open descriptor, then reads it to the end in 64
 * KB pieces.
 */
#include "app/ReadFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& error) {
  // O_NONBLOCK keeps the open itself from waiting on a FIFO that has no writer, since the type can
  // be checked only afterwards.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    error = std::strerror(errno);
    return ReadResult::kCannotRead;
  }
  auto fail = [fd](ReadResult r) {
    ::close(fd);
    return r;
  };
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail(ReadResult::kNotRegular);
  if (static_cast<std::size_t>(st.st_size) > maxBytes) return fail(ReadResult::kTooLarge);
  // Refusals above leave `out` as it was; a failure from here on leaves it partly filled.
  out.clear();
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = std::strerror(errno);
      return fail(ReadResult::kCannotRead);
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
    if (out.size() > maxBytes) return fail(ReadResult::kTooLarge);  // it grew while being read
  }
  ::close(fd);
  return ReadResult::kRead;
}
