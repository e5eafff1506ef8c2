// The program's command line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
  bool headless = false;
  std::string scene;
  std::optional<double> seconds;
  std::optional<int64_t> frames;
  double fps = 60;
  std::optional<uint64_t> seed;
  std::string prefs;
  std::string input;
  std::string dumpState;
  std::string screenshot;
  std::string record;  // write the run's recording there at exit
  std::string replay;  // play this recording instead of taking input
  int replaySpeed = 1;
  std::string
      dumpWatched;  // a round watched from a panel: its replay's state dump  // 1, 2 or 4 times the recorded pace, to start with
  std::string sample;  // a line of play figures every second (PlaySampler)
  bool autoplay = false;
  int width = 1280;
  int height = 720;
  bool sized = false;       // --size was given (a replay's window then has that size, not the recorded one)
  bool fullscreen = false;  // the window covers the whole display
  std::string replayInput;  // a replay in a window: scripted input of the window's own (to the bar)
  bool help = false;
  bool version = false;
  bool vibrator = false;  // headless: a device that can vibrate and counts the pulses
  // The advert service's settings.
  std::string advertId;  // empty: the built-in identifier
  bool advertTestMode = true;
  bool advertsReady = true;
};

// Parses argv. On a bad flag or value returns nullopt and says why in `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
