// Named pictures and sound clips. Content registers a generator for each; a backend calls it the
// first time it needs the asset, so headless runs that draw nothing never pay for the art. A long
// clip can be registered as a job done in pieces instead, which a sound device has made in the
// background (on a thread of its own, or a piece a frame where there are no threads) so that
// nothing waits for it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Build.h"

struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint32_t> rgba;  // row-major from the top, bytes R, G, B, A in memory order
};

struct SoundClip {
  int sampleRate = 44100;
  std::vector<int16_t> samples;  // mono
  float Seconds() const { return sampleRate ? static_cast<float>(samples.size()) / sampleRate : 0.f; }
};

using PictureId = int;  // 0 is "no picture"

class Pictures {
 public:
  static PictureId Register(const std::string& name, std::function<PixelImage()> generate);
  // The picture of that name. An unknown name is a fault of the game's own content: it throws
  // std::logic_error naming the picture, so the scene that asks for it fails as it is built.
  static PictureId Find(const std::string& name);
  static PictureId TryFind(const std::string& name);  // 0 when unknown, for pictures made on demand
  static const std::string& Name(PictureId id);
  static const PixelImage& Get(PictureId id);  // generates on first use
  static int Count();

  // Makes every picture registered so far on a worker thread, those named in `first` first, so
  // that neither the first frame nor a later one (a page opened for the first time) waits for
  // one; Get takes a picture as soon as it is made, and makes one the worker has not reached
  // yet itself. Once per run; without threads (the web build) it does nothing.
  static void StartMaking(const std::vector<std::string>& first);
  // Stops the making (between two pictures) and waits for the worker.
  static void StopMaking();
};

// A clip made a piece at a time; each piece is a few milliseconds of work.
class SoundJob {
 public:
  virtual ~SoundJob() = default;
  // Does the next piece; true once the clip is whole (and then Take gives it).
  virtual bool Advance() = 0;
  virtual SoundClip Take() = 0;
};

// Runs a job to its end.
SoundClip FinishSoundJob(SoundJob& job);

class Sounds {
 public:
  static void Register(const std::string& name, std::function<SoundClip()> generate);
  // A clip made by a job in pieces: Get still makes it at once when asked before it is ready.
  static void RegisterInPieces(const std::string& name, std::function<std::unique_ptr<SoundJob>()> start);
  static bool Has(const std::string& name);
  static const SoundClip& Get(const std::string& name);  // generates on first use
  // False only for a clip made in pieces that is not whole yet (any other clip is made when asked).
  static bool Ready(const std::string& name);
  static std::vector<std::string> Names();

  // Starts making every clip registered in pieces, in the order of their names: on a worker
  // thread, or (`onThread` false) a piece each time MakeNextPiece is called. Once per run; a
  // second call while making does nothing.
  static void StartMaking(bool onThread);
  // One piece of the work when it is made without a thread; nothing otherwise. The frame loop
  // calls it after each frame.
  static void MakeNextPiece();
  // Stops the making (between two pieces) and waits for the worker.
  static void StopMaking();
  static constexpr bool kThreads = !build::kWebPage;  // a web page runs without threads
};
