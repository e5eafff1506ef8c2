// Turns SDL events into InputState: mouse pointer and primary button, fingers with their phases,
// keys, the movement axes from a controller's left stick, and the window requests the front end
// acts on (quit, fullscreen, going to the background, a new size).
#pragma once
#include <SDL.h>

#include "platform/Input.h"
#include "platform/TouchPhases.h"

class SdlInput {
 public:
  struct Requests {
    bool quit = false;
    bool toggleFullscreen = false;
    bool background = false;  // focus lost or the app went to the background
    bool resized = false;
  };
  // Below this much deflection a stick reads as centred.
  static constexpr float kStickDeadZone = 0.2f;

  // The drawable in pixels, and the window in SDL's (possibly scaled) window coordinates.
  void SetSizes(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);

  // Once a frame, right after InputState::BeginFrame.
  void BeginFrame(InputState& in) { touches_.BeginFrame(in); }
  void Handle(const SDL_Event& e, InputState& in, Requests& out);

  // Window coordinates (y down) to pixels with the origin at the bottom left.
  Vec2 FromWindow(float x, float y) const;
  // A finger's normalized window position to pixels, origin at the bottom left.
  Vec2 FromTouch(float x, float y) const;

 private:
  static float Stick(Sint16 value);
  void ReleaseAll(InputState& in);

  TouchTracker touches_;
  int pixelW_ = 1280, pixelH_ = 720;
  float scaleX_ = 1, scaleY_ = 1;
};
