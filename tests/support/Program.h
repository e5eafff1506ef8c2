// Running the real arena binary from a test: a temporary folder that goes away with the test, a
// whole-file reader, and one run with its exit status and what it wrote to stderr.
#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace program {

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/arena-test-XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

struct RunResult {
  int status;
  std::string err;
  std::string command;
};

// Runs the arena with `args`; its stderr goes to `errName` in `dir`, its stdout nowhere.
inline RunResult Run(const std::string& args, const TempDir& dir, const std::string& errName = "stderr.txt") {
  const std::string errFile = (dir / errName).string();
  const std::string cmd = std::string(ARENA_BINARY) + " " + args + " 2>" + errFile + " >/dev/null";
  const int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadAll(errFile), cmd};
}

}  // namespace program
