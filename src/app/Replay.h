// A recorded run: what the same build needs to play it again frame for frame (its version, the
// seed, the saved progress it started from, the window, every frame's time and every input change
// at its frame, written as input script lines), and the recorder that writes one as the game runs.
//
// File: one plain line "arena-replay 1 <version> <z|t> <body bytes>", then the body, deflated (z)
// or as it is (t). The body is text:
//   seed <n>
//   scene <name>|-                      (- : the first scene of a normal start)
//   screen <width> <height> <dpi> <touch 0|1>
//   adverts <identifier> <test 0|1> <ready 0|1>
//   saving <0|1>                        (1: the recorded run saved nothing)
//   round <first frame> <kind> <score>  (the round it keeps: the frames before it are the way
//                                        there, played unseen; kind "run" keeps the whole run)
//   prefs <bytes>, then the saved progress in the preferences file's own format
//   frames <count>, then the frame times, "<seconds>" or "<seconds>*<repeats>", a few a line
//   input <bytes>, then the input script
//   end <CRC-32 of everything above this line, 8 hex digits>
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Input.h"

// What a run started from: the build, the seed, the window and the settings, the saved progress.
struct RunStart {
  std::string version;
  uint64_t seed = 0;
  std::string scene;  // empty: the first scene of a normal start
  int width = 1280, height = 720;
  float dpi = 0;
  bool touch = false;
  std::string advertId;
  bool advertTestMode = true, advertsReady = true;
  bool savingBlocked = false;
  std::vector<std::pair<std::string, std::pair<uint32_t, bool>>> prefs;  // key, bits, is a float
};

struct Recording : RunStart {
  size_t roundFrom = 0;           // the first frame of the round kept
  std::string roundKind = "run";  // "run", "career" or "endless-<difficulty>"
  float roundScore = 0;
  std::vector<double> frames;  // each frame's unscaled seconds
  std::string input;           // input script lines
};

namespace replay {
inline constexpr size_t kMaxFileBytes = 64u << 20;
inline constexpr size_t kMaxBodyBytes = 256u << 20;

std::string Write(const Recording& r);
// Reads a whole file's bytes. On failure returns false and says why in `why`, in words a player
// can act on ("it is damaged: ...", "it was recorded by version ...").
bool Read(const std::string& bytes, Recording& out, std::string& why);
// The version a recording's first line names, or "" when the first line is not a recording's (a
// look at a file without unpacking it; Read checks the rest).
std::string VersionOf(const std::string& bytes);
// Reads the file (a regular file, never waiting on anything else) and then as Read.
bool Load(const std::string& path, Recording& out, std::string& why);
// Writes the file the crash-safe way the preferences are written (temporary file, flush, rename).
bool Save(const std::string& path, const Recording& r, std::string& why);
}  // namespace replay

// Keeps a run's recording as it is played: call BeginInput right after the frame's input is
// cleared and EndInput once every source (window, script, built-in player) has written it, just
// before the frame runs.
class Recorder {
 public:
  explicit Recorder(Recording header) : rec_(std::move(header)) {}
  void BeginInput(const InputState& s);
  void Click(const std::string& routine);
  void EndInput(double due, double frameSeconds, const InputState& s);
  // The window as the run starts.
  void SetScreen(int width, int height, float dpi, bool touch) {
    rec_.width = width;
    rec_.height = height;
    rec_.dpi = dpi;
    rec_.touch = touch;
  }
  const Recording& Get() const { return rec_; }
  size_t Frames() const { return rec_.frames.size(); }
  // The run up to the end of frame `to` (not counting it), keeping the round from `from`.
  Recording Round(size_t from, size_t to, const std::string& kind, float score) const;

 private:
  Recording rec_;
  InputState before_;
  bool listening_ = false;
  std::vector<std::string> clicks_;
  std::vector<size_t> inputEnds_;              // the input's length at the end of each frame
  std::map<std::string, std::string> offers_;  // what the panels were told they offer to watch
  double lastDue_ = 0;
  int screenW_ = -1, screenH_ = -1;
};
