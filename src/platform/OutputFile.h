// Opening a file for one of the program's outputs (a state dump, a screenshot) without ever
// waiting: a FIFO that nobody reads, named directly or through a symbolic link, is refused
// instead of waited on; a FIFO with a reader, a device or a regular file is opened for writing.
#pragma once
#include <string>

// A descriptor open for blocking writes, or -1 with `error` set.
int OpenOutputFile(const std::string& path, std::string& error);
// Writes `bytes` to a file opened as above; false, with `error`, when it cannot.
bool WriteOutputFile(const std::string& path, const std::string& bytes, std::string& error);
