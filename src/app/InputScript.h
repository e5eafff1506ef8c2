// Scripted input: one event a line, each at a time in seconds of unscaled time since the start.
//   <t> pointer <x> <y>        <t> press        <t> release
//   <t> touch <began|moved|stationary|ended|canceled> <finger> <x> <y>
//   <t> key <space|escape|left|right|up|down|w|a|s|d|enter|f11> <down|up>
//   <t> pad <a|b|back|start|up|down|left|right> <down|up>   (a controller's button)
//   <t> axis <Horizontal|Vertical> <value in -1..1>
//   <t> click <Routine | Owner.Routine>
//   <t> focus <lost|gained>     (the window losing or getting back the focus)
// A recorded round writes what changed in each frame exactly, with these (each sets its part of
// the input as it stands, nothing else):
//   <t> buttons <held> <pressed> <released> <on a button>      (0 or 1 each: the pointer's button)
//   <t> keys <held> <pressed>           (bit masks of the keys above, in that order, as numbers)
//   <t> axes <horizontal> <vertical> <h set> <v set>     (a stick's deflections, and whether set)
//   <t> fingers <n> then n times <finger> <phase> <x> <y> <on a button> <drives the pointer>
//   <t> window <focus lost> <focus gained>                       (0 or 1 each)
//   <t> screen <width> <height>         (the window's size in pixels from then on)
//   <t> offer <name> <ready | none | refused <one line>>   (a kept round the panels offer to watch)
// '#' starts a comment. Pixel positions have their origin at the bottom left.
#pragma once
#include <string>
#include <vector>

#include "platform/Input.h"

struct ScriptEvent {
  enum class Kind {
    Pointer,
    Press,
    Release,
    Touch,
    Key,
    Axis,
    Click,
    Focus,
    Buttons,
    Keys,
    Axes,
    Fingers,
    Window,
    Screen,
    Offer
  } kind;
  double time = 0;
  int line = 0;
  Vec2 position{};
  TouchPhase phase = TouchPhase::Began;
  int finger = 0;
  Key key = Key::Space;
  bool down = false;
  int axis = 0;
  float value = 0;
  std::string routine;   // a click's routine; an offer's name
  std::string text;      // an offer: "ready", "" (none) or the line that refuses it
  int flags[4] = {};     // buttons, keys, axes' set flags, window, screen size
  float values[2] = {};  // axes
  std::vector<Touch> fingers;
};

class InputScript {
 public:
  static constexpr size_t kMaxBytes = 4u << 20;  // a script is typed or generated, never this long
  static constexpr int kMaxReportedLines = 20;   // bad lines named one by one; the rest are counted
  static constexpr float kWindowsOfReach = 10;   // pixel positions stay within this many window sizes

  // The window the pixel positions refer to (the default window until told otherwise).
  void SetWindow(int width, int height);
  // Parses the whole text. On any bad line returns false and fills `errors` with
  // "line N: reason" for the first bad lines, then one line counting the others.
  bool Parse(const std::string& text, std::vector<std::string>& errors);
  // Reads a regular file of at most kMaxBytes, without blocking on anything else, then parses it.
  bool Load(const std::string& path, std::vector<std::string>& errors);
  // Applies, in file order, every event due at or before `unscaledNow` that was not applied yet.
  void ApplyDue(double unscaledNow, InputState& state) { Apply(unscaledNow, state, false); }
  // The same, but the pointer makes one edge a frame: a move after it went down or up in this frame,
  // or a lift in the frame it went down, waits for the next frame. For input timed on the real
  // clock, where one slow frame can gather a whole tap and the move to the next.
  void ApplyDueOneEdgeAFrame(double unscaledNow, InputState& state) { Apply(unscaledNow, state, true); }
  bool Finished() const { return next_ >= events_.size(); }
  const std::vector<ScriptEvent>& Events() const { return events_; }

 private:
  void Apply(double unscaledNow, InputState& state, bool oneEdgeAFrame);

  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  float width_ = 1280, height_ = 720;
};
