// Running the real arena binary from a test: a temporary folder that goes away with the test, a
// whole-file reader, one run with its exit status and what it wrote to stderr, and readers of the
// values in a state dump.
#pragma once
#include <gtest/gtest.h>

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

// For the length of a scope, the runs of the arena open a real window on SDL's offscreen video
// driver and the dummy sound device. Under the sanitizer build their leak check is off: the GL
// driver that SDL loads and unloads keeps a few small blocks to the end of the process, which the
// check reports as the program's own (from an "<unknown module>"); every other check stays on.
class OffscreenWindow {
 public:
  OffscreenWindow() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (const char* asan = std::getenv("ASAN_OPTIONS")) {
      hadAsan_ = true;
      asan_ = asan;
      ::setenv("ASAN_OPTIONS", (asan_ + ":detect_leaks=0").c_str(), 1);
    }
  }
  ~OffscreenWindow() {
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_AUDIODRIVER");
    if (hadAsan_) ::setenv("ASAN_OPTIONS", asan_.c_str(), 1);
  }
  OffscreenWindow(const OffscreenWindow&) = delete;
  OffscreenWindow& operator=(const OffscreenWindow&) = delete;

 private:
  bool hadAsan_ = false;
  std::string asan_;
};

struct RunResult {
  int status;
  std::string err;
  std::string command;
};

// Runs the arena with `args`; its stderr goes to `errName` in `dir`, its stdout nowhere. `within`
// (seconds, 0 for no limit) ends a run that hangs with SIGKILL, so that a hang fails the test
// (status 137) instead of stopping the suite.
inline RunResult Run(const std::string& args, const TempDir& dir, const std::string& errName = "stderr.txt",
                     int within = 0) {
  const std::string errFile = (dir / errName).string();
  const std::string limit = within > 0 ? "timeout -s KILL " + std::to_string(within) + " " : "";
  const std::string cmd = limit + std::string(ARENA_BINARY) + " " + args + " 2>" + errFile + " >/dev/null";
  const int rc = std::system(cmd.c_str());
  return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ReadAll(errFile), cmd};
}

// One value of an object of a state dump (--dump-state) (a statics owner, "texts" or "active"), as its JSON text.
inline std::string Field(const std::string& json, const std::string& object, const std::string& name) {
  size_t at = json.find("\"" + object + "\": {");
  if (at == std::string::npos) return "<no " + object + ">";
  size_t end = json.find('}', at);
  size_t key = json.find("\"" + name + "\": ", at);
  if (key == std::string::npos || key > end) return "<no " + object + "." + name + ">";
  size_t from = key + name.size() + 4;
  size_t to = json.find_first_of(",}", from);
  return json.substr(from, to - from);
}
inline double Number(const std::string& json, const std::string& owner, const std::string& name) {
  return std::atof(Field(json, owner, name).c_str());
}
// A top-level value ("scene", "frames").
inline std::string Top(const std::string& json, const std::string& key) {
  size_t at = json.find("\"" + key + "\": ");
  if (at == std::string::npos) return "<no " + key + ">";
  size_t from = at + key.size() + 4;
  return json.substr(from, json.find_first_of(",}", from) - from);
}

// A test that runs the game headless, several times over one saved progress ("prefs.txt" in a
// folder of its own), and reads each run's state dump.
class HeadlessRuns : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
  // Runs the game headless on the shared preferences file; returns the dump.
  std::string Run(const std::string& name, const std::string& args) {
    const RunResult r = program::Run(
        "--headless --seed 1 --prefs " + Path("prefs.txt") + " --dump-state " + Path(name + ".json") + " " + args, dir_,
        name + ".err");
    EXPECT_EQ(r.status, 0) << r.command << "\n" << r.err;
    return ReadAll(Path(name + ".json"));
  }

  TempDir dir_;
};

}  // namespace program
