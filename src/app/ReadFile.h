// Reads a whole regular file that the game was handed on its command line (a script, a
// recording), without ever blocking on it: a FIFO, a device or a folder is refused at once, and
// so is a file that is, or grows while it is read, larger than `maxBytes`.
#pragma once
#include <cstddef>
#include <string>

enum class ReadResult { kRead, kCannotRead, kNotRegular, kTooLarge };

// On kCannotRead, `error` holds the system's reason.
ReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& error);
