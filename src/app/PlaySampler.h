// A record of how the play goes over a run (--sample FILE), for the balance report: one line a
// second of the run's clock, and one more whenever the scene, the round or the ship's state
// changes, so that a round's start and the ship's loss are known to the frame. It only reads the
// game's state: a run with it dumps the same state as one without.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

class Scene;

class PlaySampler {
 public:
  // Opens `path` and writes the header line; false, with `error`, when it cannot.
  bool Open(const std::string& path, std::string& error);
  // After each frame.
  void AfterFrame(Scene& scene);
  // Writes what is left; false, with `error`, when a write failed.
  bool Close(std::string& error);
  ~PlaySampler();

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  double nextSecond_ = 0;
  std::string scene_;
  uint64_t round_ = UINT64_MAX;
  bool alive_ = false;
};
