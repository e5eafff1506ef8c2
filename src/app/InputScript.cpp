/*
 * Turns a text of timed events into a list and plays that list into the frame's InputState as the
 * clock passes each event. Load reads a file and hands its text to Parse, which has ParseLine
 * check and fill one ScriptEvent per line and keeps the list only if no line is bad. Apply then
 * walks the list with next_, a cursor that moves forward until the next Parse resets it. SetWindow
 * has to come before Parse, because the limits on pixel positions are worked out from the window
 * size at that moment.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

#include "app/ReadFile.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Watching.h"

namespace {

// The result points into s.touches, so it holds only until that vector next grows or shrinks; null
// means no touch has the id.
Touch* FingerIn(InputState& s, int finger) {
  for (Touch& t : s.touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}
// strtod must use up the whole word, so "1.5x" fails at the x. isfinite refuses the words "inf"
// and "nan", which strtod would read, and an overflow such as 1e999. out may be written even on
// failure, so use it only after true.
bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

// Goes through a double, so "1e3" and "5.0" pass as 1000 and 5 while "5.5" fails. The bound of 1e9
// keeps the cast within a 32-bit int.
bool ParseInt(const std::string& s, int& out) {
  double d;
  if (!ParseNumber(s, d) || d != std::floor(d) || std::fabs(d) > 1e9) return false;
  out = static_cast<int>(d);
  return true;
}

const std::map<std::string, Key>& KeyNames() {
  static const std::map<std::string, Key> names = {{"space", Key::Space}, {"escape", Key::Escape}, {"left", Key::Left},
                                                   {"right", Key::Right}, {"up", Key::Up},         {"down", Key::Down},
                                                   {"w", Key::W},         {"a", Key::A},           {"s", Key::S},
                                                   {"d", Key::D},         {"enter", Key::Enter},   {"f11", Key::F11}};
  return names;
}

// Kept apart from KeyNames because the same word means different things in each: "a" is a letter
// key there and a controller button here.
const std::map<std::string, PadButton>& PadNames() {
  static const std::map<std::string, PadButton> names = {
      {"a", PadButton::A},   {"b", PadButton::B},       {"back", PadButton::Back}, {"start", PadButton::Start},
      {"up", PadButton::Up}, {"down", PadButton::Down}, {"left", PadButton::Left}, {"right", PadButton::Right}};
  return names;
}

// Read by both the touch and the fingers events, so a new phase name works in both at once.
const std::map<std::string, TouchPhase>& PhaseNames() {
  static const std::map<std::string, TouchPhase> names = {{"began", TouchPhase::Began},
                                                          {"moved", TouchPhase::Moved},
                                                          {"stationary", TouchPhase::Stationary},
                                                          {"ended", TouchPhase::Ended},
                                                          {"canceled", TouchPhase::Canceled}};
  return names;
}

// Returns an empty string when the line is good. Pixel positions must lie within `reach` pixels
// of the window's origin on each axis.
std::string ParseLine(const std::vector<std::string>& w, ScriptEvent& e, Vec2 reach) {
  // Parse skips lines without words, so w[0] exists here.
  double t;
  if (!ParseNumber(w[0], t)) return "the time \"" + w[0] + "\" is not a number";
  if (t < 0) return "the time " + w[0] + " is negative";
  e.time = t;
  if (w.size() < 2) return "an event name must follow the time";
  const std::string& verb = w[1];
  // The count takes in the time and the verb, so "0.5 press" is 2 words. A branch calls this
  // before it reads w[2] or beyond, which keeps those indexes in range.
  auto want = [&](size_t n, const char* form) -> std::string {
    return w.size() == n ? "" : std::string("expected \"") + form + "\"";
  };
  // The limit works in both directions, so points left of or below the window pass: with the
  // default width of 1280, x may run from -12800 to 12800.
  auto pixel = [&](size_t i, float& out, float limit) -> std::string {
    double v;
    if (!ParseNumber(w[i], v)) return "\"" + w[i] + "\" is not a pixel position";
    if (std::fabs(v) > limit)
      return "the pixel position " + w[i] + " is too far outside the window (at most " +
             std::to_string(static_cast<long>(limit)) + " either way)";
    out = static_cast<float>(v);
    return "";
  };
  std::string err;
  if (verb == "pointer") {
    if (!(err = want(4, "<time> pointer <x> <y>")).empty()) return err;
    e.kind = ScriptEvent::Kind::Pointer;
    // The || stops at the first bad coordinate, so a message about x is not overwritten by the
    // check of y.
    if (!(err = pixel(2, e.position.x, reach.x)).empty() || !(err = pixel(3, e.position.y, reach.y)).empty())
      return err;
  } else if (verb == "press" || verb == "release") {
    if (!(err = want(2, verb == "press" ? "<time> press" : "<time> release")).empty()) return err;
    e.kind = verb == "press" ? ScriptEvent::Kind::Press : ScriptEvent::Kind::Release;
  } else if (verb == "touch") {
    if (!(err = want(6, "<time> touch <phase> <finger> <x> <y>")).empty()) return err;
    e.kind = ScriptEvent::Kind::Touch;
    auto it = PhaseNames().find(w[2]);
    if (it == PhaseNames().end())
      return "unknown touch phase \"" + w[2] + "\" (began, moved, stationary, ended, canceled)";
    e.phase = it->second;
    if (!ParseInt(w[3], e.finger) || e.finger < 0) return "the finger \"" + w[3] + "\" is not a whole number >= 0";
    if (!(err = pixel(4, e.position.x, reach.x)).empty() || !(err = pixel(5, e.position.y, reach.y)).empty())
      return err;
  } else if (verb == "key") {
    if (!(err = want(4, "<time> key <name> <down|up>")).empty()) return err;
    e.kind = ScriptEvent::Kind::Key;
    // Key names match in either case, unlike verbs, phases and pad buttons. The copy is lowered so
    // that the error can quote the word as typed, and the lambda takes unsigned char because
    // tolower is undefined for most negative values.
    std::string name = w[2];
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    auto it = KeyNames().find(name);
    if (it == KeyNames().end()) return "unknown key \"" + w[2] + "\"";
    e.key = it->second;
    if (w[3] != "down" && w[3] != "up") return "a key goes \"down\" or \"up\", not \"" + w[3] + "\"";
    e.down = w[3] == "down";
  } else if (verb == "pad") {
    // A controller's button, read as the key it stands for (as the window reads a controller).
    if (!(err = want(4, "<time> pad <a|b|back|start|up|down|left|right> <down|up>")).empty()) return err;
    // A pad event is stored as a Key event, so Apply needs no case for it, and the button shares
    // one held state with the key it maps to.
    e.kind = ScriptEvent::Kind::Key;
    auto it = PadNames().find(w[2]);
    if (it == PadNames().end()) return "unknown pad button \"" + w[2] + "\" (a, b, back, start, up, down, left, right)";
    e.key = KeyForPad(it->second);
    if (w[3] != "down" && w[3] != "up") return "a pad button goes \"down\" or \"up\", not \"" + w[3] + "\"";
    e.down = w[3] == "down";
  } else if (verb == "axis") {
    if (!(err = want(4, "<time> axis <Horizontal|Vertical> <value>")).empty()) return err;
    e.kind = ScriptEvent::Kind::Axis;
    if (w[2] == "Horizontal") e.axis = 0;
    else if (w[2] == "Vertical") e.axis = 1;
    else return "unknown axis \"" + w[2] + "\" (Horizontal or Vertical)";
    double v;
    if (!ParseNumber(w[3], v) || v < -1 || v > 1) return "the axis value \"" + w[3] + "\" is not a number in [-1, 1]";
    e.value = static_cast<float>(v);
  } else if (verb == "click") {
    if (!(err = want(3, "<time> click <routine>")).empty()) return err;
    e.kind = ScriptEvent::Kind::Click;
    e.routine = w[2];
  } else if (verb == "focus") {
    if (!(err = want(3, "<time> focus <lost|gained>")).empty()) return err;
    e.kind = ScriptEvent::Kind::Focus;
    if (w[2] != "lost" && w[2] != "gained") return "the focus is \"lost\" or \"gained\", not \"" + w[2] + "\"";
    e.down = w[2] == "gained";
  } else if (verb == "buttons" || verb == "window") {
    const bool buttons = verb == "buttons";
    if (!(err = want(buttons ? 6 : 4, buttons ? "<time> buttons <held> <pressed> <released> <on a button>"
                                              : "<time> window <focus lost> <focus gained>"))
             .empty())
      return err;
    e.kind = buttons ? ScriptEvent::Kind::Buttons : ScriptEvent::Kind::Window;
    // Word i goes to flags[i - 2]. The count checked above allows 6 words at most, so the last
    // index used is 3, the end of the array.
    for (size_t i = 2; i < w.size(); ++i) {
      if (w[i] != "0" && w[i] != "1") return "\"" + w[i] + "\" is not 0 or 1";
      e.flags[i - 2] = w[i] == "1";
    }
  } else if (verb == "keys") {
    if (!(err = want(4, "<time> keys <held> <pressed>")).empty()) return err;
    e.kind = ScriptEvent::Kind::Keys;
    // Bit k stands for the key whose enum value is k, so the mask 5 means keys 0 and 2. The upper
    // bound refuses bits beyond the last key.
    for (int i = 0; i < 2; ++i)
      if (!ParseInt(w[2 + i], e.flags[i]) || e.flags[i] < 0 || e.flags[i] >= (1 << static_cast<int>(Key::Count)))
        return "\"" + w[2 + i] + "\" is not a mask of the " + std::to_string(static_cast<int>(Key::Count)) + " keys";
  } else if (verb == "axes") {
    if (!(err = want(6, "<time> axes <horizontal> <vertical> <h set> <v set>")).empty()) return err;
    e.kind = ScriptEvent::Kind::Axes;
    // Values come first and their flags after them: words 2 and 4 belong to the horizontal axis, 3
    // and 5 to the vertical.
    for (int i = 0; i < 2; ++i) {
      double v;
      if (!ParseNumber(w[2 + i], v) || v < -1 || v > 1)
        return "the axis value \"" + w[2 + i] + "\" is not a number in [-1, 1]";
      e.values[i] = static_cast<float>(v);
      if (w[4 + i] != "0" && w[4 + i] != "1") return "\"" + w[4 + i] + "\" is not 0 or 1";
      e.flags[i] = w[4 + i] == "1";
    }
  } else if (verb == "fingers") {
    int n = -1;
    // The order of the tests matters: n is known to be between 0 and 64 before it is cast and
    // multiplied. Two fingers need 3 + 6 * 2 = 15 words.
    if (w.size() < 3 || !ParseInt(w[2], n) || n < 0 || n > 64 || w.size() != 3 + 6 * size_t(n))
      return "expected \"<time> fingers <n>\" and then six values for each of the n fingers (at most 64)";
    e.kind = ScriptEvent::Kind::Fingers;
    for (int f = 0; f < n; ++f) {
      // Finger 1 starts at word 9: its id is word 9, phase 10, x 11, y 12, and the two 0 or 1
      // flags are 13 and 14.
      const size_t at = 3 + 6 * size_t(f);
      Touch t;
      if (!ParseInt(w[at], t.fingerId) || t.fingerId < 0)
        return "the finger \"" + w[at] + "\" is not a whole number >= 0";
      auto it = PhaseNames().find(w[at + 1]);
      if (it == PhaseNames().end()) return "unknown touch phase \"" + w[at + 1] + "\"";
      t.phase = it->second;
      if (!(err = pixel(at + 2, t.position.x, reach.x)).empty() ||
          !(err = pixel(at + 3, t.position.y, reach.y)).empty())
        return err;
      for (size_t i : {at + 4, at + 5})
        if (w[i] != "0" && w[i] != "1") return "\"" + w[i] + "\" is not 0 or 1";
      t.onButton = w[at + 4] == "1";
      t.drivesPointer = w[at + 5] == "1";
      e.fingers.push_back(t);
    }
  } else if (verb == "screen") {
    if (!(err = want(4, "<time> screen <width> <height>")).empty()) return err;
    e.kind = ScriptEvent::Kind::Screen;
    for (int i = 0; i < 2; ++i)
      if (!ParseInt(w[2 + i], e.flags[i]) || e.flags[i] < 64 || e.flags[i] > 16384)
        return "the size \"" + w[2 + i] + "\" is not a whole number of pixels from 64 to 16384";
  } else if (verb == "offer") {
    // A refusal must give at least one word of reason, because Apply takes an empty text to mean
    // that there is no offer.
    if (w.size() < 4 || (w[3] == "refused" ? w.size() < 5 : w.size() != 4) ||
        (w[3] != "ready" && w[3] != "none" && w[3] != "refused"))
      return "expected \"<time> offer <name> <ready | none | refused <why>>\"";
    e.kind = ScriptEvent::Kind::Offer;
    e.routine = w[2];
    e.text = w[3] == "ready" ? watching::kReady : "";
    // Runs only for a refusal, since the other two forms have exactly 4 words. The reason is
    // joined with single spaces, so wider gaps in the script are lost.
    for (size_t i = 4; i < w.size(); ++i) e.text += (i > 4 ? " " : "") + w[i];
  } else {
    return "unknown event \"" + verb + "\" (pointer, press, release, touch, key, pad, axis, click, focus)";
  }
  return "";
}
}  // namespace

void InputScript::SetWindow(int width, int height) {
  width_ = static_cast<float>(width);
  height_ = static_cast<float>(height);
}

bool InputScript::Parse(const std::string& text, std::vector<std::string>& errors) {
  // A second Parse replaces the first script and starts it from the beginning; errors is added to,
  // not cleared.
  events_.clear();
  next_ = 0;
  const Vec2 reach{width_ * kWindowsOfReach, height_ * kWindowsOfReach};
  size_t bad = 0;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  double last = 0;
  while (std::getline(in, line)) {
    ++number;
    // The comment is cut before the split, so a line holding only a comment has no words and is
    // skipped, yet still counts in the line number.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    ScriptEvent e{};
    e.line = number;
    std::string err = ParseLine(w, e, reach);
    // Equal times are allowed and keep their file order. A rejected line does not move last: with
    // times 1, 0.5 and 2, only 0.5 is reported, as 2 is compared with 1.
    if (err.empty() && e.time < last) err = "the time goes backwards (events must be in time order)";
    if (!err.empty()) {
      // bad counts past the limit while the messages stop at it: 23 bad lines give 20 messages and
      // then "and 3 more bad lines".
      if (++bad <= size_t(kMaxReportedLines)) errors.push_back("line " + std::to_string(number) + ": " + err);
      continue;
    }
    last = e.time;
    // Once a line is bad the list will be dropped, so later lines are checked only for their
    // errors.
    if (bad == 0) events_.push_back(std::move(e));
  }
  if (bad > size_t(kMaxReportedLines))
    errors.push_back("and " + std::to_string(bad - size_t(kMaxReportedLines)) + " more bad lines");
  if (bad > 0) events_.clear();
  return bad == 0;
}

bool InputScript::Load(const std::string& path, std::vector<std::string>& errors) {
  auto refuse = [&](const std::string& why) {
    errors.push_back("it " + why);
    return false;
  };
  std::string text, error;
  switch (ReadRegularFile(path, kMaxBytes, text, error)) {
    case ReadResult::kRead: return Parse(text, errors);
    case ReadResult::kCannotRead: return refuse("cannot be read: " + error);
    case ReadResult::kNotRegular: return refuse("is not a regular file");
    case ReadResult::kTooLarge: return refuse("is larger than " + std::to_string(kMaxBytes >> 20) + " MB");
  }
  return false;
}

void InputScript::Apply(double now, InputState& s, bool oneEdgeAFrame) {
  // The small slack absorbs rounding in summed frame times: ten steps of 0.1 add up to just under
  // 1 and still reach an event at 1.
  while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
    const ScriptEvent& e = events_[next_];
    if (oneEdgeAFrame) {
      // The break leaves next_ in place, so the held event and those after it wait in order. If a
      // press, a release and a move are all due at once, they take three calls. The caller has to
      // clear the edge flags between calls, or the waiting event stays stuck.
      const bool edge = s.pointerPressed || s.pointerReleased;
      if ((e.kind == ScriptEvent::Kind::Pointer && edge) || (e.kind == ScriptEvent::Kind::Press && s.pointerReleased) ||
          (e.kind == ScriptEvent::Kind::Release && s.pointerPressed))
        break;
    }
    ++next_;
    switch (e.kind) {
      case ScriptEvent::Kind::Pointer: s.pointer = e.position; break;
      case ScriptEvent::Kind::Press:
        // The edge is raised only when the button really goes down, so a second press while held
        // changes nothing.
        if (!s.pointerHeld) s.pointerPressed = true;
        s.pointerHeld = true;
        break;
      case ScriptEvent::Kind::Release:
        if (s.pointerHeld) s.pointerReleased = true;
        s.pointerHeld = false;
        break;
      case ScriptEvent::Kind::Touch: {
        auto it =
            std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
        // Must be worked out before the list changes. With fingers 0 and 1 down, a new "began" for
        // finger 0 erases its entry and adds it at the end, which would leave finger 1 in front.
        bool primary = s.touches.empty() || s.touches.front().fingerId == e.finger;
        // A finger not yet in the list is added whatever its phase, so a script may start with
        // "moved".
        if (e.phase == TouchPhase::Began || it == s.touches.end()) {
          if (it != s.touches.end()) s.touches.erase(it);
          s.touches.push_back({e.finger, e.position, e.phase});
        } else {
          it->position = e.position;
          it->phase = e.phase;
        }
        // The first finger is also the pointer, as a phone reports it.
        if (primary) {
          // Looked up again because the erase or push_back above may have made the iterator
          // invalid.
          if (Touch* t = FingerIn(s, e.finger)) t->drivesPointer = true;
          s.pointer = e.position;
          if (e.phase == TouchPhase::Began) {
            if (!s.pointerHeld) s.pointerPressed = true;
            s.pointerHeld = true;
          } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
            if (s.pointerHeld) s.pointerReleased = true;
            s.pointerHeld = false;
          }
        }
        break;
      }
      case ScriptEvent::Kind::Key: {
        int k = static_cast<int>(e.key);
        // Going up clears only the held state, so a key tapped within one frame still shows as
        // pressed.
        if (e.down && !s.keyHeld[k]) s.keyPressed[k] = true;
        s.keyHeld[k] = e.down;
        break;
      }
      case ScriptEvent::Kind::Axis:
        s.axisOverride[e.axis] = e.value;
        // Here 0 ends the override. The recorded axes event carries its own flag and so can keep
        // an axis set at 0.
        s.axisOverridden[e.axis] = e.value != 0;
        break;
      case ScriptEvent::Kind::Click:
        if (Engine::Exists()) Engine::Get().ClickRoutine(e.routine);
        break;
      // Recorded kinds overwrite their fields, clearing edges as well as setting them, whereas
      // press, release and key only raise them.
      case ScriptEvent::Kind::Buttons:
        s.pointerHeld = e.flags[0];
        s.pointerPressed = e.flags[1];
        s.pointerReleased = e.flags[2];
        s.pointerOnButton = e.flags[3];
        break;
      case ScriptEvent::Kind::Keys:
        for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
          s.keyHeld[k] = (e.flags[0] >> k) & 1;
          s.keyPressed[k] = (e.flags[1] >> k) & 1;
        }
        break;
      case ScriptEvent::Kind::Axes:
        for (int a = 0; a < 2; ++a) {
          s.axisOverride[a] = e.values[a];
          s.axisOverridden[a] = e.flags[a];
        }
        break;
      // Replaces the whole list, so "fingers 0" empties it.
      case ScriptEvent::Kind::Fingers: s.touches = e.fingers; break;
      case ScriptEvent::Kind::Window:
        s.focusLost = e.flags[0];
        s.focusGained = e.flags[1];
        break;
      case ScriptEvent::Kind::Screen:
        Screen::width = e.flags[0];
        Screen::height = e.flags[1];
        break;
      case ScriptEvent::Kind::Offer:
        // Erasing a name that has no offer does nothing, so "none" may be repeated.
        if (e.text.empty()) watching::Offers().erase(e.routine);
        else watching::Offers()[e.routine] = e.text;
        break;
      // As a window reports it: a lost focus also lets go of the pointer and every finger.
      case ScriptEvent::Kind::Focus:
        if (e.down) {
          s.focusGained = true;
        } else {
          s.focusLost = true;
          // The pointer is let go without raising pointerReleased, and regaining the focus does
          // not press it again.
          s.pointerHeld = false;
          for (Touch& t : s.touches) t.phase = TouchPhase::Canceled;
        }
        break;
    }
  }
}
