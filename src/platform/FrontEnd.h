// The platform under the engine in a real run: a window (or an offscreen surface) that draws
// frames, pumps input events into Input::State() and plays sound. The headless run has none.
#pragma once
#include <memory>
#include <string>

class Renderer;

struct FrontEndOptions {
  bool headless = false;  // no window: an offscreen software surface for screenshots only
  bool audio = true;      // open the sound device
  int width = 1280;
  int height = 720;
  bool fullscreen = false;  // the window covers its whole display
  // A window larger than its display's usable room opens smaller, of the same shape (a replay
  // recorded on a larger screen).
  bool fitDisplay = false;
  std::string title = "Arena";
};

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  // Moves this frame's platform events into Input::State() (after its BeginFrame). Returns false
  // once the player closed the window.
  virtual bool PollEvents() = 0;
  // True once after the window lost focus or the app went to the background.
  virtual bool TakeBackgroundEvent() = 0;
  virtual Renderer* GetRenderer() = 0;
  // Seconds since the last call, measured on the real clock (window runs).
  virtual double FrameSeconds() = 0;
  // While another program plays in its place (a round watched again): the window is hidden and
  // what it was playing holds, to go on where it was when the window comes back.
  virtual void SetAway(bool away) = 0;
  // True while the window covers its whole display.
  virtual bool Fullscreen() const = 0;
  // True when a sound device is open (it then needs the long clips made; see Sounds::StartMaking).
  virtual bool HasSound() const = 0;
};

// Creates the SDL front end. On failure returns null and says why in `error` (no display, say).
std::unique_ptr<FrontEnd> CreateSdlFrontEnd(const FrontEndOptions& options, std::string* error);
