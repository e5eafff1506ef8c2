// What the player does this frame: pointer, touches, keys and axes, as behaviours read them.
// Backends (the window, or a scripted input file) write it through InputState before each frame.
#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{};  // pixels, origin at the bottom left
  TouchPhase phase = TouchPhase::Began;
  bool onButton = false;       // it came down on a button: the button's until it lifts
  bool drivesPointer = false;  // the first finger down, which the pointer follows
};

enum class Key { Space, Escape, Left, Right, Up, Down, W, A, S, D, Enter, F11, Count };

// A controller's buttons that the game reads, each standing for a key: A presses (Space), B,
// Back and Start go back (Escape), the d-pad moves (the arrows).
enum class PadButton { A, B, Back, Start, Up, Down, Left, Right };
Key KeyForPad(PadButton b);

struct InputState {
  Vec2 pointer{};  // pixels, origin at the bottom left
  bool pointerHeld = false;
  bool pointerPressed = false;   // went down this frame
  bool pointerReleased = false;  // went up this frame
  bool pointerOnButton = false;  // the press now held came down on a button
  bool focusLost = false;        // the window lost the focus this frame (or the app went away)
  bool focusGained = false;      // and got it back this frame
  std::vector<Touch> touches;
  bool keyHeld[static_cast<int>(Key::Count)] = {};
  bool keyPressed[static_cast<int>(Key::Count)] = {};
  float axisOverride[2] = {0, 0};  // a stick or a script; keys add to it
  bool axisOverridden[2] = {false, false};

  // Clears what lasts one frame; touches that stayed put become Stationary, ended ones go.
  void BeginFrame();
};

class Input {
 public:
  static InputState& State() { return state_; }
  static Vec3 MousePosition() { return {state_.pointer.x, state_.pointer.y, 0}; }
  // A press or a finger that came down on a button belongs to the button until it lifts: it is
  // neither held here nor listed among the touches (a tap on a power-up must not steer the ship).
  static bool GetMouseButton(int button) { return button == 0 && state_.pointerHeld && !state_.pointerOnButton; }
  static bool GetMouseButtonDown(int button) { return button == 0 && state_.pointerPressed; }
  static bool GetMouseButtonUp(int button) { return button == 0 && state_.pointerReleased; }
  static int TouchCount();
  static Touch GetTouch(int i);
  static bool GetKey(Key k) { return state_.keyHeld[static_cast<int>(k)]; }
  static bool GetKeyDown(Key k) { return state_.keyPressed[static_cast<int>(k)]; }
  static bool FocusLost() { return state_.focusLost; }
  static bool FocusGained() { return state_.focusGained; }
  // "Horizontal" or "Vertical", in [-1, 1].
  static float GetAxis(const std::string& name);

 private:
  static inline InputState state_;
};
