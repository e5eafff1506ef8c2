// Keys and a controller's pad drive the buttons of the screen in front: the arrows (the d-pad)
// move a focus ring between them, Enter, Space (A) press the one it is on, and Escape (a phone's
// back button, B) presses the screen's back button. The screen in front is whatever a tap would
// reach: a button counts when a tap at its centre lands on it, so an open panel's buttons are the
// only ones while its catcher covers the rest, and an advert card's are the only ones over
// everything. The ring shows from the first key on and hides at the next touch, press or mouse
// move. While no button is in reach (a round being played: the round's own controls opt out with
// Button::focusable) the layer takes no key at all, so the keys stay the ship's.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Assets.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Render.h"

struct InputState;
class Scene;

// What the renderer draws around the focused button: in its widget layer, over the rest of it.
struct FocusRing {
  bool shown = false;
  int layer = 0;
  Vec2 centre{};
  Vec2 size{};            // world units, the button's with the margin on each side
  PictureId picture = 0;  // square: its quarters are the corners, its middle stretches along the edges
  Color color = Color::White();
};

class KeyFocus {
 public:
  using Ring = FocusRing;
  // The picture that rings a button (content draws it in the game's look), for its ring's size.
  using RingLook = std::function<PictureId(const Button& button, Vec2 ringSize)>;
  static inline RingLook look;
  // How far the ring stands out from the button on each side, in world units.
  static inline float margin = 0.36f;

  // Before any button or behaviour sees the frame's input (and before an open advert takes it):
  // moves, presses and goes back, and takes the keys it used out of the frame.
  static void TakeInput(InputState& in);
  // After the frame's routines, before drawing: the focus follows the screen in front (a panel
  // that opened, a page that slid, a button that was replaced) and the ring its button.
  static void Follow();
  // A scene load starts the focus afresh (a player on the keys stays on them).
  static void Reset();
  // And a new engine forgets the player too.
  static void Forget();

  static bool Showing() { return ring_.shown; }
  static Button* Focused() { return focused_.Get(); }
  static const Ring& CurrentRing() { return ring_; }
  // The buttons of the screen in front, in creation order.
  static std::vector<Button*> InReach();
  // The button an arrow leads to from `from` in the direction (dx, dy), or null; exposed for tests.
  static Button* Neighbour(const std::vector<Button*>& reach, const Button& from, Vec2 direction);

 private:
  static Button* Landing(const std::vector<Button*>& reach);
  static void Lost(const std::vector<Button*>& reach);
  static bool Settled(const std::vector<Button*>& reach);

  static inline Handle<Button> focused_;
  static inline bool keys_ = false;        // the player is on the keys (a key came after the last pointer use)
  static inline bool wakeOnOpen_ = false;  // a key with nothing in reach: show the ring if that key opened a screen
  static inline Vec2 anchor_{};            // where the focus was when the player last acted
  static inline bool havePointer_ = false;
  static inline Vec2 lastPointer_{};
  static inline std::vector<Handle<Button>> covered_;  // focused buttons a screen came over, latest last
  static inline bool settling_ = false;                // the focused button went with its page: wait for it to stop
  static inline std::vector<std::pair<uint64_t, Vec2>> layout_;  // where the buttons in reach stood
  static inline Ring ring_;
  static inline uint64_t ringOn_ = 0;  // the object the ring was drawn on
};
